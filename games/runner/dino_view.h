#pragma once
// The rampage's entry view: a short roar scene between two screen flashes, played while the
// game is paused, when the rampage starts (the swap to the dinosaur comes after the roar)
// and when it ends (the swap back comes at once).
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class DinoView : public engine::Behaviour {
 public:
  static inline const std::string ROAR = "Roar";
  static inline const std::string UNLOCKED = "Unlocked";

  float _duration = 2.f;
  float _animationSpeed = 1.f;

  // Finds the roar start in the animator's "Roar" clip, then hides the view.
  void Init();
  // What runs at the end of a starting rampage's entry.
  void Activate(std::function<void()> callback) { _callback = std::move(callback); }
  void OnDinoPowerUp(bool active, std::function<void()> onViewInit);

  float _roarStart() const { return _roarNormalizedTime; }
  engine::ui::Animator* _animator() const { return _anim.get(); }
  bool _powerActive() const { return _active; }

 private:
  engine::Routine Entry(std::function<void()> onViewInit);

  engine::Ref<engine::ui::Animator> _anim;
  float _roarNormalizedTime = 0;
  bool _active = false;
  std::function<void()> _callback;
};

}  // namespace ca::zepho::runner
