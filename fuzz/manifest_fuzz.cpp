// The CMS manifest: the channels and their files.
#include "backend/cms/manifest_parser.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = kuvo::fuzz::Text(data, size);
  kuvo::fuzz::Rejected([&] {
    Zorlek::CMS::ManifestParser::IsValidJson(text);
    Zorlek::CMS::ManifestParser::ParseManifestText(text);
  });
  return 0;
}
