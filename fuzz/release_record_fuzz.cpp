// The release record kept per channel (written by the app, readable by anyone).
#include "backend/cms/release_record.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuvo::fuzz::Rejected([&] {
    auto record = Zorlek::CMS::ReleaseInfoResponseObject::FromJson(kuvo::fuzz::Text(data, size));
    record.IsDifferentVersion("label", "1.0");
    Zorlek::CMS::ReleaseInfoResponseObject::FromJson(record.ToJson());
  });
  return 0;
}
