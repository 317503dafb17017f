#pragma once
// The Games button, and the base of the Collection and Video buttons: over the background
// window, in the main scene's default view.
#include "screens/menu/hud_btn.h"

namespace ca::zepho::ui {

class HUDFooterBtn : public HUDBtn {
 public:
  engine::Routine OnClickRoutine() override;
  void CallInMain() override;
  bool UseBackground() const override { return true; }

 protected:
  // Whether a section window that is already open is shown again (without waiting) rather
  // than opened.
  virtual bool ReusesOpenSection() const { return false; }
  // Whether the routine opens the background window when it is not open.
  virtual bool OpensBackground() const { return true; }
};

}  // namespace ca::zepho::ui
