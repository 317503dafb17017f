#pragma once
// The far-side fader of the dinosaur-of-the-week icon: a canvas group.
#include "platform/ui/canvas_group.h"
#include "screens/home/hide_target_base.h"

namespace ca::zepho {

class HideDOTW : public HideTargetBase {
 public:
  engine::ui::CanvasGroup* _canvasGroup() const { return _group.get(); }
  void SetCanvasGroup(engine::ui::CanvasGroup* group) { _group = group; }

 protected:
  void Fade(float dot) override;
  void Hide() override;
  void Show() override;

 private:
  engine::Ref<engine::ui::CanvasGroup> _group;
};

}  // namespace ca::zepho
