#pragma once
// The home globe's intro. `_shown` is set once per run when the intro has been shown or
// skipped; the menu shell, the home window, the globe markers and the stats cards then go
// straight to their final state.
#include "platform/engine/object.h"

namespace ca::zepho {

class HomeIntro : public engine::Behaviour {
 public:
  static bool _shown();
  static void SetShown(bool shown);
};

}  // namespace ca::zepho
