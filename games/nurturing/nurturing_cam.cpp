/*
 * Steers the care camera: pinch zoom on the orbit, drag input, the switch between the orbit and
 * mission cameras, and the shake after a wrong tool. NurturingCam::Init copies the dinosaur's
 * camera rigs into the orbit and hands the same rigs to PinchZoom, which does nothing until it has
 * them. FocusMission collects the noise stage of a mission camera, Shake sets the collected
 * stages, and FocusDino drops the live camera's stage and returns to the orbit. Two small
 * behaviours show an object while the pointer is held and pin an interface element to a world
 * position.
 */
#include "games/nurturing/nurturing_cam.h"

#include <cmath>

#include "core/audio/audio.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/mission_base.h"
#include "games/nurturing/missions_controller.h"
#include "platform/cameras/camera_input.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/tween/tween.h"
#include "platform/ui/camera.h"
#include "screens/utilities/primary_pointer.h"

namespace ca::zepho::nurturing {

using engine::Vector3;

// ---- pinch zoom ----

void PinchZoom::Init(const std::vector<CameraRigInfo>& cameraRigs) {
  // The three ranges need three rigs; with fewer, _init stays false and Update leaves the orbit
  // alone.
  if (cameraRigs.size() < 3) return;
  // The rig's own radius is the far limit, so zooming never goes beyond the configured view. For a
  // radius of 10 and a factor of 0.5 the range is 5 to 10.
  _topRadius = {cameraRigs[0]._radius * _zoomFactor, cameraRigs[0]._radius};
  _middleRadius = {cameraRigs[1]._radius * _zoomFactor, cameraRigs[1]._radius};
  _bottomRadius = {cameraRigs[2]._radius * _zoomFactor, cameraRigs[2]._radius};
  _init = true;
}

void PinchZoom::Update() {
  _isActive = false;
  auto* cam = _dinoCam.get();
  if (!_init || !cam) return;
  float scale = engine::touch::Gestures::GetPinchScale(_use.UpdateAndGetFingers());
  // A scale of exactly 1 means no pinch in this frame, so the zoom stays inactive and dragging can
  // turn the camera.
  if (scale == 1.f) return;
  _isActive = true;
  // Spreading the fingers gives a scale above 1 and a smaller radius. With sensitivity 1, a scale
  // of 1.25 takes a radius of 10 to 8, before the clamp to that orbit's own range.
  float k = std::pow(scale, _sensitivity);
  const MinMax* ranges[3] = {&_topRadius, &_middleRadius, &_bottomRadius};
  for (int i = 0; i < 3; ++i)
    cam->orbits[static_cast<size_t>(i)].radius =
        engine::Mathf::Clamp(cam->orbits[static_cast<size_t>(i)].radius / k, ranges[i]->Min, ranges[i]->Max);
}

// ---- the care camera ----

void NurturingCam::Init() {
  _game = GameManager::Instance();
  // The provider may be called after this object is gone; the Ref then yields 0 instead of
  // touching it.
  engine::Ref<NurturingCam> self(this);
  if (engine::Application::isEditor())
    engine::cameras::CameraInput::SetAxisProvider(
        [self](const std::string& axis) {
          auto* s = self.get();
          return s ? s->HandleEditorInputs(axis) : 0.f;
        },
        this);
  else
    engine::cameras::CameraInput::SetAxisProvider(
        [self](const std::string& axis) {
          auto* s = self.get();
          return s ? s->HandleTouchInputs(axis) : 0.f;
        },
        this);

  auto* game = _game.get();
  DinosaurOrvinet* dino = game ? game->_dino : nullptr;
  DinosaurPosScene* placement = dino ? dino->_dinosaurPos.get() : nullptr;
  // Without a placement the list is empty: the orbit keeps its own values, the two mission cameras
  // stay put and the zoom remains off.
  std::vector<CameraRigInfo> rigs = placement ? placement->_cameraRigs : std::vector<CameraRigInfo>{};
  if (auto* orbit = _dinoCam.get())
    for (size_t i = 0; i < rigs.size() && i < orbit->orbits.size(); ++i)
      orbit->orbits[i] = {rigs[i]._height, rigs[i]._radius};
  if (rigs.size() >= 2) {
    // Keeps the camera's x, and takes the height from the first rig but the distance from the
    // second; the habitat camera below uses the second rig for both.
    if (auto* food = _foodCameraTransform.get())
      food->SetPosition({food->position().x, rigs[0]._height, rigs[1]._radius});
    if (auto* habitat = _habitatCameraTransform.get())
      habitat->SetPosition({habitat->position().x, rigs[1]._height, rigs[1]._radius});
  }
  auto* model = game ? game->_dinoPrefab.get() : nullptr;
  engine::Transform* root = model ? model->transform() : nullptr;
  engine::Transform* body = model ? model->_lookAtBody.get() : nullptr;
  engine::Transform* head = model ? model->_lookAtHead.get() : nullptr;
  auto setTarget = [](engine::cameras::TargetGroup* group, size_t index, engine::Transform* t) {
    if (!group) return;
    // Grows the list when the slot is missing; only the target is replaced, so the slot's other
    // settings survive.
    if (group->targets.size() <= index) group->targets.resize(index + 1);
    group->targets[index].target = t;
  };
  setTarget(_groupComposerDino.get(), 0, root);
  setTarget(_groupComposerDino.get(), 1, body);
  setTarget(_groupComposerDino.get(), 2, head);
  setTarget(_groupComposerFood.get(), 0, body);
  setTarget(_groupComposerFood.get(), 1, head);
  // Starts at slot 1, leaving slot 0 of the habitat group as it is.
  setTarget(_groupComposerHabitat.get(), 1, body);
  setTarget(_groupComposerHabitat.get(), 2, head);
  if (auto* zoom = _pinchZoom.get()) zoom->Init(rigs);
}

// Clears by the same owner key that Init passed when registering.
void NurturingCam::OnDestroy() { engine::cameras::CameraInput::ClearAxisProvider(this); }

float NurturingCam::HandleTouchInputs(const std::string& axisName) const {
  auto* zoom = _pinchZoom.get();
  // An active pinch blocks rotation, so two fingers do not zoom and turn at once.
  if (GameManager::IsPaused() || (zoom && zoom->_active()) || engine::Input::touchCount() == 0) return 0;
  engine::Touch touch = engine::Input::GetTouch(0);
  // Sensitivity divides: a movement of 30 with a value of 10 gives 3, so larger values turn more
  // slowly.
  if (axisName == "Mouse X") return touch.deltaPosition.x / _touchSensitivity_x;
  if (axisName == "Mouse Y") return touch.deltaPosition.y / _touchSensitivity_y;
  return 0;
}

float NurturingCam::HandleEditorInputs(const std::string& axisName) const {
  auto* zoom = _pinchZoom.get();
  // In the editor the left control key must be held to turn the camera.
  if (GameManager::IsPaused() || (zoom && zoom->_active()) || !engine::Input::GetKey(engine::KeyCode::LeftControl)) return 0;
  if (axisName != "Mouse X" && axisName != "Mouse Y") return 0;
  return engine::Input::GetAxis(axisName);
}

void NurturingCam::FocusMission(engine::cameras::VirtualCamera* missionCamera) {
  // Zeroes the noise stages collected so far before the next camera takes over.
  Shake(false);
  if (auto* orbit = _dinoCam.get()) orbit->SetEnabled(false);
  if (!missionCamera) return;
  missionCamera->SetEnabled(true);
  // Collected so that Shake() reaches this camera too.
  if (auto* noise = missionCamera->noise()) _noises.emplace_back(noise);
}

void NurturingCam::FocusDino() {
  // Must come before the stage is removed from _noises, since Shake() could no longer reset it
  // afterwards.
  Shake(false);
  auto* brain = _cinemachineBrain.get();
  auto* live = brain ? brain->ActiveVirtualCamera() : nullptr;
  if (live && live != _dinoCam.get()) {
    if (auto* noise = live->GetComponent<engine::cameras::NoiseStage>())
      std::erase_if(_noises, [noise](const engine::Ref<engine::cameras::NoiseStage>& n) { return !n || n.get() == noise; });
    live->SetEnabled(false);
  }
  // A mission camera that is not live yet (the brain chooses at the end of the frame).
  for (auto* camera : engine::GameObject::FindObjectsOfType<engine::cameras::VirtualCamera>())
    if (camera->GetComponentInParent<MissionBase>()) camera->SetEnabled(false);
  auto* orbit = _dinoCam.get();
  if (!orbit) return;
  orbit->SetEnabled(true);
  auto* missions = _missionsController.get();
  // Holds once the regular missions are done and the habitat mission is still to be completed; the
  // orbit then returns to its stored angles.
  if (missions && missions->_completedCount() == missions->_totalToDo()) {
    orbit->xAxis.value = static_cast<float>(_lastPosFreelookCamX);
    orbit->yAxis.value = _lastPosFreelookCamY;
  }
}

void NurturingCam::Shake(bool play) {
  for (auto& n : _noises)
    if (auto* noise = n.get()) {
      noise->amplitudeGain = play ? _amplitude : 0.f;
      noise->frequencyGain = play ? _frequency : 0.f;
    }
}

void NurturingCam::WrongTool() {
  // Cancels the timer of an earlier wrong answer, which would otherwise cut this shake short. With
  // a duration of 1 second and a second mistake at 0.6, the shake ends at 1.6, not at 1.
  engine::Tween::Kill(this);
  Audio::PlaySound(ROAR);
  Shake(true);
  engine::Ref<NurturingCam> self(this);
  engine::Tween::Value(0, 1, 0, {})->For(this).Delayed(_wrongAnswerShakeDuration).WhenDone([self] {
    if (auto* s = self.get()) s->Shake(false);
  });
}

// ---- small interface pieces ----

void ActivateObjectIfMouseDown::Update() {
  if (auto* go = _go.get()) go->SetActive(PrimaryPointer::IsHeld() && !GameManager::IsPaused());
}

void Target::LateUpdate() {
  auto* target = _targetToFollow.get();
  auto* camera = engine::Camera::main();
  if (!_isInit || !target || !camera) return;
  Vector3 p = target->position();
  Vector3 f = camera->transform()->forward();
  Vector3 c = camera->transform()->position();
  // Signed distance from the plane one unit in front of the camera; negative means the target lies
  // nearer than that or behind.
  float d = Vector3::Dot(f, p - (c + f));
  // Moves such a point onto the plane, as a point behind the camera would project to a mirrored
  // screen position. With the camera at the origin looking along z and the target at z = -3, d is
  // -4 and the point moves to z = 1.
  if (d < 0) p = p - f * d;
  Vector3 screen = engine::render::WorldToScreenPoint(*camera, p);
  transform()->SetPosition({screen.x, screen.y, 0});
}

}  // namespace ca::zepho::nurturing
