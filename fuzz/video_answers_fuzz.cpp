// The video service's answers: a dinosaur's videos and the gallery, with their clean-ups.
#include "fuzz/fuzz_target.h"
#include "video/video_data.h"
#include "video/video_dinosaur.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Debug::SetMinimumPrintedLevel(engine::LogType::Exception), true);
  (void)quiet;
  std::string text(kuvo::fuzz::Text(data, size));
  ca::zepho::VideoDinosaur::ParserDinoVideo(text);
  ca::zepho::StripTags(text);
  // The last argument turns exceptions off: text that isn't JSON gives a discarded value, which
  // the next line filters out.
  auto doc = nlohmann::ordered_json::parse(ca::zepho::RemoveHTMLSymbol(text), nullptr, false);
  if (!doc.is_discarded() && doc.is_object()) {
    if (auto results = doc.find("results"); results != doc.end() && results->is_array())
      for (const auto& item : *results) ca::zepho::GalleryElement::FromJson(item);
    // Each member goes through ItemElement, "results" included, so FromJson meets arrays, numbers
    // and null as well as objects.
    for (const auto& [key, value] : doc.items()) ca::zepho::ItemElement::FromJson(value).ValueText();
  }
  return 0;
}
