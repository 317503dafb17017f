#pragma once
// A folder of release channels, as the local backend serves it:
//
//   <folder>/<channel label>/<version>/<payload file>
//   <folder>/<channel label>/<version>/release.json    (optional: "summary",
//                                                       "release_notes", "upgrade_from",
//                                                       "released_at" as ISO UTC)
//
// A version folder holds exactly one payload file (any name not starting with "."). The
// newest version is the highest number (versions that are not numbers sort after numbers,
// by text). Names that are not plain file names are skipped.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kuvo::backend {

struct StoredRelease {
  std::string label;
  std::string version;
  std::filesystem::path payloadFile;
  std::string payloadName;
  std::string checksum;  // SHA-256 of the payload, hex
  std::string summary;
  std::string releaseNotes;
  std::vector<std::string> upgradeFrom;
  std::optional<std::int64_t> releasedAt;  // seconds since 1970, UTC
};

class ChannelStore {
 public:
  // Reads the folder; throws std::runtime_error when it does not exist.
  static ChannelStore Load(const std::filesystem::path& folder);

  const StoredRelease* Newest(const std::string& label) const;
  const StoredRelease* Find(const std::string& label, const std::string& version) const;
  // The releases of a channel, oldest first; none for an unknown channel.
  const std::vector<StoredRelease>* Releases(const std::string& label) const;
  std::vector<std::string> Labels() const;
  size_t releaseCount() const;

  // Orders versions: numbers by value, before other texts, which go by text.
  static bool VersionLess(const std::string& a, const std::string& b);

 private:
  std::map<std::string, std::vector<StoredRelease>> _channels;
};

}  // namespace kuvo::backend
