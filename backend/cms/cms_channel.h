#pragma once
// The CMS manifest as read from "manifest.json": the cache budget and the channels to fetch.
// A key missing from the file leaves its field absent.
#include <optional>
#include <string>
#include <vector>

namespace Zorlek::CMS {

struct CMSChannel {
  std::optional<std::string> name;  // the channel's label
  std::optional<std::string> head_version;  // "0" asks for the newest release
  std::optional<std::string> hash;
  std::optional<std::string> global_priority;
  std::optional<std::string> filename;
};

struct ManifestResponseObject {
  std::optional<std::string> cache_size;  // decimal text, bytes
  std::optional<std::string> public_key;
  std::vector<CMSChannel> channels;
};

}  // namespace Zorlek::CMS
