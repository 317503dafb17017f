/*
 * Fills the list of text styles from a JSON document and looks them up by exact name.
 */
#include "screens/visual/zepho_typography.h"

#include <stdexcept>

namespace ca::zepho {

void ZephoTypography::FromJson(const nlohmann::json& doc) {
  // Without a list in the document the present options stay; the check also comes first because a
  // const `[]` must not be given a missing key.
  if (!doc.contains("_typoOptions") || !doc["_typoOptions"].is_array()) return;
  _typoOptions.clear();
  for (const auto& o : doc["_typoOptions"]) {
    if (!o.is_object()) continue;
    TypoOption option;
    option._name = o.value("_name", std::string());
    // A missing key takes the default, but a value of the wrong type makes `value` throw.
    option._size = o.value("_size", 0.f);
    option._font = o.value("_font", std::string());
    option._style = o.value("_style", 0);
    _typoOptions.push_back(std::move(option));
  }
}

std::vector<std::string> ZephoTypography::GetTypoOptionsNames() const {
  std::vector<std::string> names;
  for (const auto& o : _typoOptions) names.push_back(o._name);
  return names;
}

// Searches to the end even after a match, to catch duplicates. The reference points into
// `_typoOptions`, so it lasts only until that list changes.
const ZephoTypography::TypoOption& ZephoTypography::GetTypo(const std::string& name) const {
  const TypoOption* found = nullptr;
  for (const auto& o : _typoOptions) {
    if (o._name != name) continue;
    if (found) throw std::runtime_error("The typography has several options named '" + name + "'");
    found = &o;
  }
  if (!found) throw std::runtime_error("The typography has no option named '" + name + "'");
  return *found;
}

}  // namespace ca::zepho
