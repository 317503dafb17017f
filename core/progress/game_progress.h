#pragma once
// The user's progress in the mini-games that is not tied to a dinosaur: the runner's token
// balance, best distance, tutorial flags and bought cages, and one soundscape recording per
// theme. It all lives in one record, written whole to "Games.bin" after every change.
//
// The start-up loads it; any access before that loads it on first use.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/runner/cage_data.h"
#include "games/soundscape/audio_record.h"

namespace ca::zepho {

class GameProgress {
 public:
  static inline const std::string FILE_NAME = "Games.bin";

  struct GameData {
    std::map<std::string, std::vector<AudioRecord>> _soundScapeRecord;
    bool _tutoCompleted = false;
    bool _restartTuto = false;
    std::uint32_t _currency = 0;
    std::int32_t _distance = 0;
    std::map<std::string, runner::Data> _cageData;
  };

  static inline std::filesystem::path _filePath;

  // Reads the file, or starts a new record when there is none (nothing is written).
  static void LoadLocalFiles();
  static GameData& _data();
  static std::map<std::string, std::vector<AudioRecord>>& _soundScapeRecord();

  // The theme's stored recording; empty when none is stored or no progress file exists yet.
  static std::vector<AudioRecord> GetSoundScapeRecord(const std::string& theme);
  static void SaveSoundScapeRecord(const std::string& theme, std::vector<AudioRecord> soundScapeRecord);

  static bool _IsRunnerTutorialDone();
  static bool _restartTuto();
  static void SetTutoRestart(bool restart);
  static void SetRunnerTutoDone(bool isDone);
  // The end of a runner game: adds the tokens, keeps the better distance.
  static void SaveRunnerInfo(std::int32_t dist, std::int32_t currency);
  static std::int32_t GetDistance();
  static std::uint32_t GetCurrency();
  // Adds to the balance (it does not replace it).
  static void SetCurrency(std::int32_t currency);

  // The live cage table (callers may change it, then save it back).
  static std::map<std::string, runner::Data>& GetCagesData();
  static void SaveCageData(std::map<std::string, runner::Data> cageData);
  static bool GetCageUnlock(const runner::CageData* ID);
  // Buys a cage: adds `currency` (minus the price) and marks the cage bought. A cage the
  // table does not hold cannot be bought: nothing changes and false is answered.
  static bool SetCageUnlock(std::int32_t currency, const runner::CageData* ID);
  static std::int32_t GetTotalCageUnlock();

  static void SaveGame();
  static std::filesystem::path FilePath();
  static void ResetForTests();

 private:
  // The balance moved by `delta`, held between 0 and the largest balance.
  static std::uint32_t Adjusted(std::uint32_t balance, std::int64_t delta);
  static inline std::optional<GameData> _gameData;
};

}  // namespace ca::zepho
