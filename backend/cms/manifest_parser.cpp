#include "backend/cms/manifest_parser.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/update/log.h"
#include "platform/engine/files.h"

namespace Zorlek::CMS {

namespace {

std::string_view TrimBlank(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A text field of the manifest. Numbers are taken as their text (a hand-written
// "cache_size": 1000000 means the same as "1000000"); null or a missing key is absent.
std::optional<std::string> TextField(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
}

}  // namespace

std::optional<ManifestResponseObject> ManifestParser::ParseManifest(const std::string& filename) {
  if (filename.empty() || filename == " ") throw std::invalid_argument("Invalid filename");
  return ParseManifestText(engine::files::ReadAllText(filename));
}

std::optional<ManifestResponseObject> ManifestParser::ParseManifestText(std::string_view text) {
  if (!IsValidJson(text)) return std::nullopt;
  try {
    auto doc = nlohmann::json::parse(text);
    if (!doc.is_object()) throw std::invalid_argument("the manifest is not a JSON object");
    ManifestResponseObject manifest;
    manifest.cache_size = TextField(doc, "cache_size");
    manifest.public_key = TextField(doc, "public_key");
    auto channels = doc.find("channels");
    if (channels == doc.end() || !channels->is_array()) throw std::invalid_argument("no \"channels\" array");
    for (const auto& entry : *channels) {
      if (!entry.is_object()) throw std::invalid_argument("a channel is not a JSON object");
      CMSChannel channel;
      channel.name = TextField(entry, "name");
      channel.head_version = TextField(entry, "head_version");
      channel.hash = TextField(entry, "hash");
      channel.global_priority = TextField(entry, "global_priority");
      channel.filename = TextField(entry, "filename");
      manifest.channels.push_back(std::move(channel));
    }
    return manifest;
  } catch (const std::exception& e) {
    Log::PrintException(e);
    return std::nullopt;
  }
}

bool ManifestParser::IsValidJson(std::string_view strInput) {
  std::string_view s = TrimBlank(strInput);
  if (s.empty()) return false;
  bool braces = s.front() == '{' && s.back() == '}';
  bool brackets = s.front() == '[' && s.back() == ']';
  if (!braces && !brackets) return false;
  try {
    auto parsed = nlohmann::json::parse(s);
    return !parsed.is_discarded();
  } catch (const std::exception& e) {
    Log::PrintException(e);
    return false;
  }
}

void ManifestParser::PrintChannels(const std::vector<CMSChannel>& channels) {
  for (const auto& channel : channels) Log::Print(channel.name.value_or(""));
}

}  // namespace Zorlek::CMS
