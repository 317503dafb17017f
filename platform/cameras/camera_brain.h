#pragma once
// The brain on a real camera: each frame (late update) it finds the live virtual camera
// (virtual_camera.h) and moves its own transform to that camera's pose. When the live
// camera changes it cuts when there was none before or when the default blend lasts 0 s,
// and otherwise blends from the old pose to the new one over the default blend's time
// (eased per its style); a change during a blend starts a new blend from where it is.
#include <cstdint>

#include "platform/cameras/virtual_camera.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine::cameras {

struct CameraBlend {
  enum class Style { Cut = 0, EaseInOut = 1, Linear = 2 };
  Style style = Style::EaseInOut;
  float time = 2.f;
  // The seconds a blend lasts (0 for a cut).
  float BlendTime() const { return style == Style::Cut ? 0.f : time; }
};

class CameraBrain : public Behaviour {
 public:
  CameraBlend defaultBlend;

  VirtualCameraBase* ActiveVirtualCamera() const { return _live.get(); }
  bool IsBlending() const { return _blendDuration > 0.f; }
  // The camera the running blend comes from (none when not blending).
  VirtualCameraBase* BlendingFrom() const { return IsBlending() ? _from.get() : nullptr; }
  // The duration of the running blend (0 when not blending).
  float BlendDuration() const { return _blendDuration; }
  // How many changes of live camera were cuts and how many blends (tests).
  int cutCount() const { return _cuts; }
  int blendCount() const { return _blends; }

  // Raised when a camera becomes live: (new, previous).
  Event<VirtualCameraBase*, VirtualCameraBase*>& onCameraActivated() { return _activated; }

  // The live camera the brain would choose now.
  static VirtualCameraBase* FindLiveCamera();

  void LateUpdate() override;

 private:
  Ref<VirtualCameraBase> _live;
  Ref<VirtualCameraBase> _from;
  Vector3 _fromPosition;
  Quaternion _fromRotation;
  float _blendDuration = 0.f;
  float _blendElapsed = 0.f;
  int _cuts = 0;
  int _blends = 0;
  Event<VirtualCameraBase*, VirtualCameraBase*> _activated;
};

}  // namespace engine::cameras
