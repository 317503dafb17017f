// The CMS list of dinosaurs available from a date on.
#include "core/available_dino_settings.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kuvo::fuzz::Rejected([&] {
    auto lists = ca::zepho::AvailableDinoSettings::ParseDinoList(kuvo::fuzz::Text(data, size));
    if (lists) ca::zepho::AvailableDinoSettings::BuildGroups(*lists, ca::zepho::UtcTime{});
  });
  return 0;
}
