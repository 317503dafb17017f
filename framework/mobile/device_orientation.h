#pragma once
// The single point of control over screen rotation.
//
// Unlocked, the interface follows how the device is held: a routine polls it about three
// times a second (every frame while the screen does not yet match it). Lock pins the
// interface to portrait or landscape (the screen may still flip between the two variants
// of that class as the device turns), to the orientation it has now (None), or to one
// exact screen orientation (singleLocked). A locked routine keeps the screen on its target
// at the end of every frame and reports when the device is held against it.
//
// _onOrientationChanged is raised only from OnRectTransformChange, which runs when the
// full-screen overlay canvas on the Mobile object changes size (the screen turned), when
// the unlocked routine sees a mismatch, and when a lock is released. Lock itself raises
// nothing.
//
// The service starts on first use: it reads the upside-down setting once, adds the
// overlay canvas and its listener to the Mobile object and starts the unlocked routine.
// Main thread only.
#include "framework/mobile/orientation.h"
#include "framework/mobile/rect_transform_listener.h"
#include "platform/device/screen.h"
#include "platform/engine/event.h"

namespace ca::zepho::mobile {

class DeviceOrientation {
 public:
  using ScreenOrientation = engine::device::ScreenOrientation;

  // The real-time poll interval of the unlocked routine.
  static constexpr float YIELD_SECONDS = 0.3f;

  static engine::Event<Orientation>& _onOrientationChanged();
  // True when the device is now held against the locked target; false when it matches
  // again, and from Unlock.
  static engine::Event<bool>& _onOrientationMismatched();

  // The orientation the interface is laid out for.
  static Orientation _current();
  // The screen orientation pinned by a single lock or by a lock to None.
  static ScreenOrientation _currentLock();
  static bool _misMatched();
  static bool _isLocked();
  static bool _isSingleLocked();
  static bool _usePortraitUpsideDown();
  static RectTransformListener* _rectTransformListener();

  static ScreenOrientation _screen();
  // The device's physical orientation as a screen orientation; lying flat or unknown give
  // what the screen shows.
  static ScreenOrientation _true();
  static Orientation GetOrientationFromScreen(ScreenOrientation orientation);
  static bool _orientationFitsScreen();
  // What the screen must show while locked.
  static ScreenOrientation _target();

  static void Lock(Orientation orientation, bool singleLocked);
  static void Unlock();
  // Re-evaluates _current (while unlocked) and raises _onOrientationChanged.
  static void OnRectTransformChange();

  // Back to the state before first use; also run when the engine resets.
  static void ResetForTests();
};

}  // namespace ca::zepho::mobile
