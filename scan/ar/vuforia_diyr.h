#pragma once
// The AR photo mode: the selected dinosaur on the real floor, between its toy's size and
// its real size, moved by one finger, scaled by a pinch and turned by a twist (or by the
// photo window's two sliders), with its shadow on the floor and, for dinosaurs the user
// owns, the photo button.
//
// Life: set-up -> ready (a tap on a plane) -> placed: the model is revealed from its feet
// up and stays editable until the scene is left.
#include "core/catalogue/asset_link.h"
#include "core/catalogue/filters.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/touch/gesture_components.h"
#include "platform/ui/slider.h"
#include "scan/ar/screenshot.h"
#include "scan/ar/vuforia_scene.h"

// The shadow catcher under the model; the shadow distance follows how far the model is
// moved from where it was placed.
class ShadowPlane : public engine::Behaviour {
 public:
  static constexpr float UnderwaterShadowPlaneHeightMultiplier = 1.33f;
  float _shadowRefreshRate = 1.f;

  void Set(engine::Transform* dino, float underWaterDinoHeight, bool isUnderwater);
  void StartRoutine(engine::Vector3 startPos);
  engine::Routine ShadowRoutine(engine::Vector3 startPos);

 private:
  engine::Ref<engine::Transform> _dinoTransform;
};

// On the model's holder: arms the three manipulators once the model is placed.
class TouchController : public engine::Behaviour {
 public:
  void Init(float posY);
};

namespace ca::zepho::diyr {

class ScaleSlider;
class RotationSlider;

// One finger slides the model on the floor: its height stays the floor's.
class DragTranslate : public engine::touch::DragTranslate {
 public:
  void Init(float posY);
  void Update() override;
  void Translate(engine::Vector2 screenDelta) override;
  bool _IsInit() const { return _isInit; }

 protected:
  void MoveBy(engine::Vector3 step) override;

 private:
  bool _transformIsUI = false;
  bool _isInit = false;
  float _posFloorY = 0.f;
  engine::Ref<engine::Transform> _transform;
};

// A pinch scales the model between its toy's size and its real size (1).
class PinchScale : public engine::touch::PinchScale {
 public:
  static constexpr float MAX_SCALE = 1.f;
  // How strongly the pinch acts (its power).
  float sensitivity = 1.f;
  void Init();
  void Update() override;
  float _MinScale() const { return _minScale; }

 private:
  float _minScale = 0.1f;
  bool _transformIsUI = false;
  bool _isInit = false;
  engine::Ref<ScaleSlider> _scaleSlider;
  engine::Ref<engine::Transform> _transform;
};

// A twist turns the model about the vertical; the rotation slider follows.
class TouchRotate : public engine::touch::TwistRotate {
 public:
  void Init();
  void Update() override;

 protected:
  void RotateBy(float degrees) override;

 private:
  engine::Ref<RotationSlider> _rotationSlider;
  engine::Ref<engine::Transform> _transform;
  bool _isInit = false;
};

// A slider of the photo window acting on the model's holder; hidden until the model is
// placed.
class DIYRSlider : public engine::Behaviour {
 public:
  void Awake() override;
  virtual void Init(engine::Transform* dino);
  virtual void OnValueChange(float value) = 0;
  engine::ui::Slider* _Slider() const { return _slider.get(); }

 protected:
  engine::Ref<engine::Transform> _transformDino;
  engine::Ref<engine::ui::Slider> _slider;
};

class RotationSlider : public DIYRSlider {
 public:
  void OnValueChange(float value) override;
  void SetSliderRotation(float value);
};

class ScaleSlider : public DIYRSlider {
 public:
  engine::Ref<engine::GameObject> _RealSizeGameObject;
  engine::Ref<engine::GameObject> _ToySizeGameObject;

  void Init(engine::Transform* dino) override;
  void OnValueChange(float value) override;
  void ShowText(float scaleValue);
  void SetSliderScale(float value);
};

class VuforiaDIYR : public VuforiaScene {
 public:
  static constexpr const char* REVEAL = "Action";
  static constexpr const char* DINO_APPEARS = "DinoAppears";

  float _underwaterDinosaurHeight = 1.5f;
  engine::Ref<ShadowPlane> _shadowPlane;
  AssetLink<Paddock> _underwaterPaddock;
  engine::Ref<engine::Transform> _dinoHolder;
  engine::Ref<ScreenShotController> _screenShotController;

  engine::Routine SetupScene() override;
  void OnGroundFound() override;
  // A photo's permission dialog or capture takes the focus away and gives it back: that
  // does not leave the scene.
  void OnApplicationFocus(bool focused) override;
  bool _IsUnderwater() const { return _underwater; }

 private:
  bool _underwater = false;
};

}  // namespace ca::zepho::diyr
