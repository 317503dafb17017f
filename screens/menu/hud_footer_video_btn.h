#pragma once
// The Video button: shows the open video panel again rather than opening another, and never
// opens the background window.
#include "screens/menu/hud_footer_btn.h"

namespace ca::zepho {

class HUDFooterVideoBtn : public ui::HUDFooterBtn {
 protected:
  bool ReusesOpenSection() const override { return true; }
  bool OpensBackground() const override { return false; }
};

}  // namespace ca::zepho
