// The CMS localisation table, imported into a language source.
#include "fuzz/fuzz_target.h"
#include "platform/localization/csv.h"
#include "platform/localization/language_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = kuvo::fuzz::Text(data, size);
  kuvo::fuzz::Rejected([&] { engine::localization::ParseCsv(text, ';'); });
  // Each call has its own Rejected: if they shared one, a text that ParseCsv refuses with an
  // exception would never reach ImportCsv.
  kuvo::fuzz::Rejected([&] {
    engine::localization::LanguageSource source;
    source.ImportCsv("Fuzz", text, engine::localization::ImportMode::Replace);
  });
  return 0;
}
