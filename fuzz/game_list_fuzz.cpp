// The CMS list of games and their windows of availability.
#include "core/weekly/game_list_settings.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = kuvo::fuzz::Json(kuvo::fuzz::Text(data, size));
  if (doc) kuvo::fuzz::Rejected([&] { ca::zepho::GameListSettings::AvailableGame::FromJson(*doc).ToJson().dump(); });
  return 0;
}
