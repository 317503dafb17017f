/*
 * Swipe asks CanSwipe first, so a subclass's gate covers all four directions. Up and down go to
 * _moto, left and right to _player as a lane step of -1 or +1; an empty target drops the swipe.
 */
#include "games/runner/input_controller_base.h"

#include "games/runner/moto_controller.h"
#include "games/runner/player_controller.h"

namespace ca::zepho::runner {

void InputControllerBase::Swipe(InputSwipe input) {
  if (!CanSwipe()) return;
  switch (input) {
    case InputSwipe::Up:
      if (auto* m = _moto.get()) m->Jump();
      break;
    case InputSwipe::Down:
      if (auto* m = _moto.get()) m->Slide();
      break;
    case InputSwipe::Left:
      if (auto* p = _player.get()) p->ChangeLane(-1);
      break;
    case InputSwipe::Right:
      if (auto* p = _player.get()) p->ChangeLane(+1);
      break;
  }
}

}  // namespace ca::zepho::runner
