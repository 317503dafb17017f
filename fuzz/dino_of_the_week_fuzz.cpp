// The CMS schedule of the dinosaur and the mission of the week.
#include "core/weekly/weekly_dino.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = kuvo::fuzz::Json(kuvo::fuzz::Text(data, size));
  if (doc) kuvo::fuzz::Rejected([&] { ca::zepho::WeeklyDinoData::FromJson(*doc); });
  return 0;
}
