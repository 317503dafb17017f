#pragma once
// A button whose click acts as the back key of the nearest window above it.
#include "platform/ui/button.h"

namespace ca::zepho::ui {

class BackButton : public engine::ui::Button {
 public:
  void Awake() override;
};

}  // namespace ca::zepho::ui
