#include "video/video_data.h"

namespace ca::zepho {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::optional<std::string> Text(const nlohmann::ordered_json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string VideoData::DescriptionURL() const { return StripTags(_descriptionUrl); }

GalleryElement GalleryElement::FromJson(const nlohmann::ordered_json& element) {
  GalleryElement e;
  if (!element.is_object()) return e;
  e.title = Text(element, "title");
  e.imageURL = Text(element, "imageURL");
  e.videoURL = Text(element, "videoURL");
  e.description = Text(element, "description");
  e.publish_date = Text(element, "publish_date");
  e.featured_video = Text(element, "featured_video");
  return e;
}

std::string ItemElement::ValueText() const {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

ItemElement ItemElement::FromJson(const nlohmann::ordered_json& element) {
  ItemElement e;
  if (!element.is_object()) return e;
  e.title = Text(element, "title").value_or("");
  if (auto it = element.find("value"); it != element.end()) e.value = *it;
  e.type = Text(element, ":type").value_or("");
  return e;
}

std::string RemoveHTMLSymbol(std::string text) {
  ReplaceAll(text, "&quot;", "\\\"");
  ReplaceAll(text, "&nbsp;", " ");
  return text;
}

std::string StripTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('<', at);
    if (open == std::string::npos) break;
    // The tag's end must come before the line does, as the pattern's "." stops at a newline.
    std::size_t close = text.find_first_of(">\n", open + 1);
    if (close == std::string::npos || text[close] == '\n') {
      out.append(text, at, (close == std::string::npos ? text.size() : close) - at);
      at = close == std::string::npos ? text.size() : close;
      continue;
    }
    out.append(text, at, open - at);
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace ca::zepho
