// The content catalogue: bundles and the addresses they provide.
#include "fuzz/fuzz_target.h"
#include "platform/content/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuvo::fuzz::Rejected([&] { engine::content::ContentCatalog::Parse(std::string(kuvo::fuzz::Text(data, size))); });
  return 0;
}
