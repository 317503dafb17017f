/*
 * Simulates an AR engine whose camera input is scripted: ArSession's setters put markers, taps and
 * the next start's outcome into one ArState, and Advance, run at each input step, turns them into
 * events. A start moves the state from Uninitialized through Initializing to Running, or back to
 * Uninitialized on failure; markers and taps are delivered only in Running. Once running, the
 * state leaves it only through ResetForTests. The events of a lost marker and of RaiseError are
 * raised inside the call itself, not at the input step.
 */
#include "platform/ar/ar_session.h"

#include <algorithm>
#include <memory>

#include "platform/ar/marker_observer.h"
#include "platform/ar/plane_finder.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"

namespace engine::ar {
namespace {

struct SeenMarker {
  MarkerInstance marker;
  // Once set, the marker is not announced again; it also decides whether hiding the marker raises
  // a lost event.
  bool reported = false;
};

struct ArState {
  EngineState state = EngineState::Uninitialized;
  InitError initResult = InitError::None;
  int initFrames = 1;
  int framesLeft = 0;
  bool anchorsSupported = true;
  FocusMode focus = FocusMode::TriggerAuto;
  std::vector<ArSession::FocusChange> focusChanges;
  int initializeCount = 0;
  std::vector<SeenMarker> inView;
  std::vector<std::optional<Vector3>> taps;
  Event<InitError> onInitialized;
  Event<InitError> onError;
  Ref<render::MeshRenderer> background;
  bool hooked = false;
};

ArState& S() {
  static ArState s;
  // The hooks are installed at the first use of the state. ResetForTests leaves `hooked` set, so a
  // reset does not add them a second time.
  if (!s.hooked) {
    s.hooked = true;
    Engine::onInputStep().Add([] { ArSession::Advance(); });
    Engine::onReset().Add([] { ArSession::ResetForTests(); });
  }
  return s;
}

// The camera picture's mesh under the main camera, made when it is missing.
void KeepVideoBackground() {
  auto& s = S();
  Camera* camera = Camera::main();
  if (!camera) {
    s.background.reset();
    return;
  }
  // The kept renderer counts only while it hangs directly under the current main camera; after a
  // change of camera the search below starts over.
  if (render::MeshRenderer* r = s.background.get(); r && r->transform()->parent() == camera->transform()) return;
  Transform* existing = camera->transform()->Find(ArEngine::VIDEO_BACKGROUND_NAME);
  if (existing) {
    if (auto* r = existing->gameObject()->GetComponent<render::MeshRenderer>()) {
      s.background = r;
      return;
    }
  }
  auto* o = GameObject::Create(ArEngine::VIDEO_BACKGROUND_NAME, camera->transform());
  auto* renderer = o->AddComponent<render::MeshRenderer>();
  auto material = std::make_shared<render::Material>("AR/VideoBackground");
  material->name = "VideoBackgroundMaterial";
  material->SetColor(ArEngine::COLOR_PROPERTY, Color::white());
  material->SetColor(ArEngine::ADD_COLOR_PROPERTY, Color::clear());
  renderer->SetSharedMaterial(std::move(material));
  s.background = renderer;
}

template <typename T>
std::vector<T*> Enabled() {
  return GameObject::FindObjectsOfType<T>();
}

void FinishInitialization() {
  auto& s = S();
  InitError result = s.initResult;
  if (result == InitError::None) {
    // The state and the picture's mesh are set before the event, so a handler can already call
    // SetFocusMode or videoBackground.
    s.state = EngineState::Running;
    KeepVideoBackground();
    Debug::Log("AR engine (simulated): initialised");
    s.onInitialized.Invoke(InitError::None);
    return;
  }
  // Set before the events, so that a handler may call Initialize again at once; while still
  // Initializing the call would be ignored.
  s.state = EngineState::Uninitialized;
  Debug::LogWarning("AR engine (simulated): initialisation failed with error " +
                    std::to_string(static_cast<int>(result)));
  s.onInitialized.Invoke(result);
  s.onError.Invoke(result);
}

void DeliverMarkers() {
  auto& s = S();
  if (s.inView.empty()) return;
  auto observers = Enabled<MarkerObserver>();
  // Returning before anything is marked keeps the markers waiting until an observer exists.
  if (observers.empty()) return;
  for (auto& seen : s.inView) {
    if (seen.reported) continue;
    seen.reported = true;
    MarkerInstance marker = seen.marker;
    Debug::Log("AR engine (simulated): marker " + std::to_string(marker.instanceId) + " of " + marker.templateName +
               " found");
    for (auto* o : observers) {
      Ref<MarkerObserver> alive(o);
      if (alive) alive->onMarkerFound().Invoke(marker);
    }
  }
}

void DeliverTaps() {
  auto& s = S();
  if (s.taps.empty()) return;
  // The queue is emptied before the handlers run, so a tap they add waits for the next input step.
  auto taps = std::move(s.taps);
  s.taps.clear();
  auto finders = Enabled<PlaneFinder>();
  for (const auto& tap : taps) {
    HitTestResult hit;
    if (tap) hit.position = *tap;
    for (auto* f : finders) {
      Ref<PlaneFinder> alive(f);
      // The hit lives only in this loop pass, so a handler must copy what it keeps. Its rotation
      // stays the identity.
      if (alive) alive->onInteractiveHitTest().Invoke(tap ? &hit : nullptr);
    }
  }
}

}  // namespace

// ---- ArEngine ----

EngineState ArEngine::state() { return S().state; }
bool ArEngine::IsInitialized() { return S().state == EngineState::Running; }
bool ArEngine::IsRunning() { return S().state == EngineState::Running; }

void ArEngine::Initialize() {
  auto& s = S();
  if (s.state != EngineState::Uninitialized) return;
  ++s.initializeCount;
  s.state = EngineState::Initializing;
  // Advance counts this down: with 3 frames it leaves 2, 1 and 0, and the third step finishes. The
  // outcome is read only then, so SetInitResult still has effect meanwhile.
  s.framesLeft = std::max(1, s.initFrames);
}

Event<InitError>& ArEngine::onInitialized() { return S().onInitialized; }
Event<InitError>& ArEngine::onError() { return S().onError; }
bool ArEngine::AreGroundAnchorsSupported() { return S().anchorsSupported; }

bool ArEngine::SetFocusMode(FocusMode mode) {
  auto& s = S();
  if (s.state != EngineState::Running) return false;
  s.focus = mode;
  s.focusChanges.push_back({mode, Time::realtimeSinceStartupAsDouble()});
  return true;
}

FocusMode ArEngine::focusMode() { return S().focus; }

render::MeshRenderer* ArEngine::videoBackground() {
  auto& s = S();
  if (s.state != EngineState::Running) return nullptr;
  KeepVideoBackground();
  return s.background.get();
}

// ---- ArSession ----

void ArSession::SetInitResult(InitError error) { S().initResult = error; }
void ArSession::SetInitFrames(int frames) { S().initFrames = std::max(1, frames); }
void ArSession::SetAnchorsSupported(bool supported) { S().anchorsSupported = supported; }

void ArSession::ShowMarker(std::uint64_t instanceId, const std::string& templateName) {
  auto& s = S();
  MarkerInstance marker{instanceId, templateName};
  // Number and template together identify a marker: 7 of "A" and 7 of "B" are two markers. Showing
  // one already in view changes nothing.
  bool already = std::any_of(s.inView.begin(), s.inView.end(), [&](const SeenMarker& m) { return m.marker == marker; });
  if (!already) s.inView.push_back({marker, false});
}

void ArSession::HideMarker(std::uint64_t instanceId, const std::string& templateName) {
  auto& s = S();
  MarkerInstance marker{instanceId, templateName};
  auto it = std::find_if(s.inView.begin(), s.inView.end(), [&](const SeenMarker& m) { return m.marker == marker; });
  if (it == s.inView.end()) return;
  bool reported = it->reported;
  s.inView.erase(it);
  // A marker that was not yet reported found leaves silently.
  if (!reported) return;
  for (auto* o : Enabled<MarkerObserver>()) {
    Ref<MarkerObserver> alive(o);
    if (alive) alive->onMarkerLost().Invoke(marker);
  }
}

void ArSession::HideAllMarkers() {
  // Walks a copy, because HideMarker erases from the list.
  auto seen = S().inView;
  for (const auto& m : seen) HideMarker(m.marker.instanceId, m.marker.templateName);
}

void ArSession::TapPlane(std::optional<Vector3> position) { S().taps.push_back(position); }

void ArSession::RaiseError(InitError error) {
  auto& s = S();
  if (s.state != EngineState::Running) return;
  s.onError.Invoke(error);
}

int ArSession::initializeCount() { return S().initializeCount; }
const std::vector<ArSession::FocusChange>& ArSession::focusChanges() { return S().focusChanges; }

void ArSession::ResetForTests() {
  auto& s = S();
  s.state = EngineState::Uninitialized;
  s.initResult = InitError::None;
  s.initFrames = 1;
  s.framesLeft = 0;
  s.anchorsSupported = true;
  s.focus = FocusMode::TriggerAuto;
  s.focusChanges.clear();
  s.initializeCount = 0;
  s.inView.clear();
  s.taps.clear();
  s.onInitialized.Clear();
  s.onError.Clear();
  s.background.reset();
}

void ArSession::Advance() {
  auto& s = S();
  // The frames are counted only while initialising. A start that succeeds here goes on to deliver
  // markers and taps in the same step.
  if (s.state == EngineState::Initializing && --s.framesLeft <= 0) FinishInitialization();
  if (s.state != EngineState::Running) {
    // The camera is off: what it would see is not seen, taps meet nothing.
    s.taps.clear();
    return;
  }
  KeepVideoBackground();
  DeliverMarkers();
  DeliverTaps();
}

}  // namespace engine::ar
