/*
 * Drives the runner's cameras through the rampage. OnDinoPower switches to the dinosaur camera and
 * starts the path player; when the dolly reaches its end, OnPathfinished brings the game camera
 * back with the chase view and starts the chase helper. Turning the power off rewinds the dolly
 * for the next flight. Shakes run beside this: they look up the live virtual camera through the
 * controller and write to its noise stage. The shake and the chase helper both listen to the game
 * manager's pause event.
 */
#include "games/runner/camera_controller.h"

#include <algorithm>

#include "games/runner/game_manager.h"
#include "platform/engine/engine.h"

namespace ca::zepho {

using engine::Time;

// ---- shake ----

void ShakeController::Start() {
  engine::Ref<ShakeController> self(this);
  if (auto* gm = runner::GameManager::_instance()) gm->_onPause.AddScoped(this, [self](bool p) { self->Pause(p); });
}

// Starts a shake or replaces the running one, with the timer set anew. The options are kept so
// that Pause can replay them.
void ShakeController::Shake(const ShakeParams& options) {
  _options = options;
  _hasOptions = true;
  _isShaking = true;
  _timer = options.duration;
  auto* controller = runner::CameraController::Instance();
  auto* brain = controller ? controller->LiveBrain() : nullptr;
  engine::cameras::VirtualCameraBase* live = brain ? brain->ActiveVirtualCamera() : nullptr;
  // With no controller, or no active camera object holding a brain, the search falls back to
  // whichever camera is live.
  if (!live) live = engine::cameras::CameraBrain::FindLiveCamera();
  if (!live) return;
  auto* noise = live->GetComponent<engine::cameras::NoiseStage>();
  if (!noise) noise = live->gameObject()->AddComponent<engine::cameras::NoiseStage>();
  _channel = noise;
  noise->profile = _noiseSettings;
  // Frequency alone decides for both gains: {1, 0, 5} runs at the base amplitude, and the 5 is not
  // used.
  bool own = options.frequency != 0.f;
  noise->frequencyGain = own ? options.frequency : _baseNoiseParams.frequency;
  noise->amplitudeGain = own ? options.amplitude : _baseNoiseParams.amplitude;
}

void ShakeController::Update() {
  // A negative timer means idle, so StopShake is called in the frame that crosses zero and not in
  // those after it.
  if (_timer < 0) return;
  _timer -= Time::deltaTime();
  if (_timer < 0 && _isShaking) StopShake();
}

void ShakeController::StopShake() {
  auto* c = _channel.get();
  if (!c) return;
  _isShaking = false;
  c->frequencyGain = 0;
  c->amplitudeGain = 0;
  _hasOptions = false;
}

void ShakeController::PauseShake() {
  if (auto* c = _channel.get()) {
    c->frequencyGain = 0;
    c->amplitudeGain = 0;
  }
}

void ShakeController::Pause(bool pause) {
  // Options are dropped when a shake stops, so unpausing does not bring back one that has ended.
  // Resuming a kept one goes through Shake and gives it its full duration again.
  if (!_hasOptions) return;
  if (pause) {
    PauseShake();
  } else {
    Shake(_options);
  }
}

// ---- limits ----

void CameraLimits::Start() {
  engine::Vector3 s = transform()->localScale();
  // The limit is a half width: 3 gives an x scale of 6, reaching 3 to each side of a unit-wide
  // object.
  transform()->SetLocalScale({_limit * 2, s.y, s.z});
  if (auto* cam = _playerCam.get()) _baseX = cam->position().x;
}

void CameraLimits::Update() {
  if (auto* cam = _playerCam.get()) transform()->SetPosition({_baseX, cam->position().y, cam->position().z});
}

}  // namespace ca::zepho

namespace ca::zepho::runner {

using engine::Time;

// ---- path player ----

void PathPlayer::Start() { _dolly = GetComponent<engine::cameras::TrackedDolly>(); }

// Does not move the dolly. After a finished flight ResetValues must run first, or the next Update
// finds the position at 1 and completes at once.
void PathPlayer::Play(float duration, std::function<void()> onCompleted) {
  if (!_dolly) _dolly = GetComponent<engine::cameras::TrackedDolly>();
  _duration = duration;
  _onCompleted = std::move(onCompleted);
  _startTime = Time::time();
  _isMoving = true;
  _eventIndex = 0;
}

void PathPlayer::ResetValues() {
  if (auto* d = _dolly.get()) d->SetPathPosition(0);
}

void PathPlayer::Update() {
  auto* d = _dolly.get();
  if (!_isMoving || !d) return;
  // Tested before the move, so completion comes one Update after the dolly reaches 1, and an event
  // at 1 still has a frame to fire in.
  if (d->pathPosition() >= 1.f) {
    d->SetPathPosition(1.f);
    _isMoving = false;
    // The callback is emptied before it runs, so it can call Play and store a new one without
    // losing it.
    if (_onCompleted) std::exchange(_onCompleted, {})();
    return;
  }
  // With a duration of 2, half a second gives 0.25; a duration of 0 jumps straight to the end.
  float t = _duration > 0 ? (Time::time() - _startTime) / _duration : 1.f;
  d->SetPathPosition(engine::Mathf::Clamp01(t));
  // Events should be listed by ascending time: the scan passes over one that is not yet due, and
  // firing a later one moves the index beyond it.
  for (int i = _eventIndex; i < static_cast<int>(_events.size()); ++i) {
    if (_events[static_cast<size_t>(i)].NormalizedTime <= d->pathPosition()) {
      _eventIndex = i + 1;
      if (auto& e = _events[static_cast<size_t>(i)].Event) e();
      break;
    }
  }
}

// ---- roar helper ----

void DinoCameraRoarHelper::Start() {
  if (auto* b = _backgroundParticle.get()) b->SetActive(false);
}

void DinoCameraRoarHelper::ToggleDinoBackground(bool active) {
  if (auto* b = _backgroundParticle.get()) b->SetActive(active);
}

void DinoCameraRoarHelper::Roar() {
  if (auto* c = CameraController::Instance(); c && c->_shakeController()) c->_shakeController()->Shake(_shakeOptions);
}

// ---- chase camera ----

void DinoCameraHelper::Start() {
  if (auto* s = _speedlinesParticle.get()) s->Stop();
  _transposer = GetComponent<engine::cameras::Transposer>();
  _lens = GetComponent<engine::cameras::Lens>();
  if (auto* t = _transposer.get()) _initialFollowOffset = t->followOffset;
  SetDuration();
  engine::Ref<DinoCameraHelper> self(this);
  if (auto* gm = GameManager::_instance()) gm->_onPause.AddScoped(this, [self](bool p) { self->Pause(p); });
}

// Takes the sway's rhythm from the run clip: footsteps at 0.2 and 0.6 give a first wait of 0.2 and
// a step of 0.4. Without the clip or two footsteps in it, the earlier values stay.
void DinoCameraHelper::SetDuration() {
  auto* a = _dinoAnimator.get();
  if (!a || !a->runtimeAnimatorController()) return;
  for (const auto& clip : a->runtimeAnimatorController()->animationClips) {
    if (clip.name != RUN_STATE) continue;
    std::vector<float> times;
    for (const auto& e : clip.events)
      if (e.functionName == FOOTSTEP) times.push_back(e.time);
    if (times.size() < 2) return;
    std::sort(times.begin(), times.end());
    _stepTime = times[1] - times[0];
    _firstWait = times[0];
    return;
  }
}

void DinoCameraHelper::Init() {
  _firstStartTime = Time::time();
  _goingLeft = _startLeft;
  _isActive = true;
  StartCoroutine(InitRoutine());
}

engine::Routine DinoCameraHelper::InitRoutine() {
  auto* lens = _lens.get();
  if (lens) lens->fieldOfView = _baseDinoFov;
  engine::render::DepthOfField* dof = nullptr;
  if (auto* v = _DOFVolume.get(); v && v->profile) dof = v->profile->TryGet<engine::render::DepthOfField>();
  float start = lens ? lens->fieldOfView : _baseDinoFov;
  auto [first, second] = _focalLengthStartAndEnd;
  if (dof) dof->focalLength = first;
  for (float i = 0; i < _transitionDuration; i += Time::deltaTime()) {
    float b = engine::Mathf::Clamp01(_fovLerpCurve.Evaluate(i / _transitionDuration));
    // The lens is fetched again after each yield, since it may be gone by then. Halfway along the
    // curve the default view is 67.5 degrees, between 60 and 75.
    if (auto* l = _lens.get()) l->fieldOfView = start + (_finalDinoFov - start) * b;
    if (dof) dof->focalLength = first + (second - first) * b;
    co_await engine::NextFrame();
  }
  // The loop ends without evaluating the curve at 1, so the end values are set here. A transition
  // of 0 skips the loop and lands here directly.
  if (dof) dof->focalLength = second;
  if (auto* l = _lens.get()) l->fieldOfView = _finalDinoFov;
  if (auto* s = _speedlinesParticle.get()) s->Play();
}

void DinoCameraHelper::Update() {
  if (!_enabled || _pause) return;
  float now = Time::time();
  if (!_isActive || now < _firstStartTime + _firstWait) {
    // Until the first footstep both clocks follow the present time, so sway and bob start from 0
    // and not partway through.
    _startTimeAngles = _startTimeOffset = now;
    return;
  }
  float speed = _dinoAnimator ? _dinoAnimator->speed() : 1.f;
  engine::Vector3 from = _goingLeft ? _rightEulers : _leftEulers;
  engine::Vector3 to = _goingLeft ? _leftEulers : _rightEulers;
  float span = _stepTime * speed;
  float t = span > 0 ? engine::Mathf::Clamp01((now - _startTimeAngles) / span) : 1.f;
  engine::Vector3 e = engine::Vector3::Lerp(from, to, t);
  transform()->SetLocalRotation(engine::Quaternion::Euler(e.x, e.y, e.z));
  // At t = 1 the lerp lands on its target; the small tolerance absorbs rounding. The sway then
  // turns back and its clock restarts.
  if ((e - to).sqrMagnitude() < 1e-10f) {
    _goingLeft = !_goingLeft;
    _startTimeAngles = now;
  }
  // The bob takes half a step each way, so it goes out and returns within one sway.
  if (auto* tr = _transposer.get()) {
    engine::Vector3 a = _goingOffset ? _initialFollowOffset : _finalOffset;
    engine::Vector3 b = _goingOffset ? _finalOffset : _initialFollowOffset;
    float half = _stepTime * 0.5f * speed;
    float u = half > 0 ? engine::Mathf::Clamp01((now - _startTimeOffset) / half) : 1.f;
    tr->followOffset = engine::Vector3::Lerp(a, b, u);
    if ((tr->followOffset - b).sqrMagnitude() < 1e-10f) {
      _goingOffset = !_goingOffset;
      _startTimeOffset = now;
    }
  }
}

void DinoCameraHelper::Pause(bool pause) {
  // A chase that is not running ignores the event, so unpausing cannot start its speed lines.
  if (!gameObject()->activeInHierarchy() || !_isActive) return;
  _pause = pause;
  if (auto* s = _speedlinesParticle.get()) pause ? s->Pause() : s->Play();
}

void DinoCameraHelper::Stop() {
  if (auto* t = _transposer.get()) t->followOffset = _initialFollowOffset;
  _isActive = false;
  if (auto* s = _speedlinesParticle.get()) {
    s->Stop();
    // Stop ends the emission; Clear also removes the particles already in the air.
    s->Clear();
  }
}

// ---- controller ----

void CameraController::Awake() {
  _live = this;
  _brainGameobjects.clear();
  if (auto* c = _gameCamera.get()) _brainGameobjects.emplace_back(c->gameObject());
  if (auto* c = _dinoCamera.get()) _brainGameobjects.emplace_back(c->gameObject());
}

void CameraController::OnDestroy() {
  // A newer controller may have taken the static reference in its Awake; that one must stay
  // registered.
  if (_live.get() == this) _live.reset();
}

engine::cameras::CameraBrain* CameraController::LiveBrain() const {
  // The game camera is listed first, so it wins when both objects are active.
  for (auto& o : _brainGameobjects)
    if (auto* g = o.get(); g && g->activeSelf()) return g->GetComponent<engine::cameras::CameraBrain>();
  return nullptr;
}

void CameraController::LateUpdate() {}

void CameraController::OnDinoPower(bool active, float duration) {
  if (auto* c = _gameCamera.get()) c->gameObject()->SetActive(!active);
  if (auto* c = _dinoCamera.get()) c->gameObject()->SetActive(active);
  if (auto* v = _roarDinoVC.get()) v->SetEnabled(active);
  if (active) {
    // The flight can outlast the controller, so its callback checks a Ref.
    engine::Ref<CameraController> self(this);
    if (auto* p = _pathPlayer.get()) p->Play(duration, [self] {
        if (auto* c = self.get()) c->OnPathfinished();
      });
    if (auto* r = _dinoRoarCameraHelper.get()) r->ToggleDinoBackground(true);
  } else {
    if (auto* v = _dinoVC.get()) v->SetEnabled(false);
    if (auto* p = _pathPlayer.get()) p->ResetValues();
  }
}

void CameraController::OnPathfinished() {
  if (auto* c = _gameCamera.get()) c->gameObject()->SetActive(true);
  if (auto* c = _dinoCamera.get()) c->gameObject()->SetActive(false);
  if (auto* v = _dinoVC.get()) v->SetEnabled(true);
  if (auto* v = _roarDinoVC.get()) v->SetEnabled(false);
  if (auto* h = _dinoCameraHelperRef.get()) h->Init();
  if (auto* r = _dinoRoarCameraHelper.get()) r->ToggleDinoBackground(false);
}

}  // namespace ca::zepho::runner
