#pragma once
// Turns the four swipes into the rider's moves: up jumps, down slides (or drops the bike in
// the air), left and right change lane; each subclass says when swipes count.
#include <cstdint>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

class MotoController;
class PlayerController;

class InputControllerBase : public engine::Behaviour {
 public:
  enum class InputSwipe : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

  engine::Ref<MotoController> _moto;
  engine::Ref<PlayerController> _player;

  virtual bool CanSwipe() = 0;

  void SwipeUp() { Swipe(InputSwipe::Up); }
  void SwipeDown() { Swipe(InputSwipe::Down); }
  void SwipeLeft() { Swipe(InputSwipe::Left); }
  void SwipeRight() { Swipe(InputSwipe::Right); }
  void Swipe(InputSwipe input);
};

}  // namespace ca::zepho::runner
