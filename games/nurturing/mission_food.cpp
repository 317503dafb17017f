/*
 * Chooses the body vertices for the food and habitat missions, judges the option picked in their
 * windows, and passes a click on the mission object to the missions controller. When the habitat
 * mission ends in success, its routine pauses the game, starts the DoorOpener and destroys its own
 * object. DoorOpener stores the starting light values in Awake, drives light, beam and doors from
 * them with tweens, and ends the run from its own coroutine, so it does not depend on the mission
 * that started it.
 */
#include "games/nurturing/mission_food.h"

#include "core/audio/audio.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "games/nurturing/option_windows.h"
#include "games/nurturing/time_controller.h"
#include "platform/tween/tween.h"
#include "platform/ui/animator.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

namespace {
// Null gives an empty string, so callers can compare names without a null check of their own.
std::string NameOf(const engine::Object* o) { return o ? o->name() : std::string(); }
VerticesSelector* Selector() { return engine::GameObject::FindObjectOfType<VerticesSelector>(true); }
DinosaurOrvinet* Dino() {
  auto* game = GameManager::Instance();
  return game ? game->_dino : nullptr;
}
}  // namespace

// ---- food ----

VertexPtr MissionFood::_vertexData() {
  if (!_vertexChosen) {
    // The flag, not the pointer, marks the choice as made, so a null result is kept too.
    // Complete() asks for the vertex again when the mission is done and must get the one chosen
    // first.
    _vertexChosen = true;
    if (auto* selector = Selector()) _selectedVertex = selector->_headVertex();
  }
  return _selectedVertex;
}

void MissionFood::MissionStarted() { _active = true; }

bool MissionFood::IsOptionCorrect() {
  auto* window = dynamic_cast<FoodWindow*>(_windowInstanceBase.get());
  Diet* diet = window ? window->_diet() : nullptr;
  auto* dino = Dino();
  // Diets are matched by name, not by address. A dinosaur without a diet yields an empty name.
  return diet && dino && diet->name() == NameOf(dino->_diet2.get());
}

void MissionFood::OnMissionObjectClicked(const engine::RaycastHit&) {
  Audio::PlaySound(FEED);
  // Complete() acts on the controller's current mission, which a tap in its Update sets, rather
  // than on this object.
  if (auto* controller = _controllerRef.get()) controller->Complete();
}

// ---- habitat ----

VertexPtr MissionHabitat::_vertexData() {
  if (!_vertexChosen) {
    _vertexChosen = true;
    if (auto* selector = Selector()) _selectedVertex = selector->_habitatVertex();
  }
  return _selectedVertex;
}

void MissionHabitat::StartMission() {
  // Set before the base class starts the mission, so the hint is already in force when the base
  // does its work.
  if (auto* freeLook = _freeLookCamera.get()) freeLook->blendHint = engine::cameras::FreeLookCamera::BlendHint::None;
  MissionBase::StartMission();
}

void MissionHabitat::MissionStarted() { _active = true; }

bool MissionHabitat::IsOptionCorrect() {
  auto* window = dynamic_cast<HabitatWindow*>(_windowInstanceBase.get());
  HabitatButton* habitat = window ? window->_paddock() : nullptr;
  auto* dino = Dino();
  if (!habitat || !dino) return false;
  std::string paddock = NameOf(dino->_paddock());
  // A button may stand for several paddocks; one match by name is enough.
  for (const auto& p : habitat->_paddocks)
    if (NameOf(p.get()) == paddock) return true;
  return false;
}

void MissionHabitat::OnMissionObjectClicked(const engine::RaycastHit&) {
  // The regular missions are already counted here. With a total of 5 this call takes the count
  // from 5 to 6, so Complete() neither creates a mission nor adds a second habitat mission.
  if (auto* controller = engine::GameObject::FindObjectOfType<MissionsController>(true)) controller->Complete();
  auto* game = GameManager::Instance();
  auto* model = game ? game->_dinoPrefab.get() : nullptr;
  if (auto* animator = model ? model->GetComponentInChildren<engine::ui::Animator>(true) : nullptr) {
    animator->SetBool(UNLOCKED, true);
    animator->SetTrigger(ROAR);
  }
}

engine::Routine MissionHabitat::EndMissionRoutine(bool success) {
  if (!success) {
    // Failure takes the base class's ending; success skips it and runs the steps below instead.
    auto base = MissionBase::EndMissionRoutine(false);
    co_await base;
    co_return;
  }
  _active = false;
  if (auto* game = GameManager::Instance()) game->SetPause(true);
  UI::Close(WindowLayers::Middleground);
  if (auto* doors = engine::GameObject::FindObjectOfType<DoorOpener>(true)) doors->AnimateDoorsAndSetOutsideEnvironment();
  if (auto* controller = _controllerRef.get()) controller->InMission(false);
  if (auto* hud = dynamic_cast<HUD*>(UI::GetWindow(WindowLayers::HUD))) hud->GameFinish();
  // Comes last because the steps above still use this mission's fields.
  engine::Object::Destroy(gameObject());
}

// ---- the doors ----

void DoorOpener::Awake() {
  if (auto* cam = _habitatCam.get()) _camNoise = cam->noise();
  // The ambient colour and bloom read here are the baseline for UpdateValue, so they must be taken
  // before a tween changes them.
  _startingEnvironmentColor = engine::render::RenderSettings::ambientLight;
  if (auto* beam = _volumetricLightBeam.get()) beam->SetEnabled(false);
  auto* volume = _postProcessVolume.get();
  if (auto* bloom = volume && volume->profile ? volume->profile->TryGet<engine::render::Bloom>() : nullptr)
    _startingbBloomIntensity = bloom->intensity;
  if (auto* outside = _outside.get()) outside->SetActive(false);
}

void DoorOpener::SetOutsideEnvironment() {
  std::string paddock;
  if (auto* dino = dynamic_cast<DinosaurOrvinet*>(DinoSelection::_current())) paddock = NameOf(dino->_paddock());
  // Index 0 is also the fallback: with no matching paddock the first texture is shown.
  size_t index = 0;
  for (size_t i = 0; i < _paddocks.size(); ++i)
    if (NameOf(_paddocks[i].get()) == paddock) {
      index = i;
      break;
    }
  if (auto* outside = _outside.get()) outside->SetActive(true);
  auto* quad = _outsideQuadRenderer.get();
  // Textures pair with _paddocks by position, so both lists must keep the same order. An index
  // past the textures leaves the material as it is.
  if (quad && index < _outsideTextures.size())
    if (auto* material = quad->material()) {
      material->SetTexture("_MainTex", _outsideTextures[index]);
      material->SetTexture(EMISSION_MAP, _outsideTextures[index]);
    }
}

void DoorOpener::UpdateValue(float v) {
  // With _maxEnvironmentIntensity at 1, k runs from 1 at v = 0 to 2 at v = 1, doubling the ambient
  // light. Scaling the stored colour, not the current one, keeps the steps from compounding.
  float k = _maxEnvironmentIntensity * v + 1;
  const engine::Color& s = _startingEnvironmentColor;
  engine::render::RenderSettings::ambientLight = {s.r * k, s.g * k, s.b * k, 1};
  auto* volume = _postProcessVolume.get();
  if (auto* bloom = volume && volume->profile ? volume->profile->TryGet<engine::render::Bloom>() : nullptr)
    bloom->intensity = _startingbBloomIntensity + (_targetBloomIntensity - _startingbBloomIntensity) * v;
}

void DoorOpener::UpdateValuePingPong(float v) {
  if (auto* beam = _volumetricLightBeam.get()) beam->spotAngle = _targetSpotAngle * v;
}

void DoorOpener::AnimateDoorsAndSetOutsideEnvironment() {
  if (auto* quad = _habitatQuadRenderer.get())
    if (auto* material = quad->material()) material->EnableKeyword(EMISSION);
  UI::Close(WindowLayers::Middleground);
  SetOutsideEnvironment();
  if (auto* beam = _volumetricLightBeam.get()) beam->SetEnabled(true);
  if (auto* noise = _camNoise.get()) noise->amplitudeGain = 2, noise->frequencyGain = 1;
  Audio::PlaySound(DOOR_OPEN);

  // Tween callbacks may run after this object is gone, so they go through the Ref and do nothing
  // once it is empty.
  engine::Ref<DoorOpener> self(this);
  if (auto* right = _rightDoorTransform.get()) {
    // The doors' parent stands at the origin: their world x is their local x.
    engine::Tween::LocalMoveX(right, right->position().x - _horizontalDistance, _animationTime)
        ->Eased(engine::Ease::InCubic)
        .WhenDone([self] {
          auto* s = self.get();
          if (!s) return;
          // A tween of zero length with an empty callback serves as a timer. By default the shake
          // ends at 2 + 0.25 = 2.25 seconds.
          engine::Tween::Value(0, 1, 0, {})->For(s).Delayed(s->_delayBeforeStoppingShake).WhenDone([self] {
            if (auto* s2 = self.get())
              if (auto* noise = s2->_camNoise.get()) noise->amplitudeGain = 0, noise->frequencyGain = 0;
          });
        });
  }
  if (auto* left = _lefttDoorTransform.get())
    engine::Tween::LocalMoveX(left, left->position().x + _horizontalDistance, _animationTime)
        ->Eased(engine::Ease::InCubic);
  engine::Tween::Value(0, 1, _animationTime,
                       [self](float v) {
                         if (auto* s = self.get()) s->UpdateValue(v);
                       })
      ->For(this);
  // One pass lasts 2 * 1.2 * 0.5 = 1.2 seconds by default, and the yoyo plays it there and back:
  // the beam opens to 70 degrees and closes again after 2.4 seconds, slightly later than the doors
  // stop.
  engine::Tween::Value(0, 1, _animationTime * 1.2f * 0.5f,
                       [self](float v) {
                         if (auto* s = self.get()) s->UpdateValuePingPong(v);
                       })
      ->For(this)
      .Eased(engine::Ease::InOutCubic)
      .Looped(2, engine::Tween::LoopType::Yoyo);
  StartCoroutine(WinAfterDoors());
}

engine::Routine DoorOpener::WinAfterDoors() {
  // By default 2 + 2 = 4 seconds, counted from the start of the door movement.
  co_await engine::WaitForSeconds(_animationTime + _waitTimeBeforePopupOnceOpened);
  if (auto* game = GameManager::Instance()) game->End(true);
}

}  // namespace ca::zepho::nurturing
