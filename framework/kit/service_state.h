#pragma once
// The state of a static service: made on first use and handed back by reference for the
// whole run. The first use also hooks `reset` to the engine's reset, so that a reset
// engine (a new test) meets every service as it was before its first use.
#include "platform/engine/engine.h"

namespace ca::zepho {

template <typename State>
State& ServiceState(void (*reset)()) {
  static State state;
  static const bool hooked = (engine::Engine::onReset().Add(reset), true);
  (void)hooked;
  return state;
}

}  // namespace ca::zepho
