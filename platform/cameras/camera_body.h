#pragma once
// Bodies and extensions of a virtual camera, each a component on the camera's object:
//   Transposer    keeps the object at its follow target plus a follow offset, moving toward
//                 it with a per-second damping (0: at once). A target warped by the game (a
//                 floating origin) is announced so the camera jumps with it, not lerps.
//   CameraOffset  a local offset added on top of the body's placement (read by the brain's
//                 users; it moves nothing itself).
//   Lens          the camera's field of view in degrees.
//   FollowZoom    the width of the scene around the look-at target that the lens keeps in
//                 view (state: the brain's users read it).
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::cameras {

class Transposer : public Behaviour {
 public:
  Vector3 followOffset{0, 2, -6};
  float damping = 0.f;
  Transform* follow() const { return _follow.get(); }
  void SetFollow(Transform* t) { _follow = t; }

  // The follow target moved by `delta` without the camera chasing it.
  void OnTargetObjectWarped(Vector3 delta);
  void LateUpdate() override;

 private:
  Ref<Transform> _follow;
  bool _placed = false;
};

class CameraOffset : public Behaviour {
 public:
  Vector3 offset{0, 0, 0};
};

class Lens : public Behaviour {
 public:
  float fieldOfView = 60.f;
};

class FollowZoom : public Behaviour {
 public:
  float width = 2.f;
};

}  // namespace engine::cameras
