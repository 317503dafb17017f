/*
 * Loads the named text styles from a JSON document and finds them by exact name. Loading is strict
 * about the list and its entries, while keys missing from an entry take defaults.
 */
#include "screens/visuals/zepho_typography.h"

#include <stdexcept>

namespace ca::zepho {

void ZephoTypography::RegisterType() { engine::Resources::RegisterType<ZephoTypography>(TYPE_NAME); }

void ZephoTypography::FromJson(const nlohmann::json& doc) {
  engine::ScriptableObject::FromJson(doc);
  // Cleared before the checks, so a document without the list leaves no options, and one that
  // fails midway leaves those read so far.
  _typoOptions.clear();
  auto it = doc.find("_typoOptions");
  if (it == doc.end()) return;
  if (!it->is_array()) throw std::invalid_argument("_typoOptions is not a list");
  for (const auto& o : *it) {
    if (!o.is_object()) throw std::invalid_argument("a typography option is not an object");
    TypoOption option;
    option._name = o.value("_name", "");
    option._size = o.value("_size", 0.f);
    option._font = o.value("_font", "");
    option._style = o.value("_style", 0);
    _typoOptions.push_back(std::move(option));
  }
}

std::vector<std::string> ZephoTypography::GetTypoOptionsNames() const {
  std::vector<std::string> names;
  for (const auto& o : _typoOptions) names.push_back(o._name);
  return names;
}

// Goes through the whole list even after a match, since a second option of the same name must
// throw. The returned reference is into `_typoOptions` and ends when that list is refilled.
const ZephoTypography::TypoOption& ZephoTypography::GetTypo(const std::string& name) const {
  const TypoOption* found = nullptr;
  for (const auto& o : _typoOptions) {
    if (o._name != name) continue;
    if (found) throw std::out_of_range("The typography has several options named '" + name + "'");
    found = &o;
  }
  if (!found) throw std::out_of_range("The typography has no option named '" + name + "'");
  return *found;
}

}  // namespace ca::zepho
