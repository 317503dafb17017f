#pragma once
// One bar configuration, authored as a data asset. Colours are hexadecimal ARGB digits
// without prefix ("ff000000" is opaque black).
#include <nlohmann/json.hpp>
#include <string>

#include "framework/mobile/android_chrome.h"
#include "platform/engine/resources.h"

namespace ca::zepho::mobile {

class AndroidChromeTemplate : public engine::ScriptableObject {
 public:
  AndroidChrome::ViewSystemFlags ViewFlags() const { return _views; }
  AndroidChrome::WindowFlag WindowFlags() const { return _windows; }
  AndroidChrome::ContentColor StatusContentColor() const { return _statusContentColor; }
  AndroidChrome::ContentColor NavigationContentColor() const { return _navigationContentColor; }
  const std::string& NavigationBackgroundColor() const { return _navBackgroundColor; }
  const std::string& StatusBackgroundColor() const { return _statusBackgroundColor; }
  const std::string& Description() const { return _description; }

  // Members are named as the fields; flags and content colours are their numeric values.
  void FromJson(const nlohmann::json& doc) override;

 private:
  std::string _description;
  AndroidChrome::ViewSystemFlags _views = static_cast<AndroidChrome::ViewSystemFlags>(0);
  AndroidChrome::WindowFlag _windows = static_cast<AndroidChrome::WindowFlag>(0);
  std::string _navBackgroundColor = "ff000000";
  std::string _statusBackgroundColor = "ff000000";
  AndroidChrome::ContentColor _statusContentColor = AndroidChrome::ContentColor::Default;
  AndroidChrome::ContentColor _navigationContentColor = AndroidChrome::ContentColor::Default;
};

}  // namespace ca::zepho::mobile
