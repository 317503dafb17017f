/*
 * Loads a tree of release folders into memory once and answers lookups from there. Load walks the
 * channel folders and the version folders inside them, hashes each payload, lets ReadMetadata add
 * the optional details, and sorts each channel with VersionLess. The lookups depend on what Load
 * leaves in the map: a label is present only with at least one release, in ascending order of
 * version. They hand out pointers into that map, so the store must outlive them.
 */
#include "tools/kuvo-backend/channel_store.h"

#include <openssl/evp.h>
#include <time.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/cms/cms_files.h"
#include "platform/engine/files.h"

namespace kuvo::backend {

namespace fs = std::filesystem;

namespace {

// At most 18 digits count as a number, which fits a signed 64-bit value, so the stoll calls in
// VersionLess cannot overflow. The empty string, "-1", "1.2" and anything of 19 or more characters
// are treated as text.
bool IsNumber(const std::string& s) {
  return !s.empty() && s.size() < 19 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Sha256Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &n, EVP_sha256(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < n; ++i) {
    // The high four bits go first, so the byte 0x4F becomes "4f" and 0x0A keeps its leading zero
    // as "0a".
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 0xF]);
  }
  return out;
}

// A missing file leaves the fields at their defaults, so a release needs only its payload. Parsing
// runs with exceptions off and gives a discarded value on bad syntax, which is no object either,
// so broken JSON and a top-level list end in the same error.
void ReadMetadata(const fs::path& file, StoredRelease& release) {
  auto text = engine::files::TryReadAllText(file);
  if (!text) return;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) throw std::runtime_error("not a JSON object: " + file.string());
  release.summary = doc.value("summary", "");
  release.releaseNotes = doc.value("release_notes", "");
  if (auto it = doc.find("upgrade_from"); it != doc.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_string()) release.upgradeFrom.push_back(v.get<std::string>());
  if (auto it = doc.find("released_at"); it != doc.end() && it->is_string()) {
    std::string text = it->get<std::string>();
    std::tm tm{};
    const char* end = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
    // strptime returns the place where it stopped. Requiring the end of the text there refuses a
    // date with anything after the "Z".
    if (!end || *end != '\0') throw std::runtime_error("\"released_at\" is not a date in " + file.string());
    // timegm reads the fields as UTC, where mktime would apply the machine's time zone:
    // 1970-01-02T00:00:00Z gives 86400 everywhere.
    release.releasedAt = ::timegm(&tm);
  }
}

}  // namespace

// Load's sort and the meaning of "newest" both rest on this order. "9" comes before "10" by value,
// though text order would reverse them, and "10" comes before "beta" because only one of the two
// is a number.
bool ChannelStore::VersionLess(const std::string& a, const std::string& b) {
  bool na = IsNumber(a), nb = IsNumber(b);
  if (na && nb) return std::stoll(a) < std::stoll(b);
  if (na != nb) return na;
  return a < b;
}

ChannelStore ChannelStore::Load(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no channel folder " + folder.string());
  ChannelStore store;
  for (const auto& channelDir : fs::directory_iterator(folder)) {
    std::string label = channelDir.path().filename().string();
    if (!channelDir.is_directory() || !Zorlek::CMS::IsPlainFileName(label) || label.front() == '.') continue;
    std::vector<StoredRelease> releases;
    for (const auto& versionDir : fs::directory_iterator(channelDir.path())) {
      std::string version = versionDir.path().filename().string();
      if (!versionDir.is_directory() || !Zorlek::CMS::IsPlainFileName(version) || version.front() == '.') continue;
      StoredRelease release;
      release.label = label;
      release.version = version;
      for (const auto& file : fs::directory_iterator(versionDir.path())) {
        std::string name = file.path().filename().string();
        if (!file.is_regular_file() || name.front() == '.' || name == "release.json") continue;
        if (!release.payloadFile.empty())
          throw std::runtime_error("more than one payload in " + versionDir.path().string());
        if (!Zorlek::CMS::IsPlainFileName(name)) continue;
        release.payloadFile = file.path();
        release.payloadName = name;
      }
      // Checked before the hash and the metadata, so a version folder without a payload is passed
      // over and its release.json is not even read.
      if (release.payloadFile.empty()) continue;
      release.checksum = Sha256Hex(engine::files::ReadAllText(release.payloadFile));
      ReadMetadata(versionDir.path() / "release.json", release);
      releases.push_back(std::move(release));
    }
    // Keeps channels without releases out of the map, which is what lets Newest call back()
    // without a check.
    if (releases.empty()) continue;
    std::sort(releases.begin(), releases.end(),
              [](const StoredRelease& a, const StoredRelease& b) { return VersionLess(a.version, b.version); });
    store._channels.emplace(label, std::move(releases));
  }
  return store;
}

const StoredRelease* ChannelStore::Newest(const std::string& label) const {
  auto it = _channels.find(label);
  return it == _channels.end() ? nullptr : &it->second.back();
}

// Matches the version's exact text, not its value: "07" does not find "7". Null stands for an
// unknown channel as well as an unknown version.
const StoredRelease* ChannelStore::Find(const std::string& label, const std::string& version) const {
  auto it = _channels.find(label);
  if (it == _channels.end()) return nullptr;
  for (const auto& r : it->second)
    if (r.version == version) return &r;
  return nullptr;
}

const std::vector<StoredRelease>* ChannelStore::Releases(const std::string& label) const {
  auto it = _channels.find(label);
  return it == _channels.end() ? nullptr : &it->second;
}

std::vector<std::string> ChannelStore::Labels() const {
  std::vector<std::string> out;
  for (const auto& [label, _] : _channels) out.push_back(label);
  return out;
}

size_t ChannelStore::releaseCount() const {
  size_t n = 0;
  for (const auto& [_, releases] : _channels) n += releases.size();
  return n;
}

}  // namespace kuvo::backend
