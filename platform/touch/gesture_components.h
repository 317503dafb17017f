#pragma once
// Components over the touch gestures (gestures.h):
//   FingerDownEvents, FingerUpEvents   raise onFinger when a finger goes down (pressed) or
//                                      comes up (released)
//   FingerTapEvents                    onFinger for each tap
//   FingerSwipeEvents                  onDelta with the swipe's screen delta in pixels
//   DragTranslate                      moves its object with the fingers' drag, keeping the
//                                      object's depth from the camera
//   PinchScale                         scales its object by the fingers' pinch
//   TwistRotate                        turns its object by the fingers' twist about an axis
// The event components listen only while enabled and, unless told otherwise, ignore
// fingers that went down over the interface.
//
// The three transforming components gather what the fingers ask for and apply it with
// damping: each frame a fraction 1 - e^(-damping x dt) of what remains is applied (all of it
// at once when damping is negative), so a drag eases in when damping is positive. Their
// Translate/Scale/Rotate steps are virtual, for components that constrain the movement.
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/touch/finger_filter.h"

namespace engine {
class Camera;
}

namespace engine::touch {

// What a fraction of the damped movement is applied this frame.
float DampenFactor(float damping, float deltaTime);

template <Event<Finger*>& (*Source)()>
class FingerEventsOf : public Behaviour {
 public:
  bool ignoreStartedOverGui = true;
  Event<Finger*> onFinger;

  void OnEnable() override {
    _listener = Source().Add([this](Finger* f) {
      if (ignoreStartedOverGui && f->startedOverGui) return;
      onFinger.Invoke(f);
    });
  }
  void OnDisable() override { Source().Remove(_listener); }

 private:
  ListenerId _listener = 0;
};

class FingerDownEvents : public FingerEventsOf<&Gestures::onFingerDown> {};
class FingerUpEvents : public FingerEventsOf<&Gestures::onFingerUp> {};
class FingerTapEvents : public FingerEventsOf<&Gestures::onFingerTap> {};

class FingerSwipeEvents : public Behaviour {
 public:
  bool ignoreStartedOverGui = true;
  Event<Vector2> onDelta;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ListenerId _listener = 0;
};

class DragTranslate : public Behaviour {
 public:
  FingerFilter use;
  // None: the main camera.
  Ref<Camera> camera;
  float damping = -1.f;

  void Update() override;
  // Adds the world movement that a drag of `screenDelta` pixels asks for.
  virtual void Translate(Vector2 screenDelta);
  Vector3 remainingTranslation() const { return _remaining; }

 protected:
  // Moves the object by this frame's share.
  virtual void MoveBy(Vector3 step);
  Camera* ResolveCamera() const;

 private:
  Vector3 _remaining;
};

class PinchScale : public Behaviour {
 public:
  FingerFilter use;
  float damping = -1.f;

  void Update() override;
  // Asks for the scale to be multiplied by `pinch`.
  virtual void Scale(float pinch);

 protected:
  // Multiplies the local scale by this frame's share.
  virtual void ScaleBy(float factor);

 private:
  float _remaining = 1.f;
};

class TwistRotate : public Behaviour {
 public:
  enum class Space { World = 0, Self = 1 };
  FingerFilter use;
  float damping = -1.f;
  Vector3 axis{0, 1, 0};
  Space space = Space::World;

  void Update() override;
  // Asks for a turn of `degrees` about the axis.
  virtual void Rotate(float degrees);

 protected:
  virtual void RotateBy(float degrees);

 private:
  float _remaining = 0.f;
};

}  // namespace engine::touch
