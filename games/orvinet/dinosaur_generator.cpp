/*
 * Puts the holder at the trail's end at once and fills it with the dinosaur's model when the
 * asynchronous load completes. SpawnDinosaur takes the end and the look target from the
 * PathGenerator on the same object, and the load's callback passes the target on to OnModelLoaded,
 * which finishes the placing. OnDestroy gives back the model and the load handle.
 */
#include "games/orvinet/dinosaur_generator.h"

#include "games/orvinet/obstacle_remover.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/trail_end.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_prefab_lab.h"

namespace ca::zepho::orvinet {

using engine::GameObject;
using engine::Vector3;

void DinosaurGenerator::SpawnDinosaur(const engine::content::AssetReference& dinoPlaceholder) {
  auto* paths = GetComponent<PathGenerator>();
  if (!paths || (!_endTrailDinosaurPrefab.build && !_endTrailDinosaurHolder)) {
    engine::Debug::LogError("DinosaurGenerator: no trail or no holder template; the trail has no end dinosaur");
    return;
  }
  auto [end, look] = paths->GetMainPathEndPointAndLookTarget();
  GameObject* holder = _endTrailDinosaurHolder.get();
  if (!holder) {
    holder = GameObject::Instantiate(_endTrailDinosaurPrefab.name, _endTrailDinosaurPrefab.build, transform());
    _endTrailDinosaurHolder = holder;
  }
  holder->transform()->SetPosition(end);
  holder->transform()->SetRotation(engine::Quaternion::identity());
  holder->SetActive(true);
  // Without a valid key the holder stays in place and active, just without a model.
  if (!dinoPlaceholder.RuntimeKeyIsValid()) return;
  _handle = dinoPlaceholder.InstantiateAsync(holder->transform());
  // The load can finish after this component is gone, so the callback keeps a Ref and checks it
  // instead of capturing this.
  engine::Ref<DinosaurGenerator> self(this);
  _handle.OnCompleted([self, look = look](engine::content::AsyncOperationHandle<GameObject*> h) {
    auto* me = self.get();
    GameObject* model = h.Status() == engine::content::AsyncOperationStatus::Succeeded ? h.Result() : nullptr;
    if (!me) return;
    if (!model) {
      engine::Debug::LogError("DinosaurGenerator: the dinosaur's model could not be made");
      return;
    }
    me->OnModelLoaded(model, look);
  });
}

void DinosaurGenerator::OnModelLoaded(GameObject* model, Vector3 look) {
  GameObject* holder = _endTrailDinosaurHolder.get();
  if (!holder) return;
  _instantiatedDinosaur = model;
  // The dinosaur stays silent until GameEndHandler unmutes it at the end of the trail.
  if (auto* sounds = model->GetComponentInChildren<DinosaurAudioEvents>(true)) sounds->_mute = true;
  model->transform()->SetLocalScale(Vector3::one() * _vehicleGameDinoScale);
  Vector3 at = holder->transform()->position();
  engine::RaycastHit hit;
  // The ray starts 10 above the trail's end and is 100 long, so it finds ground down to 90 below
  // that point; on a miss the holder keeps its height.
  if (engine::Physics::Raycast(at + Vector3::up() * 10, Vector3::down(), hit, 100, _groundLayerMask)) {
    at.y = hit.point.y;
    holder->transform()->SetPosition(at);
  }
  // The target is taken at the holder's own height, so the dinosaur turns without tilting.
  holder->transform()->LookAt({look.x, at.y, look.z});
  auto* manager = GameManager::Instance();
  if (manager && manager->_isUnderwater)
    if (auto* capsule = holder->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(_waterEndingColliderRadius);
  if (auto* prefab = model->GetComponent<DinosaurPrefabOrvinet>()) prefab->RemoveGear();
  float radius = 1;
  if (auto* capsule = model->GetComponentInChildren<engine::CapsuleCollider>(true)) radius = capsule->radius();
  if (auto* remover = GetComponentInParent<ObstacleRemover>()) remover->RemoveObstacle(model->transform(), radius);
}

void DinosaurGenerator::OnDestroy() {
  if (_handle.IsValid()) {
    // The model is released before the handle it came from; if the load has not delivered one,
    // only the handle is released.
    if (auto* model = _instantiatedDinosaur.get()) engine::content::Addressables::ReleaseInstance(model);
    _handle.Release();
  }
}

}  // namespace ca::zepho::orvinet
