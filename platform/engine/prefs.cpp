/*
 * Keeps typed settings in one in-memory map and mirrors them to a JSON file. Getters read the map
 * alone; setters and deletes change it and raise a dirty flag, and Save or FlushIfDirty then
 * writes the whole map out. Open picks the file and fills the map, so it must come before reads
 * that expect stored values. All methods share one static state, with no lock here.
 */
#include "platform/engine/prefs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "platform/engine/files.h"
#include "platform/engine/json_numbers.h"
#include "platform/engine/log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
  std::filesystem::path file;
  std::map<std::string, Value> values;
  bool dirty = false;
};

PrefsState& S() {
  static PrefsState s;
  return s;
}

// Replaces the map with the file's contents, dropping unsaved changes. With no path or no text the
// store stays empty and not dirty.
void Load() {
  auto& s = S();
  s.values.clear();
  s.dirty = false;
  if (s.file.empty()) return;
  auto text = files::TryReadAllText(s.file);
  if (!text) return;
  try {
    auto doc = nlohmann::json::parse(*text);
    for (auto& [key, entry] : doc.at("values").items()) {
      const std::string type = entry.at("type").get<std::string>();
      // An entry with another type name is skipped, so the next Save leaves it out.
      if (type == "int") s.values[key] = json::GetFitting<int>(entry.at("value"));
      else if (type == "float") s.values[key] = json::GetFitting<float>(entry.at("value"));
      else if (type == "string") s.values[key] = entry.at("value").get<std::string>();
    }
  } catch (const std::exception& e) {
    // A failure halfway leaves the entries read so far; dropping them avoids a half-filled store.
    s.values.clear();
    std::filesystem::path aside = s.file;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(s.file, aside, ec);
    Debug::LogError("The preferences file is unreadable (" + std::string(e.what()) + "); it was moved to " +
                    aside.string());
  }
}

void Set(const std::string& key, Value v) {
  auto& s = S();
  auto it = s.values.find(key);
  // The variant compares type as well as value: int 1 over a stored float 1 is a change, while
  // setting int 1 twice causes no write.
  if (it != s.values.end() && it->second == v) return;
  s.values[key] = std::move(v);
  s.dirty = true;
}

}  // namespace

// The stored type must match, as nothing is converted: after SetFloat("x", 2), GetInt("x", 7)
// returns 7 although HasKey("x") is true.
int PlayerPrefs::GetInt(const std::string& key, int def) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return def;
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return def;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return def;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return S().values.count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (S().values.erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  if (!S().values.empty()) S().dirty = true;
  S().values.clear();
}

void PlayerPrefs::Save() {
  auto& s = S();
  // Without a file the values live in memory only; clearing the flag keeps FlushIfDirty from
  // coming back here until the next change.
  if (s.file.empty()) {
    s.dirty = false;
    return;
  }
  nlohmann::json values = nlohmann::json::object();
  for (auto& [key, v] : s.values) {
    if (auto* i = std::get_if<int>(&v)) values[key] = {{"type", "int"}, {"value", *i}};
    else if (auto* f = std::get_if<float>(&v)) values[key] = {{"type", "float"}, {"value", *f}};
    else values[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
  }
  nlohmann::json doc = {{"values", values}};
  try {
    files::WriteAllBytesAtomic(s.file, doc.dump(1));
    // Reached only if the write did not throw; after a failure the flag stays set and the next
    // FlushIfDirty tries again.
    s.dirty = false;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Saving the preferences failed: ") + e.what());
  }
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  S().file = file;
  Load();
}

const std::filesystem::path& PlayerPrefs::file() { return S().file; }

void PlayerPrefs::FlushIfDirty() {
  if (S().dirty) Save();
}

void PlayerPrefs::ReopenForTests() { Load(); }

void PlayerPrefs::ResetForTests() {
  S().file.clear();
  S().values.clear();
  S().dirty = false;
}

}  // namespace engine
