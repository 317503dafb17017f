/*
 * Keeps the interface's orientation in step with the device or with a lock, using two coroutines
 * that share one OrientationState. The accessors, Lock and Unlock reach that state through S(),
 * which starts the service on first use; the coroutines and the reset use Raw() and so never start
 * it. Lock and Unlock first settle the flags and then restart the matching routine, which works
 * from those flags alone. RectTransformChanged is the one place that raises the change event.
 */
#include "framework/mobile/device_orientation.h"

#include "framework/kit/mobile.h"
#include "framework/kit/service_state.h"
#include "framework/mobile/screen_info.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/ui/canvas.h"

namespace ca::zepho::mobile {

using engine::device::PhysicalOrientation;
using engine::device::Screen;
using ScreenOrientation = DeviceOrientation::ScreenOrientation;

namespace {

// `current` is the layout class, `currentLock` an exact screen orientation that Target reads only
// under a single lock. Unlock leaves `currentLock` as it was, so read it together with the lock
// flags.
struct OrientationState {
  bool initialized = false;
  Orientation current = Orientation::None;
  ScreenOrientation currentLock = ScreenOrientation::Unknown;
  bool misMatched = false;
  bool isLocked = false;
  bool isSingleLocked = false;
  bool usePortraitUpsideDown = false;
  engine::Ref<RectTransformListener> listener;
  engine::Ref<engine::ui::Canvas> canvas;
  engine::WaitForSecondsRealtime poll{DeviceOrientation::YIELD_SECONDS};
};

engine::Event<Orientation>& ChangedEvent() {
  static engine::Event<Orientation> e;
  return e;
}

engine::Event<bool>& MismatchedEvent() {
  static engine::Event<bool> e;
  return e;
}

// The state without starting the service; what the service's own steps use.
OrientationState& Raw() { return ServiceState<OrientationState>(&DeviceOrientation::ResetForTests); }

bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

ScreenOrientation True(const OrientationState& s) {
  switch (Screen::physicalOrientation()) {
    case PhysicalOrientation::Portrait:
      return ScreenOrientation::Portrait;
    case PhysicalOrientation::LandscapeLeft:
      return ScreenOrientation::LandscapeLeft;
    case PhysicalOrientation::LandscapeRight:
      return ScreenOrientation::LandscapeRight;
    case PhysicalOrientation::PortraitUpsideDown:
      // Where upside-down is not allowed, a device held that way counts as Portrait, so a portrait
      // lock does not treat it as a mismatch.
      return s.usePortraitUpsideDown ? ScreenOrientation::PortraitUpsideDown : ScreenOrientation::Portrait;
    default:
      return Screen::orientation();
  }
}

// A single lock wins outright, and without a lock the target is how the device is held. Any other
// lock follows the device within the locked class; when the device leaves that class, the variant
// on screen is kept if it is permitted. Example: locked to Landscape with the device upright, a
// screen at LandscapeRight stays there, while a screen still at Portrait gets LandscapeLeft.
ScreenOrientation Target(const OrientationState& s) {
  if (s.isSingleLocked) return s.currentLock;
  ScreenOrientation device = True(s);
  if (!s.isLocked) return device;
  ScreenOrientation shown = Screen::orientation();
  if (s.current == Orientation::Portrait) {
    if (device == ScreenOrientation::Portrait || device == ScreenOrientation::PortraitUpsideDown) return device;
    if (shown == ScreenOrientation::PortraitUpsideDown && s.usePortraitUpsideDown) return shown;
    return ScreenOrientation::Portrait;
  }
  if (IsLandscape(device)) return device;
  return shown == ScreenOrientation::LandscapeRight ? ScreenOrientation::LandscapeRight
                                                    : ScreenOrientation::LandscapeLeft;
}

// Compares layout classes, not exact orientations: a turn from LandscapeLeft to LandscapeRight
// still fits.
bool FitsScreen(const OrientationState& s) {
  return DeviceOrientation::GetOrientationFromScreen(Screen::orientation()) == s.current;
}

// Under a lock `current` belongs to Lock, so only the event goes out. The event is raised even
// when the value has not changed; listeners must cope with repeats.
void RectTransformChanged(OrientationState& s) {
  if (!s.isLocked) s.current = IsLandscape(True(s)) ? Orientation::Landscape : Orientation::Portrait;
  ChangedEvent().Invoke(s.current);
}

engine::Routine LockedRoutine() {
  OrientationState& s = Raw();
  // Sets the screen without comparing first. A single lock depends on this call, because the loop
  // below leaves the screen alone in that case.
  Screen::SetOrientation(Target(s));
  ScreenOrientation lastSeen = ScreenOrientation::Unknown;
  while (true) {
    if (!s.isLocked) co_return;
    ScreenOrientation target = Target(s);
    if (!s.isSingleLocked && Screen::orientation() != target) Screen::SetOrientation(target);
    ScreenOrientation device = True(s);
    // `lastSeen` starts as Unknown, so the first pass reports any known device orientation and
    // listeners learn where a fresh lock stands. Later the event goes out once per change instead
    // of once per frame. Example: under a landscape lock, turning the device upright gives a
    // landscape target against Portrait and sends true; turning it back sends false.
    if (device == lastSeen) {
      s.misMatched = false;
    } else {
      s.misMatched = true;
      lastSeen = device;
      MismatchedEvent().Invoke(target != device);
    }
    co_await engine::WaitForEndOfFrame();
  }
}

// Sleeps between checks while the screen fits, and otherwise re-evaluates and raises the event
// every frame until it does. Example: the screen turns to LandscapeLeft while `current` is
// Portrait; RectTransformChanged takes Landscape from the device, the next check fits and the slow
// polling resumes.
engine::Routine UnlockedRoutine() {
  OrientationState& s = Raw();
  while (true) {
    if (FitsScreen(s)) {
      co_await s.poll;
    } else {
      RectTransformChanged(s);
      co_await engine::WaitForEndOfFrame();
    }
  }
}

// Exactly one of the two routines runs: every start stops what ran before.
void Restart(OrientationState& s, engine::Routine routine) {
  RectTransformListener* listener = s.listener.get();
  // Without a listener there is nothing to run a coroutine on: the flags set by the caller stand,
  // but no routine acts on them.
  if (!listener) return;
  listener->StopAllCoroutines();
  listener->StartCoroutine(std::move(routine));
}

void Initialize(OrientationState& s) {
  // Set first, because the steps below raise an event and register a callback, and a handler that
  // calls the service passes through S(), which would otherwise initialize again.
  s.initialized = true;
  bool upsideDownAllowed = Screen::autorotateToPortraitUpsideDown();
  // On iPhonePlayer the rotation setting alone is not enough: upside-down is used only on tablets.
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
    s.usePortraitUpsideDown = upsideDownAllowed && ScreenInfo::_isTablet();
  else
    s.usePortraitUpsideDown = upsideDownAllowed;

  // During shutdown there is no host to hang on; the service then has no routines.
  if (Mobile* mobile = Mobile::Instance()) {
    engine::GameObject* host = mobile->gameObject();
    s.canvas = host->AddComponent<engine::ui::Canvas>();
    s.canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    s.listener = host->AddComponent<RectTransformListener>();
    s.listener->Init([] { DeviceOrientation::OnRectTransformChange(); });
  }
  // Moves `current` off None before the routine starts; None never equals a screen's class.
  RectTransformChanged(s);
  Restart(s, UnlockedRoutine());
}

OrientationState& S() {
  OrientationState& s = Raw();
  if (!s.initialized) Initialize(s);
  return s;
}

}  // namespace

// S() runs before the event is handed out, so the notification raised during start-up is already
// over when a first subscriber is added.
engine::Event<Orientation>& DeviceOrientation::_onOrientationChanged() {
  S();
  return ChangedEvent();
}

engine::Event<bool>& DeviceOrientation::_onOrientationMismatched() {
  S();
  return MismatchedEvent();
}

Orientation DeviceOrientation::_current() { return S().current; }
ScreenOrientation DeviceOrientation::_currentLock() { return S().currentLock; }
bool DeviceOrientation::_misMatched() { return S().misMatched; }
bool DeviceOrientation::_isLocked() { return S().isLocked; }
bool DeviceOrientation::_isSingleLocked() { return S().isSingleLocked; }
bool DeviceOrientation::_usePortraitUpsideDown() { return S().usePortraitUpsideDown; }
RectTransformListener* DeviceOrientation::_rectTransformListener() { return S().listener.get(); }

ScreenOrientation DeviceOrientation::_screen() {
  S();
  return Screen::orientation();
}

ScreenOrientation DeviceOrientation::_true() { return True(S()); }

// Whatever is not a landscape value, Unknown and AutoRotation included, counts as Portrait; None
// is never returned.
Orientation DeviceOrientation::GetOrientationFromScreen(ScreenOrientation orientation) {
  return IsLandscape(orientation) ? Orientation::Landscape : Orientation::Portrait;
}

bool DeviceOrientation::_orientationFitsScreen() { return FitsScreen(S()); }
ScreenOrientation DeviceOrientation::_target() { return Target(S()); }

void DeviceOrientation::Lock(Orientation orientation, bool singleLocked) {
  OrientationState& s = S();
  bool wasLocked = s.isLocked;
  s.isLocked = true;
  s.isSingleLocked = singleLocked;
  switch (orientation) {
    case Orientation::Portrait:
    case Orientation::Landscape:
      s.current = orientation;
      if (singleLocked) s.currentLock = Screen::orientation();
      break;
    case Orientation::None:
      // When already locked, the device may be held against the old lock, so the orientation on
      // screen is kept; from the unlocked state the device decides. Example: unlocked and held at
      // LandscapeRight, `currentLock` becomes LandscapeRight and `current` Landscape.
      s.currentLock = wasLocked ? Screen::orientation() : True(s);
      s.current = IsLandscape(s.currentLock) ? Orientation::Landscape : Orientation::Portrait;
      break;
  }
  // Restarts even if a lock was running, so that the new target is applied at once and the
  // mismatch report begins afresh.
  Restart(s, LockedRoutine());
}

void DeviceOrientation::Unlock() {
  OrientationState& s = S();
  bool wasLocked = s.isLocked;
  s.misMatched = false;
  s.isLocked = false;
  s.isSingleLocked = false;

  // The permitted directions are set before AutoRotation is switched on, so that automatic
  // rotation begins with the complete set.
  Screen::SetAutorotateToLandscapeLeft(true);
  Screen::SetAutorotateToLandscapeRight(true);
  Screen::SetAutorotateToPortrait(true);
  Screen::SetAutorotateToPortraitUpsideDown(s.usePortraitUpsideDown);
  Screen::SetOrientation(ScreenOrientation::AutoRotation);

  if (RectTransformListener* listener = s.listener.get()) listener->StopAllCoroutines();
  // Lock had frozen `current`, so it is recomputed from the device here; this works only because
  // isLocked is already false.
  if (wasLocked) RectTransformChanged(s);
  MismatchedEvent().Invoke(false);
  Restart(s, UnlockedRoutine());
}

void DeviceOrientation::OnRectTransformChange() { RectTransformChanged(S()); }

void DeviceOrientation::ResetForTests() {
  // Raw() instead of S(), since a reset must not start the service it is about to clear.
  OrientationState& s = Raw();
  // Outside an engine reset the host object lives on: take the service's parts off it so
  // that the next first use starts from a clean host.
  engine::Object::DestroyImmediate(s.listener.get());
  engine::Object::DestroyImmediate(s.canvas.get());
  s.initialized = false;
  s.current = Orientation::None;
  s.currentLock = ScreenOrientation::Unknown;
  s.misMatched = s.isLocked = s.isSingleLocked = s.usePortraitUpsideDown = false;
  s.listener.reset();
  s.canvas.reset();
  // The events live outside the state object, so their listeners have to be dropped separately.
  ChangedEvent().Clear();
  MismatchedEvent().Clear();
}

}  // namespace ca::zepho::mobile
