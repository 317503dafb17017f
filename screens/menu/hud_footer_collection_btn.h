#pragma once
// The Collection button: shows the open collection again rather than opening another.
#include "screens/menu/hud_footer_btn.h"

namespace ca::zepho {

class HUDFooterCollectionBtn : public ui::HUDFooterBtn {
 protected:
  bool ReusesOpenSection() const override { return true; }
};

}  // namespace ca::zepho
