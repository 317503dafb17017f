#pragma once
// Which fingers a gesture component listens to: all fingers on the screen, or only those
// added by hand (from a finger-down event, say); optionally leaving out fingers that went
// down over the interface, and only when exactly the required number of fingers is there.
#include <memory>
#include <vector>

#include "platform/touch/gestures.h"

namespace engine::touch {

struct FingerFilter {
  enum class FilterType { AllFingers = 0, ManuallyAddedFingers = 1 };

  FilterType filter = FilterType::AllFingers;
  bool ignoreStartedOverGui = true;
  // 0: any number.
  int requiredFingerCount = 0;

  void AddFinger(Finger* finger);
  void RemoveFinger(Finger* finger);
  void RemoveAllFingers() { _manual.clear(); }

  // The fingers that count this frame; `ignoreUpFingers` leaves out those just released.
  std::vector<Finger*> UpdateAndGetFingers(bool ignoreUpFingers = false);

 private:
  std::vector<std::weak_ptr<Finger>> _manual;
};

}  // namespace engine::touch
