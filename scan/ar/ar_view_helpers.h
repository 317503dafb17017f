#pragma once
// Small components of the ground-plane AR scenes: a camera held at a 60 degree field of
// view, billboards that face the main camera, an object that follows the camera picture,
// and the hint hand of the AR windows that swings along an arc.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/camera.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

class ForceFOV : public engine::Behaviour {
 public:
  static constexpr float FIELD_OF_VIEW = 60.f;
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> _camera;
};

class LookAtCamera : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> _cameraTransform;
};

class CameraFollow : public engine::Behaviour {
 public:
  static constexpr const char* VIDEO_BACKGROUND = "VideoBackground";
  // Until the picture exists it is looked for every frame; then its world position, local
  // rotation and local scale are copied every frame.
  void Update() override;
  engine::GameObject* _VideoBackgroundObject() const { return _VideoBackground.get(); }

 private:
  engine::Ref<engine::GameObject> _VideoBackground;
};

class MovingHand : public engine::Behaviour {
 public:
  // UI units from the arc's ends at which the hand turns back.
  static constexpr float OFFSET = 3.f;

  // The reference resolution the hand's size was authored for; replaced by the screen's
  // size when the hand is enabled.
  int RESOLUTION_START_WIDTH = 585;
  int RESOLUTION_START_HEIGHT = 1182;
  // Radians per second of each of the two steps a frame.
  float _rotateSpeed = 2.f;
  float _radius = 0.f;
  float _angle = 0.f;
  bool _isClockwise = false;
  engine::Vector2 _centre{0, 0};

  void Awake() override;
  void OnEnable() override;
  engine::Routine Arc();
  // One frame of the arc (the routine runs it every frame).
  void ArcStep(float deltaTime);

 private:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace ca::zepho
