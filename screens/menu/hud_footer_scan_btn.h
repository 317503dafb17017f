#pragma once
// The Scan button: the scan view of the main scene. The background preload is paused
// first, so that the camera screen does not compete with it.
#include "screens/menu/hud_btn.h"

namespace ca::zepho::ui {

class HUDFooterScanBtn : public HUDBtn {
 public:
  void OnClick() override;
  engine::Routine OnClickRoutine() override;
  void CallInMain() override;
  bool UseBackground() const override { return false; }
};

}  // namespace ca::zepho::ui
