#pragma once
// The preferences store: small int, float and string settings by key.
//
// Durable: changes are written (atomically) at the end of the frame in which they were
// made, on Save() and at shutdown, into "prefs.json" in the data folder. A corrupt store
// is moved aside as "prefs.json.corrupt" and the app starts with no preferences.
#include <filesystem>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // The file the store lives in; opening loads it (a missing file is an empty store).
  static void Open(const std::filesystem::path& file);
  static const std::filesystem::path& file();
  static void FlushIfDirty();
  // A simulated restart: forget the in-memory state and read the file again.
  static void ReopenForTests();
  // No file and no keys.
  static void ResetForTests();
};

}  // namespace engine
