#include "backend/cms/release_record.h"

#include <nlohmann/json.hpp>

#include "backend/cms/cms_files.h"
#include "platform/engine/files.h"

namespace Zorlek::CMS {

namespace {
std::optional<std::string> TextMember(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

bool ReleaseInfoResponseObject::IsDifferentVersion(std::string_view label, std::string_view version) const {
  return !_channelLabel || *_channelLabel != label || !_version || *_version != version;
}

std::string ReleaseInfoResponseObject::ToJson() const {
  nlohmann::ordered_json doc;
  doc["_channelLabel"] = _channelLabel.value_or("");
  doc["_version"] = _version.value_or("");
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ReleaseInfoResponseObject ReleaseInfoResponseObject::FromJson(std::string_view text) {
  auto doc = nlohmann::json::parse(text);
  if (!doc.is_object()) throw std::invalid_argument("a release record is a JSON object");
  ReleaseInfoResponseObject record;
  record._channelLabel = TextMember(doc, "_channelLabel");
  record._version = TextMember(doc, "_version");
  return record;
}

std::filesystem::path ReleaseInfoResponseObject::PathFor(std::string_view channelLabel) {
  return PlainFilePath(ReleasesFolder(), ShortName(channelLabel));
}

std::optional<ReleaseInfoResponseObject> ReleaseInfoResponseObject::Read(const std::filesystem::path& file) {
  auto text = engine::files::TryReadAllText(file);
  if (!text) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    return ReleaseInfoResponseObject(std::nullopt, std::nullopt);
  }
  try {
    return FromJson(*text);
  } catch (const std::exception&) {
    return ReleaseInfoResponseObject(std::nullopt, std::nullopt);
  }
}

void ReleaseInfoResponseObject::Write(const std::filesystem::path& file) const {
  engine::files::WriteAllBytesAtomic(file, ToJson());
}

}  // namespace Zorlek::CMS
