#pragma once
// A loop over canvas groups that goes from the first to the last and back again
// (0, 1, ..., n-1, n-2, ..., 0, 1, ...), fading each in and out.
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "platform/engine/routine.h"
#include "screens/widgets/image_loop_base.h"

namespace ca::zepho {

class CGALoopBackAndForth : public ImageLoopBase {
 public:
  // Starts the countdown and, a frame later while still on show, shows the current group.
  void OnEnable() override;
  void LoopImage() override;

  // At least two.
  std::vector<engine::Ref<ui::CanvasGroupAnimations>> _canvasGroups;
  bool reverse() const { return _reverse; }

 private:
  engine::Routine ShowFirst();
  ui::CanvasGroupAnimations* Group(int index) const;

  bool _reverse = false;
};

}  // namespace ca::zepho
