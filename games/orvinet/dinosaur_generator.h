#pragma once
// The escaped dinosaur at the end of the main trail: a holder carrying the trail-end trigger,
// set at the trail's end, and the current dinosaur's model loaded into it, scaled down, set
// on the ground and turned to face back along the trail. The run does not wait for the
// model: until it is in, InstantiatedDinosaur is none.
#include "platform/content/addressables.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class PathGenerator;

class DinosaurGenerator : public engine::Behaviour {
 public:
  // The holder template: its root carries an EndTrailDinosaur and a capsule trigger.
  engine::content::PrefabAsset _endTrailDinosaurPrefab;
  float _vehicleGameDinoScale = 0.3f;
  int _groundLayerMask = 1 << 11;
  // The trigger's reach when the world ends in water.
  float _waterEndingColliderRadius = 8;

  void SpawnDinosaur(const engine::content::AssetReference& dinoPlaceholder);
  void OnDestroy() override;

  // The holder instance. A holder of the scene set here is moved to the trail's end and
  // shown instead of a new one made from the template.
  engine::Ref<engine::GameObject> _endTrailDinosaurHolder;

  engine::GameObject* _InstantiatedDinosaur() const { return _instantiatedDinosaur.get(); }
  engine::GameObject* _EndTrailDinosaurHolder() const { return _endTrailDinosaurHolder.get(); }

 private:
  void OnModelLoaded(engine::GameObject* model, engine::Vector3 look);

  engine::Ref<engine::GameObject> _instantiatedDinosaur;
  engine::content::AsyncOperationHandle<engine::GameObject*> _handle;
};

}  // namespace ca::zepho::orvinet
