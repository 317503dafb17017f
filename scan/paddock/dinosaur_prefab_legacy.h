#pragma once
// Models of the older toy generations: revealed by their own animator parameters, and
// filmed by a fixed camera whose placement the model carries. Special cards carry only
// that camera placement.
#include <string>

#include "platform/engine/maths.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

class DinosaurPrefabLegacy : public DinosaurPrefab {
 public:
  static inline const std::string UNLOCKED = "BoolReveal";
  static inline const std::string ACTION = "TriggerReveal";

  // Where and how the fixed camera of a legacy paddock films the model.
  struct CameraData {
    float _fieldOfView = 60.f;                      // degrees
    engine::Vector2 _clippingPlanes{0.3f, 1000.f};  // near, far
    engine::Ref<engine::Transform> _camEndPos;

    void SetFieldOfView(float fieldOfView) { _fieldOfView = fieldOfView; }
    void SetClippingPlanes(engine::Vector2 planes) { _clippingPlanes = planes; }
    void SetCamEndPos(engine::Transform* end) { _camEndPos = end; }
  };

  // The first animator below the model gets "BoolReveal" = unlocked and, when unlocked,
  // the reveal trigger.
  virtual void Init(bool unlocked);

  const CameraData& GetCameraData() const { return _cameraData; }
  CameraData _cameraData;
};

// The models of the legacy cage line: they stand in a breakable cage.
class DinosaurPrefabLegacyQuarnet : public DinosaurPrefabLegacy {
 public:
  void Init(bool unlocked) override;
};

// The models of legacy special cards: a camera placement and nothing to detach.
class LegacySpecialCardPrefab : public DinosaurPrefab {
 public:
  void OnEnable() override {}
  const DinosaurPrefabLegacy::CameraData& GetCameraData() const { return _cameraData; }
  DinosaurPrefabLegacy::CameraData _cameraData;
};

}  // namespace ca::zepho
