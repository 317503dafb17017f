#pragma once
// The release record of a channel: which release of the channel the cached file holds.
// Stored as {"_channelLabel":"...","_version":"..."} (no blanks, UTF-8) in the releases
// folder, under the channel's short name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorlek::CMS {

class ReleaseInfoResponseObject {
 public:
  std::optional<std::string> _channelLabel;
  std::optional<std::string> _version;

  // Both values empty, as written for a channel seen for the first time.
  ReleaseInfoResponseObject() : _channelLabel(std::string()), _version(std::string()) {}
  ReleaseInfoResponseObject(std::optional<std::string> label, std::optional<std::string> version)
      : _channelLabel(std::move(label)), _version(std::move(version)) {}

  // True when the label or the version differs (exact; an absent field differs from any text).
  bool IsDifferentVersion(std::string_view label, std::string_view version) const;

  std::string ToJson() const;
  // Unknown keys are ignored, a missing or non-text key reads as absent. Throws on text
  // that is not a JSON object.
  static ReleaseInfoResponseObject FromJson(std::string_view text);

  // The record file for a channel label; std::invalid_argument when its short name is not
  // a plain file name.
  static std::filesystem::path PathFor(std::string_view channelLabel);
  // None when the file is missing; a record that cannot be read counts as one with both
  // fields absent, so its channel is fetched again.
  static std::optional<ReleaseInfoResponseObject> Read(const std::filesystem::path& file);
  // Replaces the file atomically; throws std::system_error on failure.
  void Write(const std::filesystem::path& file) const;
};

}  // namespace Zorlek::CMS
