#pragma once
// What the mini-games' managers share: the one running manager of its kind, and how its
// game ended.
#include "platform/engine/object.h"

namespace ca::zepho {

template <typename T>
class GameManagerBase : public engine::Behaviour {
 public:
  // The manager of the running game, or none.
  static T* Instance() { return _instance.get(); }
  void Awake() override {
    if (!_instance) _instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (_instance.get() == this) _instance.reset();
  }
  bool _ended() const { return _hasEnded; }
  bool _won() const { return _hasWon; }

 protected:
  // Becomes the running manager even while another one is still there (a scene that
  // reloads itself builds the new manager before the old one is gone).
  void TakeOver() { _instance = static_cast<T*>(this); }
  void MarkEnded(bool win) {
    _hasEnded = true;
    _hasWon = win;
  }

 private:
  static inline engine::Ref<T> _instance;
  bool _hasEnded = false;
  bool _hasWon = false;
};

}  // namespace ca::zepho
