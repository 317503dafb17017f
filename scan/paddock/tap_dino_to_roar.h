#pragma once
// A tap on the dinosaur model makes it roar or act: the taps take turns through the
// animator triggers of _triggersOnTap, never firing one while the last is still pending,
// and a tap while the chosen action already plays makes the dinosaur roar instead. Taps on
// the interface or on the scenery do nothing. OnTap is bound to the gestures' tap event.
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

class TapDinoToRoar : public engine::Behaviour {
 public:
  static inline const std::string ROAR = "Roar";
  static inline const std::string ACTION = "Action";
  static constexpr float MAX_DISTANCE = 500.f;

  void OnTap();
  // An interface element lies under the pointer.
  static bool IsPointerOverUIObject();
  void RaycastDino(engine::Vector3 touchPos);

  engine::Ref<engine::Camera> _camera;
  // At least one entry (an empty list makes taps do nothing).
  std::vector<std::string> _triggersOnTap{ROAR, ACTION};
  std::string _lastTriggers;
};

}  // namespace ca::zepho
