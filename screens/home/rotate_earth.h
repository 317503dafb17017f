#pragma once
// The globe's spin: it turns by itself, the player drags it, and a short tap on a marker
// runs that marker. A drag eases back into the automatic spin; a tap or an open popup
// stops the globe until the next drag.
#include <string>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/ui/animation_curve.h"
#include "platform/physics/physics.h"
#include "screens/home/marker.h"

namespace ca::zepho {

class RotateEarth : public engine::Behaviour {
 public:
  static inline const std::string MOUSE_X = "Mouse X";
  // Screens of this many pixels count pointer travel once; larger ones proportionally more
  // (in whole steps, so anything smaller counts it not at all).
  static constexpr int REFERENCE_PIXELS = 691470;

  static float RATIO();
  // Equal within a millionth of the larger magnitude (and never closer than 8 smallest
  // floats), as two spin speeds computed different ways may be.
  static bool Approximately(float a, float b);

  void Init() { _init = true; }
  void Update() override;
  void OnDisable() override;

  float _autoRotateSpeed = 1.7f;
  float _backToAutoRotateDuration = 1.f;
  engine::AnimationCurve _backToAutoRotateCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _toleranceDelay = 0.3f;
  float _toleranceDistance = 20.f;
  int _earthMask = engine::Physics::AllLayers;
  float _manualRotateSpeed = 2.f;
  float _maxSpeed = 3.f;

  float _speed = 0;
  float _tBackToAutoRotate = 0;
  float _speedOnMouseUp = 0;
  bool _init = false;
  bool _clockwise = true;

  Marker* lastMarkerClicked() const { return _lastMarkerClicked.get(); }

 private:
  // The marker in the parents of the collider under the pointer (100 units), or none;
  // false when the ray meets nothing.
  static bool MarkerUnderPointer(engine::Vector2 screenPoint, Marker*& marker);
  static bool PointerOverEarth(engine::Vector2 screenPoint, int mask);
  void OnPress(engine::Vector2 position);
  void OnRelease(engine::Vector2 position);
  void ReturnToAutoRotate();

  float _tapTime = 0;
  bool _tapStarted = false;
  bool _wasHeld = false;
  engine::Vector2 _tapPosition;
  engine::Ref<Marker> _lastMarkerClicked;
};

}  // namespace ca::zepho
