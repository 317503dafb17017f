#pragma once
// The base of the UI toolkit's components: a behaviour that lives on a rectangle and hears
// the UI's own notifications besides the engine's hooks.
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

class UIBehaviour : public Behaviour {
 public:
  // Whether the component takes part in the UI now (enabled on an active object).
  virtual bool IsActive() const { return isActiveAndEnabled(); }
  // Sent by an animator on the same object after it has applied a frame of animation.
  virtual void OnDidApplyAnimationProperties() {}
  // Sent to the components below a canvas group whose settings changed.
  virtual void OnCanvasGroupChanged() {}

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
};

}  // namespace engine::ui
