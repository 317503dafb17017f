/*
 * Keeps named values and tells Localization when a global holder becomes available or stops being
 * so.
 */
#include "platform/localization/localization_params.h"

#include "platform/localization/localization.h"

namespace engine::localization {

void LocalizationParams::SetGlobal(bool global) {
  if (_isGlobal == global) return;
  _isGlobal = global;
  // A disabled holder only remembers the flag; OnEnable registers it later.
  if (!isActiveAndEnabled()) return;
  if (global)
    Localization::RegisterGlobalParameters(this);
  else
    Localization::UnregisterGlobalParameters(this);
}

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
  _params[name] = value;
  // Passing false lets several values be set before one refresh; until then texts keep the old
  // values.
  if (localize) Localization::LocalizeAll();
}

std::optional<std::string> LocalizationParams::GetParameterValue(std::string_view name) const {
  auto it = _params.find(name);
  if (it == _params.end()) return std::nullopt;
  return it->second;
}

void LocalizationParams::OnEnable() {
  if (_isGlobal) Localization::RegisterGlobalParameters(this);
}

// Called whatever the flag says, since removing an unlisted holder changes nothing.
void LocalizationParams::OnDisable() { Localization::UnregisterGlobalParameters(this); }

}  // namespace engine::localization
