// The app's local files that can be edited outside it: the dinosaur and toy unlocks and the
// game progress (scrambled JSON), and the stored server date.
#include <vector>

#include "core/catalogue/unlock_records.h"
#include "core/progress/game_progress.h"
#include "core/server_date.h"
#include "fuzz/fuzz_target.h"
#include "platform/engine/application.h"
#include "platform/localization/scrambler.h"

using engine::localization::StringScrambler;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kuvo::fuzz::StartEngine("local-files");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the file; the rest is its plain text, scrambled as the app writes it.
  auto text = kuvo::fuzz::Text(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
    case 1: {
      auto plain = StringScrambler::Decode(StringScrambler::Encode(text));
      auto doc = plain ? kuvo::fuzz::Json(*plain) : std::nullopt;
      if (!doc || !doc->is_object()) return 0;
      const auto& cls = data[0] % 4 == 0 ? ca::zepho::UnlockedDino::Class() : ca::zepho::UnlockedToy::Class();
      for (const auto& member : doc->items()) {
        const auto& value = member.value();
        kuvo::fuzz::Rejected([&] { ca::zepho::RecordFromJson(value, cls); });
      }
      break;
    }
    case 2: {
      auto file = engine::Application::persistentDataPath() / "fuzz-games.bin";
      kuvo::fuzz::PutFile(file, StringScrambler::Encode(text));
      ca::zepho::GameProgress::_filePath = file;
      kuvo::fuzz::Rejected([] { ca::zepho::GameProgress::LoadLocalFiles(); });
      // An unreadable file is kept aside under the next free number; left there, every
      // input would look past all the earlier ones.
      std::error_code ec;
      std::vector<std::filesystem::path> aside;
      for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().starts_with("fuzz-games.bin.corrupt")) aside.push_back(entry.path());
      for (const auto& path : aside) std::filesystem::remove(path, ec);
      break;
    }
    case 3: {
      // Both the header the backend sends and the file kept from an earlier run.
      kuvo::fuzz::Rejected([&] { ca::zepho::ServerDateFetch::ParseServerDate(std::string(text)); });
      ca::zepho::ServerDateFetch::_dateAcquired = false;
      kuvo::fuzz::Rejected([&] {
        kuvo::fuzz::PutFile(engine::Application::persistentDataPath() / ca::zepho::ServerDateFetch::FILENAME,
                            StringScrambler::Encode(text));
        ca::zepho::ServerDateFetch::ReadOldFileIfDefaultDate();
      });
      break;
    }
  }
  return 0;
}
