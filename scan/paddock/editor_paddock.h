#pragma once
// Authoring only (placed in test scenes): drives the paddock camera around a model without
// the app's flow, to frame a placement by hand.
#include "platform/engine/object.h"

namespace ca::zepho {

class DinosaurPosScene;
class DinosaurPrefabUpdated;
class PaddockCameraUpdated;

class EditorPaddock : public engine::Behaviour {
 public:
  void Start() override;

  const DinosaurPosScene* _pos = nullptr;
  engine::Ref<DinosaurPrefabUpdated> _dinoPrefab;
  engine::Ref<PaddockCameraUpdated> _cam;
};

}  // namespace ca::zepho
