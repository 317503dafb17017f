/*
 * Fills a bar configuration from its JSON asset; a member that is absent or has another JSON type
 * leaves the field at the value it already holds, so a partial document is enough.
 */
#include "framework/mobile/android_chrome_template.h"

namespace ca::zepho::mobile {
namespace {

// The integer is cast as it stands, so combined flags such as 1024 | 512 = 1536 arrive intact
// although no enumerator has that value.
template <typename E>
void ReadEnum(const nlohmann::json& doc, const char* key, E& field) {
  auto it = doc.find(key);
  if (it != doc.end() && it->is_number_integer()) field = static_cast<E>(it->get<std::int32_t>());
}

void ReadString(const nlohmann::json& doc, const char* key, std::string& field) {
  auto it = doc.find(key);
  if (it != doc.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

void AndroidChromeTemplate::FromJson(const nlohmann::json& doc) {
  ReadString(doc, "_description", _description);
  ReadEnum(doc, "_views", _views);
  ReadEnum(doc, "_windows", _windows);
  ReadString(doc, "_navBackgroundColor", _navBackgroundColor);
  ReadString(doc, "_statusBackgroundColor", _statusBackgroundColor);
  ReadEnum(doc, "_statusContentColor", _statusContentColor);
  ReadEnum(doc, "_navigationContentColor", _navigationContentColor);
}

}  // namespace ca::zepho::mobile
