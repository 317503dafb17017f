#pragma once
// The light of the night flare. Once the camera stack holds the flare camera and the
// paddock camera has settled, the light knows the plane it moves on (facing the camera,
// through the model's nearest point); from then on, while it is on, it follows the pointer
// on that plane and flickers between two intensities, a new target about every
// _oscillationSpeed / 10 seconds, each reached linearly over one second.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/geometry.h"
#include "platform/render/lighting.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

class DinosaurPrefab;

class FlareLight : public engine::Behaviour {
 public:
  virtual void Init(float range, DinosaurPrefab* dinoPrefab);
  engine::Routine AddCamToStack(engine::Ref<DinosaurPrefab> dinoPrefab);
  void ActivateLight(bool toggle);
  engine::Routine OcillationFLare(float newIntensity);
  void Update() override;

  bool _lightReady() const { return _ready; }

  float _intensityMinimumValue = 1.f;
  float _intensityMaximumValue = 3.f;
  float _oscillationSpeed = 1.f;
  engine::Ref<engine::render::Light> _light;
  engine::Ref<engine::Camera> _camDino;
  engine::Ref<engine::Camera> _camFlare;
  engine::Ref<engine::Transform> _parent;
  // Pixels above the finger, authored for a screen 1920 pixels high.
  float _yOffset = 0.f;
  engine::render::Plane _flarePlane;
  float _oscillationRandomTimer = 0.f;

 protected:
  void SetReady(bool ready) { _ready = ready; }

 private:
  bool _ready = false;
  // The authored offset, kept so that each initialisation scales it once.
  float _authoredYOffset = 0.f;
  bool _offsetTaken = false;
};

class EmberfallFlareLight : public FlareLight {
 public:
  void Init(float range, DinosaurPrefab* dinoPrefab) override;
};

}  // namespace ca::zepho
