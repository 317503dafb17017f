#pragma once
// A parameter holder: named values that fill "{Name}" placeholders of localised texts.
// A local holder serves the texts on its own object and below; a global one serves every
// text (see localization.h).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/object.h"

namespace engine::localization {

class LocalizationParams : public Behaviour {
 public:
  // Global holders are registered while enabled.
  void SetGlobal(bool global);
  bool isGlobal() const { return _isGlobal; }

  // Sets a value; with `localize` every localised text is refreshed at once.
  void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
  std::optional<std::string> GetParameterValue(std::string_view name) const;
  const std::map<std::string, std::string, std::less<>>& parameters() const { return _params; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isGlobal = false;
  std::map<std::string, std::string, std::less<>> _params;
};

}  // namespace engine::localization
