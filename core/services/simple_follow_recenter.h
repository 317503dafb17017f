#pragma once
// A virtual-camera extension that swings the camera round behind its follow target when
// asked to (Recenter), damped over RecenterTime seconds, and clears the request once the
// camera is behind the target.
//
// The camera system calls PostPipelineStageCallback after each stage of the camera's
// pipeline; only the body stage (the first, which places the camera) is acted on.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

// The stages of a virtual camera's pipeline, in order.
enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

// The part of a virtual camera's state an extension reads and moves.
struct CameraState {
  engine::Vector3 RawPosition{0, 0, 0};
  engine::Vector3 ReferenceUp{0, 1, 0};
};

// The camera system's standard damping.
struct CameraDamping {
  // The part of `initial` to apply in a step of `deltaTime`, so that 99 % of it has been
  // applied after `dampTime`. No damping time applies all of it; no time step applies none.
  static float Damp(float initial, float dampTime, float deltaTime);
};

class SimpleFollowRecenter : public engine::Behaviour {
 public:
  static constexpr float ANGLE_THRESHOLD = 0.1f;  // degrees: "behind the target"

  bool Recenter = false;
  float RecenterTime = 2.f;

  void PostPipelineStageCallback(const engine::Transform* followTarget, CameraStage stage, CameraState& state,
                                 float deltaTime);
};

}  // namespace ca::zepho
