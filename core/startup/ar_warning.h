#pragma once
// The AR warning at the end of start-up: its continue enters the app.
#include "platform/engine/object.h"

namespace ca::zepho {

class ARWarning : public engine::Behaviour {
 public:
  // Lets the start-up activate the main scene, then closes the warning.
  void Continue();
};

}  // namespace ca::zepho
