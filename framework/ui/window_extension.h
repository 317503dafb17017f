#pragma once
// How a window is named in analytics: its override text when it carries one, else its
// object's name up to its first "(" (so a copy "Home(Clone)" reports as "Home").
#include <string>

#include "platform/engine/object.h"

namespace ca::zepho::ui {

class Window;

class AnalyticsWindowNameOverride : public engine::Behaviour {
 public:
  const std::string& _Override() const { return _override; }
  void SetOverride(std::string text) { _override = std::move(text); }

 private:
  std::string _override;
};

class WindowExtension {
 public:
  static std::string GetAnalyticsName(const Window* w);
};

}  // namespace ca::zepho::ui
