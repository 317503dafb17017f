#pragma once
// The rampage's entry view, as far as the game set-up prepares it: where in the dinosaur's
// "Roar" clip the roar starts, as a fraction of the clip.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class DinoView : public engine::Behaviour {
 public:
  static inline const std::string ROAR = "Roar";

  // Finds the roar start in the animator's "Roar" clip, then hides the view.
  void Init();

  float _roarStart() const { return _roarNormalizedTime; }
  engine::ui::Animator* _animator() const { return _anim.get(); }

 private:
  engine::Ref<engine::ui::Animator> _anim;
  float _roarNormalizedTime = 0;
};

}  // namespace ca::zepho::runner
