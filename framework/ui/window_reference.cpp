/*
 * Turns a reference into an open request by handing itself to UI::Open.
 */
#include "framework/ui/window_reference.h"

#include "framework/ui/ui.h"

namespace ca::zepho::ui {

std::shared_ptr<WindowHandle> WindowReference::Open() const { return UI::Open<Window>(*this, {}, {}, true, false); }

}  // namespace ca::zepho::ui
