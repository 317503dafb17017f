#pragma once
// The series totals: for each current toy line, stored unlocks over the line's size.
#include "framework/ui/window.h"
#include "platform/ui/text.h"

namespace ca::zepho::ui {

class StatsWindow : public Window {
 public:
  void Start() override;

  engine::Ref<engine::ui::Text> _wildmere;
  engine::Ref<engine::ui::Text> _vantelo;
  engine::Ref<engine::ui::Text> _orvinet;
  engine::Ref<engine::ui::Text> _emberfall;
};

}  // namespace ca::zepho::ui
