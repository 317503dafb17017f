/*
 * Works out the name a window is reported under, giving an empty string when there is no window or
 * no object behind it.
 */
#include "framework/ui/window_extension.h"

#include "framework/ui/window.h"

namespace ca::zepho::ui {

std::string WindowExtension::GetAnalyticsName(const Window* w) {
  if (!w || !w->gameObject()) return "";
  if (auto* o = w->GetComponent<AnalyticsWindowNameOverride>()) return o->_Override();
  const std::string& name = w->gameObject()->name();
  // With no "(" in the name, find gives npos and substr keeps the whole of it.
  return name.substr(0, name.find('('));
}

}  // namespace ca::zepho::ui
