#pragma once
// The Home button: the home globe in the main scene, with the home window over it.
#include "screens/menu/hud_btn.h"

namespace ca::zepho::ui {

class HUDFooterHomeBtn : public HUDBtn {
 public:
  engine::Routine OnClickRoutine() override;
  void CallInMain() override;
  bool UseBackground() const override { return false; }
};

}  // namespace ca::zepho::ui
