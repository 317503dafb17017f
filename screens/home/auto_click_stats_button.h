#pragma once
// Turns the stats cards by themselves: after a while without scrolling or tapping, and
// while no popup shows, the list goes one card back.
#include "platform/engine/object.h"
#include "screens/widgets/snap_scroll_list.h"

namespace ca::zepho {

class AutoClickStatsButton : public engine::Behaviour {
 public:
  void Update() override;
  void OnScrolling();
  void OnClick();

  float _autoClickTime = 10.f;
  engine::Ref<ui::SnapScrollList> _magneticScrollRect;
  float _currentTime = 0;
};

}  // namespace ca::zepho
