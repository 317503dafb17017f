#pragma once
// Reads "manifest.json" into the manifest's budget, key and channel list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/cms/cms_channel.h"

namespace Zorlek::CMS {

class ManifestParser {
 public:
  // None when the text is not JSON or lacks a usable "channels" array. Throws
  // std::invalid_argument("Invalid filename") for an empty or single-blank name, and
  // std::system_error when the file cannot be read.
  static std::optional<ManifestResponseObject> ParseManifest(const std::string& filename);
  // The text of a manifest, parsed the same way.
  static std::optional<ManifestResponseObject> ParseManifestText(std::string_view text);
  // Non-blank text that starts and ends with matching braces or brackets and parses as JSON.
  static bool IsValidJson(std::string_view strInput);
  static void PrintChannels(const std::vector<CMSChannel>& channels);
};

}  // namespace Zorlek::CMS
