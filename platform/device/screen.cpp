/*
 * Keeps the screen's state in one shared object and brings it up to date once per frame. Setters
 * change the state at once, but listeners hear of a new size or orientation only from Tick, which
 * first follows auto-rotation and then compares the screen with what it last announced. The first
 * access to the state hooks Tick to the engine's input step, so no frame is followed before
 * something uses the screen.
 */
#include "platform/device/screen.h"

#include <utility>

#include "platform/engine/engine.h"

namespace engine::device {
namespace {

struct ScreenState {
  // The size is stored as for portrait, whatever is shown; width() and height() swap the two in
  // landscape.
  int portraitWidth = 1080, portraitHeight = 1920;
  float dpi = 420.f;
  bool fullScreen = true;
  int sleepTimeout = SleepTimeout::SystemSetting;
  bool safeAreaSet = false;
  Rect safeArea;
  ScreenOrientation shown = ScreenOrientation::Portrait;
  ScreenOrientation requested = ScreenOrientation::Portrait;
  PhysicalOrientation physical = PhysicalOrientation::Portrait;
  bool toPortrait = true, toUpsideDown = false, toLeft = true, toRight = true;
  int rotationLatency = 0;
  // The turn being waited for, with the frames left before it happens; Unknown means none.
  ScreenOrientation pendingTurn = ScreenOrientation::Unknown;
  int framesToTurn = 0;
  int announcedWidth = 0, announcedHeight = 0;
  ScreenOrientation announcedOrientation = ScreenOrientation::Unknown;
  Event<> resized;
  bool hooked = false;
};

ScreenState& S() {
  static ScreenState s;
  // The flag lives in the state, so a reset must leave it true; otherwise the next access would
  // add both handlers again and Tick would run twice a frame.
  if (!s.hooked) {
    s.hooked = true;
    Engine::onInputStep().Add([] { Screen::Tick(); });
    Engine::onReset().Add([] { Screen::ResetForTests(); });
  }
  return s;
}

bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace

int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

int Screen::width() { return IsLandscape(S().shown) ? S().portraitHeight : S().portraitWidth; }
int Screen::height() { return IsLandscape(S().shown) ? S().portraitWidth : S().portraitHeight; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() {
  // A set area is returned as given in every orientation; only the default follows the current
  // size.
  if (S().safeAreaSet) return S().safeArea;
  return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}
Resolution Screen::currentResolution() { return Resolution{width(), height(), 60}; }
bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetFullScreen(bool v) { S().fullScreen = v; }
void Screen::SetResolution(int w, int h, bool full) {
  if (w > 0 && h > 0) {
    // The caller gives the size as seen now. In landscape 1920 by 1080 is stored as 1080 by 1920,
    // so that width() gives 1920 again.
    if (IsLandscape(S().shown)) std::swap(w, h);
    S().portraitWidth = w;
    S().portraitHeight = h;
  }
  // Applied even when a size of zero or less was ignored.
  S().fullScreen = full;
}

ScreenOrientation Screen::orientation() { return S().shown; }
ScreenOrientation Screen::requestedOrientation() { return S().requested; }

void Screen::SetOrientation(ScreenOrientation o) {
  auto& s = S();
  s.requested = o;
  // AutoRotation and Unknown are only recorded, so the shown orientation is always a real one that
  // width() and height() can use.
  if (o != ScreenOrientation::AutoRotation && o != ScreenOrientation::Unknown) s.shown = o;
}

bool Screen::autorotateToPortrait() { return S().toPortrait; }
bool Screen::autorotateToPortraitUpsideDown() { return S().toUpsideDown; }
bool Screen::autorotateToLandscapeLeft() { return S().toLeft; }
bool Screen::autorotateToLandscapeRight() { return S().toRight; }
void Screen::SetAutorotateToPortrait(bool v) { S().toPortrait = v; }
void Screen::SetAutorotateToPortraitUpsideDown(bool v) { S().toUpsideDown = v; }
void Screen::SetAutorotateToLandscapeLeft(bool v) { S().toLeft = v; }
void Screen::SetAutorotateToLandscapeRight(bool v) { S().toRight = v; }

PhysicalOrientation Screen::physicalOrientation() { return S().physical; }
void Screen::SetPhysicalOrientation(PhysicalOrientation o) { S().physical = o; }
void Screen::SetRotationLatencyFrames(int frames) { S().rotationLatency = frames < 0 ? 0 : frames; }

void Screen::Simulate(int portraitWidth, int portraitHeight, float dpi) {
  S().portraitWidth = portraitWidth;
  S().portraitHeight = portraitHeight;
  S().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
  S().safeArea = area;
  S().safeAreaSet = true;
}

void Screen::Tick() {
  auto& s = S();
  if (s.requested == ScreenOrientation::AutoRotation) {
    // Starts from what is shown, so a physical orientation whose flag is off asks for no turn.
    ScreenOrientation target = s.shown;
    switch (s.physical) {
      case PhysicalOrientation::Portrait:
        if (s.toPortrait) target = ScreenOrientation::Portrait;
        break;
      case PhysicalOrientation::PortraitUpsideDown:
        if (s.toUpsideDown) target = ScreenOrientation::PortraitUpsideDown;
        break;
      case PhysicalOrientation::LandscapeLeft:
        if (s.toLeft) target = ScreenOrientation::LandscapeLeft;
        break;
      case PhysicalOrientation::LandscapeRight:
        if (s.toRight) target = ScreenOrientation::LandscapeRight;
        break;
      default:
        break;  // lying flat or unknown: the screen keeps what it shows
    }
    if (target == s.shown) {
      // Holding the device back the old way cancels the wait; a later turn counts from the full
      // latency again.
      s.pendingTurn = ScreenOrientation::Unknown;
    } else {
      // The count starts only when the target changes, otherwise each frame would restart it. With
      // a latency of 2, the first two Ticks count down to 0 and the third turns the screen; with 0
      // the first one does.
      if (target != s.pendingTurn) {
        s.pendingTurn = target;
        s.framesToTurn = s.rotationLatency;
      }
      if (s.framesToTurn > 0) {
        --s.framesToTurn;
      } else {
        s.shown = target;
        s.pendingTurn = ScreenOrientation::Unknown;
      }
    }
  }
  // Several changes between two frames give one announcement, and a change that is undone in time
  // gives none.
  if (width() != s.announcedWidth || height() != s.announcedHeight || s.shown != s.announcedOrientation) {
    // Recorded before the listeners run, so a change made by a listener differs from the record
    // and is announced at the next Tick.
    s.announcedWidth = width();
    s.announcedHeight = height();
    s.announcedOrientation = s.shown;
    s.resized.Invoke();
  }
}

Event<>& Screen::onResized() { return S().resized; }

void Screen::ResetForTests() {
  auto& s = S();
  s.portraitWidth = 1080;
  s.portraitHeight = 1920;
  s.dpi = 420.f;
  s.fullScreen = true;
  s.sleepTimeout = SleepTimeout::SystemSetting;
  s.safeAreaSet = false;
  s.shown = s.requested = ScreenOrientation::Portrait;
  s.physical = PhysicalOrientation::Portrait;
  s.toPortrait = true;
  s.toUpsideDown = false;
  s.toLeft = s.toRight = true;
  s.rotationLatency = 0;
  s.pendingTurn = ScreenOrientation::Unknown;
  s.framesToTurn = 0;
  // No real screen matches these values, so the first Tick after a reset always announces.
  s.announcedWidth = s.announcedHeight = 0;
  s.announcedOrientation = ScreenOrientation::Unknown;
  // Listeners are dropped too and must be added again after a reset.
  s.resized.Clear();
}

}  // namespace engine::device
