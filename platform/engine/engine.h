#pragma once
// The engine: one main thread stepping frames.
//
// Engine::Step(dt) runs one frame in this fixed order:
//   1. the main-thread queue (work posted from other threads)
//   2. input (keys and touches fed for this frame become current)
//   3. pending Start hooks
//   4. fixed steps: as many as the scaled time since the last one holds whole steps of
//      Time::fixedDeltaTime (0.02 s), at most Time::maximumDeltaTime's worth; each runs
//      FixedUpdate of every enabled behaviour, then the physics simulation and its trigger and
//      collision messages (onFixedStep)
//   5. Update of every enabled behaviour
//   6. routines: those waiting a frame, seconds, a condition, a routine or an object
//   7. LateUpdate
//   8. routines waiting for the end of the frame
//   9. deferred destroys, then scene loads requested during the frame
//  10. dirty preferences are written
// Logic never reads the wall clock; the host maps real time to steps. Inside a fixed step
// Time::deltaTime is the fixed step and Time::fixedTime the step's time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/event.h"

namespace engine {

class Behaviour;
class Object;
struct FixedStepper;

class Time {
 public:
  static float deltaTime() { return static_cast<float>(_deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
  static float time() { return static_cast<float>(_time); }
  static double timeAsDouble() { return _time; }
  static float unscaledTime() { return static_cast<float>(_unscaledTime); }
  static float timeScale() { return _timeScale; }
  // The fixed physics step, and the scaled time of the fixed step last run.
  static float fixedDeltaTime() { return static_cast<float>(_fixedDeltaTime); }
  static void SetFixedDeltaTime(float step) {
    if (step > 0) _fixedDeltaTime = step;
  }
  static float fixedTime() { return static_cast<float>(_fixedTime); }
  static double fixedTimeAsDouble() { return _fixedTime; }
  // A frame runs at most this much scaled time of fixed steps; the rest is dropped, so a
  // long frame cannot spiral into ever more steps.
  static float maximumDeltaTime() { return static_cast<float>(_maximumDeltaTime); }
  static void SetMaximumDeltaTime(float t) {
    if (t > 0) _maximumDeltaTime = t;
  }
  static bool inFixedTimeStep() { return _inFixedStep; }
  static void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  static std::uint64_t frameCount() { return _frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
  static double realtimeSinceStartupAsDouble() { return _realtime; }
  // Tests and the host may move real time on their own (it advances by each step's dt otherwise).
  static void SetRealtimeSinceStartup(double t) { _realtime = t; }
  static void AdvanceRealtime(double dt) { _realtime += dt; }

 private:
  friend class Engine;
  friend struct FixedStepper;
  static inline double _deltaTime = 0, _unscaledDeltaTime = 0, _time = 0, _unscaledTime = 0, _realtime = 0;
  static inline float _timeScale = 1.f;
  static inline double _fixedDeltaTime = 0.02, _fixedTime = 0, _maximumDeltaTime = 1.0 / 3.0;
  static inline bool _inFixedStep = false;
  static inline std::uint64_t _frameCount = 0;
};

// Work handed to the main thread from any thread; drained at the start of every frame.
class MainThread {
 public:
  static void Post(std::function<void()> work);
  static bool IsMainThread();
  static size_t Pending();

 private:
  friend class Engine;
  static void Drain();
  static void Reset();
};

struct EngineConfig {
  std::filesystem::path dataFolder;  // preferences and the persistent data folder live here
  std::filesystem::path resourcesFolder;  // JSON data assets and resources ("data/")
};

class Engine {
 public:
  // Starts a fresh engine: empty scene, time 0, preferences loaded from the data folder.
  static void Initialize(const EngineConfig& config);
  static void Step(double dt);
  static bool InFrame();
  // The quit broadcast, every object destroyed, preferences saved.
  static void Shutdown();
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  static bool paused();
  static const EngineConfig& config();

  // Tears everything down to a blank, uninitialised engine (tests). Static services of
  // the layers above reset themselves on `onReset`.
  static void ResetForTests();
  static Event<>& onReset();
  // Raised at the input step of every frame; device and input stand-ins hang off it.
  static Event<>& onInputStep();
  // Raised once per fixed step after FixedUpdate: the physics simulation hangs off it.
  static Event<>& onFixedStep();

  // Scheduling used by objects (not for app code).
  static void RegisterBehaviour(Behaviour* b);
  static void UnregisterBehaviour(Behaviour* b);
  static void QueueStart(Behaviour* b);
  static void QueueDestroy(Object* o);
  static size_t LiveBehaviourCount();
  static void InvokeHook(Object* target, const char* hook, const std::function<void()>& call);
};

}  // namespace engine
