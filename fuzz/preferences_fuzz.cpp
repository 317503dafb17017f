// The preferences file ("prefs.json" in the data folder).
#include "fuzz/fuzz_target.h"
#include "platform/engine/prefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kuvo::fuzz::StartEngine("preferences");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto file = engine::Engine::config().dataFolder / "prefs.json";
  kuvo::fuzz::PutFile(file, kuvo::fuzz::Text(data, size));
  std::error_code ec;
  // Clears what an earlier input may have left under this name; the error_code overload reports
  // failure without throwing.
  std::filesystem::remove(file.string() + ".corrupt", ec);
  // The file is written before this call, so the reads below meet this input.
  engine::PlayerPrefs::ReopenForTests();
  engine::PlayerPrefs::GetInt("BootstrapCompleted");
  engine::PlayerPrefs::GetString("lang");
  engine::PlayerPrefs::GetFloat("volume");
  return 0;
}
