/*
 * Carries out the three tool missions on top of the common mission sequence. MissionStarted
 * launches ScatterRoutine, which places objects by ray casts and fills the shared list of objects
 * still to be treated. Hits then arrive through OnMissionObjectClicked: dirt pops at once, wounds
 * shrink while the pointer is held on them, and shards are selected and then swiped out. Each
 * treated object leaves the list, and when it is empty the controller is told that the mission is
 * complete. Later steps, such as hints and the return of the tool, run as tweens bound to an
 * owner, so killing the owner's tweens cancels them.
 */
#include "games/nurturing/mission_basic.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/option_windows.h"
#include "platform/device/screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/render/camera_projection.h"
#include "platform/tween/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using engine::Vector3;
using ui::UI;
using ui::WindowLayers;

namespace {
bool PointerDownThisFrame() {
  for (const auto& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) return true;
  // The mouse counts only when there is no touch, so a mouse press is ignored while a finger rests
  // on the screen.
  return engine::Input::touchCount() == 0 && engine::Input::GetMouseButtonDown(0);
}
bool PointerUpThisFrame() {
  for (const auto& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) return true;
  return engine::Input::GetMouseButtonUp(0);
}
// A call after `seconds` bound to `owner`: cancelled with the owner's tweens.
void After(engine::Object* owner, float seconds, std::function<void()> call) {
  engine::Tween::Value(0, 1, 0, {})->For(owner).Delayed(seconds).WhenDone(std::move(call));
}
}  // namespace

// ---- the common part ----

VertexPtr MissionBasic::_vertexData() {
  if (!_vertexChosen) {
    // Set before the search, so a failed request is not repeated: the mission then keeps a null
    // vertex and Init returns false.
    _vertexChosen = true;
    if (auto* selector = engine::GameObject::FindObjectOfType<VerticesSelector>(true))
      _selectedVertex = selector->RequestNewVertexForMission();
  }
  return _selectedVertex;
}

// Without a BasicWindow the answer is false, which Update in the base treats as a wrong option.
bool MissionBasic::IsOptionCorrect() {
  auto* window = _windowInstance.get();
  return window && window->_tool() == _type;
}

void MissionBasic::MissionStarted() {
  _active = true;
  _windowInstance = dynamic_cast<BasicWindow*>(_windowInstanceBase.get());
  // The call is virtual: a disinfecting mission runs its own version, which wraps the common one.
  StartCoroutine(ScatterRoutine());
}

engine::Routine MissionBasic::ScatterRoutine() {
  co_await engine::WaitForEndOfFrame();
  // The upper bound of an integer range is exclusive, hence the + 1: limits of 2 and 3 give
  // Range(2, 4), so 2 or 3 objects.
  int n = engine::Random::Range(static_cast<int>(_minMaxObjectsCount.Min), static_cast<int>(_minMaxObjectsCount.Max) + 1);
  // Only forgets the references and destroys nothing; objects of an earlier attempt must already
  // be gone, which EndMissionRoutine sees to after a failure.
  _objects.clear();
  engine::Transform* cameraTransform = _camera ? _camera->transform() : nullptr;
  // Where the placed objects met the body: dirt and wounds stay in front of the camera and
  // only shards move onto the body, so spacing is measured between these points.
  std::vector<Vector3> placedAt;
  // The limit covers the whole scatter, not each object, so a cramped spot may end with fewer than
  // n objects, or with none.
  for (int tries = 0; tries < MAX_TRIES && static_cast<int>(_objects.size()) < n; ++tries) {
    Vector3 local{engine::Random::Range(-0.12f, 0.26f), engine::Random::Range(-0.16f, 0.11f), _zCameraOffset};
    engine::GameObject* o =
        engine::GameObject::Instantiate(_missionObjectPrefab.name, _missionObjectPrefab.build, transform());
    auto* object = o ? o->GetComponent<MissionObject>() : nullptr;
    if (!object) {
      if (o) engine::Object::DestroyImmediate(o);
      // A template that yields no MissionObject would fail in the same way on each further try, so
      // the loop ends here.
      break;
    }
    object->Init(local, cameraTransform);
    engine::RaycastHit hit;
    // The object faces the camera, so its backward direction leads to the body. A miss within
    // _rayCastDistance means there is no skin behind this place.
    if (!engine::Physics::Raycast(object->transform()->position(), -object->transform()->forward(), hit,
                                  _rayCastDistance, _dinoColliderLayerMask)) {
      engine::Object::DestroyImmediate(o);
      continue;
    }
    // With a minimum of 0.1, a hit 0.08 from an earlier one is rejected and one at 0.12 is kept.
    bool crowded = std::any_of(placedAt.begin(), placedAt.end(),
                               [&](Vector3 placed) { return Vector3::Distance(placed, hit.point) < _minDistance; });
    if (crowded) {
      engine::Object::DestroyImmediate(o);
      continue;
    }
    _objects.emplace_back(object);
    placedAt.push_back(hit.point);
    o->SetActive(true);
    object->ReceiveHitPointPosition(hit.point);
  }
  if (auto* window = _windowInstance.get())
    if (auto* cta = window->GetComponent<CallToActionNurturing>()) {
      engine::Ref<MissionBasic> self(this);
      // Chooses from the list as it stands at the time of the call, so objects already treated are
      // not offered; gives null once none are left or the mission is gone.
      cta->SetMissionObjects([self]() -> MissionObject* {
        auto* s = self.get();
        if (!s || s->_objects.empty()) return nullptr;
        return s->_objects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(s->_objects.size())))].get();
      });
    }
  _objectsCount = static_cast<int>(_objects.size());
  // With nothing placed, no later hit could empty the list, so completion is reported at once
  // instead of leaving the mission open.
  if (_objectsCount == 0) {
    engine::Debug::Log(NO_SPAWNING_POINT);
    if (auto* controller = _controllerRef.get()) controller->Complete();
  }
}

// The base judges the hold, while this adds the sound, which begins on the press and ends on
// release. The sound follows the tool in hand, not the type of the mission.
void MissionBasic::Update() {
  MissionBase::Update();
  if (!_active) return;
  if (!GameManager::IsPaused() && PointerDownThisFrame() && _windowInstance && _windowInstance->_selectedAnOption()) {
    MissionBasic::Type tool = _windowInstance->_tool();
    if (tool == Type::Disinfect) Audio::PlaySound(DESINFECT);
    if (tool == Type::Clean) Audio::PlaySound(CLEAN);
  }
  if (PointerUpThisFrame()) StopAudio();
}

void MissionBasic::StopAudio() {
  Audio::StopSound(DESINFECT);
  Audio::StopSound(CLEAN);
}

void MissionBasic::DestroyObjects() {
  for (auto& object : _objects)
    if (auto* o = object.get()) engine::Object::Destroy(o->gameObject());
  _objects.clear();
}

// On success the base routine destroys this mission, and the scattered objects go with it as its
// children. The reference is therefore tested after the wait, and objects are destroyed here only
// after a failure.
engine::Routine MissionBasic::EndMissionRoutine(bool success) {
  StopAudio();
  engine::Ref<MissionBasic> self(this);
  auto base = MissionBase::EndMissionRoutine(success);
  co_await base;
  if (!success)
    if (auto* s = self.get()) s->DestroyObjects();
}

// ---- cleaning ----

void BubbleSystem::Init(engine::Transform* cameraTransform) {
  // Leaves its parent but keeps its place in the world, so that it stays visible when the dirt is
  // deactivated.
  transform()->SetParent(nullptr, true);
  gameObject()->SetActive(true);
  if (auto* splash = _waterSplashTransform.get(); splash && cameraTransform) splash->LookAt(cameraTransform->position());
}

void ToClean::OnClicked() {
  // Must come before the deactivation below, which would also hide bubbles that are still a child
  // of the dirt.
  if (auto* bubbles = _bubbles.get()) bubbles->Init(_cameraTransform.get());
  gameObject()->SetActive(false);
}

// The dirt itself stays in front of the camera; only its bubbles move to the point on the body.
void ToClean::ReceiveHitPointPosition(Vector3 p) {
  if (auto* bubbles = _bubbles.get()) bubbles->transform()->SetPosition(p);
}

void MissionClean::OnMissionObjectClicked(const engine::RaycastHit& hit) {
  auto* dirt = hit.collider ? hit.collider->GetComponent<ToClean>() : nullptr;
  if (dirt) {
    // The same pass drops references to objects that no longer exist, which would otherwise keep
    // the list from becoming empty.
    std::erase_if(_objects, [dirt](const engine::Ref<MissionObject>& o) { return !o || o.get() == dirt; });
    dirt->OnClicked();
  }
  if (_objects.empty())
    if (auto* controller = _controllerRef.get()) controller->Complete();
}

void MissionClean::MissionEnded() {
  DestroyObjects();
  Audio::StopSound(CLEAN);
}

// ---- disinfecting ----

void WoundToDisinfect::Awake() {
  // Kept as the fixed base for shrinking; scaling the current size on each hit would compound the
  // loss.
  if (auto* projector = _projector.get()) _startingWidth = projector->size().y;
  if (auto* effect = _onDisinfectedEffect.get()) effect->gameObject()->SetActive(false);
}

// Called once per frame of contact, so progress measures held time. With a duration of 2 and a
// completion size of 0.1, the wound closes at a progress of about 0.9, after some 1.8 seconds of
// contact, in one go or in several. The fade factor is then about 0.55.
void WoundToDisinfect::ReceiveHit() {
  if (_completed) return;
  auto* projector = _projector.get();
  _progress += engine::Time::deltaTime() / _duration;
  if (!projector) return;
  projector->SetFadeFactor(1.f - 0.5f * _progress);
  Vector3 size = projector->size();
  projector->SetSize({size.x, _startingWidth * (1.f - _progress), 1.f});
  if (projector->size().y > _startingWidth * _sizePercentageForCompletion) return;
  _completed = true;
  projector->SetEnabled(false);
  // Without its collider the healed wound no longer catches the pointer's ray.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* effect = _onDisinfectedEffect.get()) effect->gameObject()->SetActive(true);
  Audio::PlaySound(_woundHeal);
  if (auto* mission = _disinfectMission.get()) mission->WoundDisinfected(this);
}

void WoundToDisinfect::ReceiveHitPointPosition(Vector3 p) {
  if (auto* effect = _onDisinfectedEffect.get()) effect->SetPosition(p);
}

void ProjectorTexturePickerAndFader::Start() {
  auto* projector = GetComponent<engine::render::DecalProjector>();
  if (!projector) return;
  if (!_projectorMaterials.empty())
    projector->SetMaterial(
        _projectorMaterials[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_projectorMaterials.size())))]);
  Vector3 e = transform()->localEulerAngles();
  // The integer range excludes 360, so the turn is a whole number of degrees from 0 to 359.
  transform()->SetLocalEulerAngles({e.x, e.y, static_cast<float>(engine::Random::Range(0, 360))});
  StartCoroutine(FadeIn(engine::Random::Range(_duration.x, _duration.y)));
}

// The projector is fetched through its reference after each wait, since it may be destroyed
// between frames; the routine then simply ends.
engine::Routine ProjectorTexturePickerAndFader::FadeIn(float duration) {
  engine::Ref<engine::render::DecalProjector> projector(GetComponent<engine::render::DecalProjector>());
  float t = 0;
  if (auto* p = projector.get()) p->SetFadeFactor(0);
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    auto* p = projector.get();
    if (!p) co_return;
    // A wound being healed is not faded back in.
    if (p->fadeFactor() < t / duration) p->SetFadeFactor(t / duration);
  }
  if (auto* p = projector.get(); p && p->fadeFactor() < 1.f) p->SetFadeFactor(1.f);
}

engine::Routine Disinfect::ScatterRoutine() {
  auto base = MissionBasic::ScatterRoutine();
  co_await base;
  // Wounds learn their mission only after the scatter is finished. Without this link a healed
  // wound could not report itself and the list would never empty.
  for (auto& object : _objects)
    if (auto* wound = dynamic_cast<WoundToDisinfect*>(object.get())) wound->ReceiveDisinfectMission(this);
}

// The search includes parents, so the collider may sit on a child of the wound.
void Disinfect::OnMissionObjectClicked(const engine::RaycastHit& hit) {
  auto* wound = hit.collider ? hit.collider->GetComponentInParent<WoundToDisinfect>() : nullptr;
  if (wound) wound->ReceiveHit();
}

void Disinfect::WoundDisinfected(WoundToDisinfect* wound) {
  std::erase_if(_objects, [wound](const engine::Ref<MissionObject>& o) { return !o || o.get() == wound; });
  if (!_objects.empty()) return;
  Audio::StopSound(DESINFECT);
  if (auto* controller = _controllerRef.get()) controller->Complete();
}

// ---- shards ----

void RemoveShard::Awake() { _animator = GetComponentInChildren<engine::ui::Animator>(true); }

void RemoveShard::ReceiveHitPointPosition(Vector3 p) { transform()->SetPosition(p); }

void RemoveShard::Select() {
  if (auto* animator = _animator.get()) animator->SetTrigger(SelectTrigger);
  engine::Ref<RemoveShard> self(this);
  // Bound to the shard, so Deselect and Remove cancel a hint that has not appeared yet by killing
  // the shard's tweens.
  After(this, _delayBeforeCallToAction, [self] {
    if (auto* s = self.get())
      if (auto* holder = s->_callToActionHolder.get()) holder->SetActive(true);
  });
}

void RemoveShard::Deselect() {
  if (auto* animator = _animator.get()) animator->SetTrigger(DeselectTrigger);
  engine::Tween::Kill(this);
  if (auto* holder = _callToActionHolder.get()) holder->SetActive(false);
}

void RemoveShard::Remove() {
  engine::Tween::Kill(this);
  if (auto* holder = _callToActionHolder.get()) holder->SetActive(false);
  if (auto* animator = _animator.get()) animator->SetTrigger(RemoveTrigger);
}

void RemoveShard::PlayShard() { Audio::PlaySound(SHARD); }

void RemoveShard::OnComplete() {
  Audio::StopSound(SHARD);
  Audio::PlaySound(DROP_SHARD);
  // Found through the parents because the shard was created as a child of the mission. The call
  // clears the current selection.
  if (auto* controller = GetComponentInParent<ShardController>(true)) controller->OnComplete();
}

void ShardController::StartMission() { MissionBase::StartMission(); }

void ShardController::MissionStarted() {
  MissionBasic::MissionStarted();
  _basicWindow = engine::GameObject::FindObjectOfType<BasicWindow>(true);
  if (auto* window = _basicWindow.get()) {
    engine::Ref<ShardController> self(this);
    // Choosing a tool in the window drops the selected shard, so another can be picked.
    window->_OnToolSelected().AddScoped(this, [self] {
      if (auto* s = self.get()) s->HandleToolSelected();
    });
  }
}

void ShardController::OnDestroy() { MissionBasic::OnDestroy(); }

void ShardController::OnMissionObjectClicked(const engine::RaycastHit& hit) {
  auto* shard = hit.collider ? hit.collider->GetComponentInParent<RemoveShard>() : nullptr;
  // A held finger keeps hitting the shard it selected, so repeated hits on it are ignored.
  if (!shard || shard == _currentlySelectedShard.get()) return;
  // A shard already pulled out has left the list, so it cannot be selected again even if its
  // object still exists.
  bool listed = std::any_of(_objects.begin(), _objects.end(),
                            [shard](const engine::Ref<MissionObject>& o) { return o.get() == shard; });
  if (listed) SelectShard(shard);
}

void ShardController::SelectShard(RemoveShard* newlySelectedShard) {
  // One shard at a time: a new one is refused until the selection has been cleared.
  if (_currentlySelectedShard) return;
  _currentlySelectedShard = newlySelectedShard;
  if (auto* window = _basicWindow.get()) window->ToggleShardFollowMouse(false);
  newlySelectedShard->Select();
  _selectedThisFrame = true;
}

// The base runs first, so a shard selected in this frame already gets its swipe start below. The
// swipe is measured only while the finger's ray is on the shard; off it, the start point is kept.
void ShardController::Update() {
  MissionBasic::Update();
  auto* shard = _currentlySelectedShard.get();
  auto* camera = engine::Camera::main();
  if (GameManager::IsPaused() || !shard || engine::Input::touchCount() == 0 || !camera) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  engine::render::Ray ray = engine::render::ScreenPointToRay(*camera, touch.position);
  if (!RayReaches(ray, shard)) return;
  // At least 1, so that a screen size of 0 cannot cause a division by zero.
  float w = static_cast<float>(std::max(1, engine::device::Screen::width()));
  float h = static_cast<float>(std::max(1, engine::device::Screen::height()));
  engine::Vector2 viewport{touch.position.x / w, touch.position.y / h};
  if (_selectedThisFrame) {
    _selectedThisFrame = false;
    _swipeGoal = viewport;
  }
  if (touch.phase == engine::TouchPhase::Began) {
    _swipeGoal = viewport;
  } else if (touch.phase == engine::TouchPhase::Moved) {
    // Distances are fractions of the screen. At 0.1 on a 1000 by 2000 screen, the finger must
    // travel more than 100 pixels across or 200 down.
    if (engine::Vector2::Distance(_swipeGoal, viewport) > _validGoalSwipeDistanceOffset) {
      // The order matters: removal reads the selection and DeselectShard clears it, so the other
      // way round nothing would be removed.
      RemoveCurrentShard();
      DeselectShard();
    }
  }
}

bool ShardController::RayReaches(const engine::render::Ray& ray, const RemoveShard* shard) const {
  // Shards sit closer together than their colliders are wide, so a neighbour may come first
  // along the ray: the finger is still on the selected one while the ray meets it before it
  // meets the body.
  for (const auto& hit : engine::Physics::RaycastAll(ray.origin, ray.direction, 100.f, _mask)) {
    auto* hitShard = hit.collider ? hit.collider->GetComponentInParent<RemoveShard>() : nullptr;
    if (hitShard == shard) return true;
    if (!hitShard) return false;
  }
  return false;
}

void ShardController::RemoveCurrentShard() {
  auto* shard = _currentlySelectedShard.get();
  if (!shard) return;
  shard->Remove();
  std::erase_if(_objects, [shard](const engine::Ref<MissionObject>& o) { return !o || o.get() == shard; });
  engine::Ref<ShardController> self(this);
  // Bound to the mission and not to the shard, so the Deselect that follows, which kills the
  // shard's tweens, does not cancel it.
  After(this, _removeAnimationLength, [self] {
    if (auto* s = self.get())
      if (auto* window = s->_basicWindow.get()) window->ToggleShardFollowMouse(true);
  });
  if (_objects.empty()) StartCoroutine(AllShardsRemoved());
}

void ShardController::DeselectShard() {
  auto* shard = _currentlySelectedShard.get();
  if (!shard) return;
  shard->Deselect();
  // Clears the selection at once, without waiting for an animation event.
  OnComplete();
}

// Leaves time for the last shard's animation before completion is reported, and holds the report
// back while the game is paused.
engine::Routine ShardController::AllShardsRemoved() {
  UI::CloseInstant(WindowLayers::Middleground);
  co_await engine::WaitForSeconds(_lastShardsDelay);
  while (GameManager::IsPaused()) co_await engine::NextFrame();
  if (auto* controller = _controllerRef.get()) controller->Complete();
}

// ---- dressing ----

void ShardSpritePicker::Awake() {
  auto* renderer = GetComponent<engine::sprites::SpriteRenderer>();
  // An empty list leaves the renderer's own sprite in place.
  if (renderer && !_shardSprites.empty())
    renderer->sprite = _shardSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_shardSprites.size())))];
}

void RandomZRotation::Awake() {
  Vector3 e = transform()->localEulerAngles();
  // Only z is replaced; the tilt about x and y stays as the template set it.
  transform()->SetLocalEulerAngles({e.x, e.y, engine::Random::Range(_rotationMinMax.Min, _rotationMinMax.Max)});
}

}  // namespace ca::zepho::nurturing
