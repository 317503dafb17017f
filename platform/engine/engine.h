#pragma once
// The engine: one main thread stepping frames.
//
// Engine::Step(dt) runs one frame in this fixed order:
//   1. the main-thread queue (work posted from other threads)
//   2. input (keys and touches fed for this frame become current)
//   3. pending Start hooks, then Update of every enabled behaviour
//   4. routines: those waiting a frame, seconds, a condition, a routine or an object
//   5. LateUpdate
//   6. routines waiting for the end of the frame
//   7. deferred destroys, then scene loads requested during the frame
//   8. dirty preferences are written
// Logic never reads the wall clock; the host maps real time to steps.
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

class Time {
 public:
  static float deltaTime() { return static_cast<float>(_deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
  static float time() { return static_cast<float>(_time); }
  static double timeAsDouble() { return _time; }
  static float unscaledTime() { return static_cast<float>(_unscaledTime); }
  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  static std::uint64_t frameCount() { return _frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(_realtime); }
  static double realtimeSinceStartupAsDouble() { return _realtime; }
  // Tests and the host may move real time on their own (it advances by each step's dt otherwise).
  static void SetRealtimeSinceStartup(double t) { _realtime = t; }
  static void AdvanceRealtime(double dt) { _realtime += dt; }

 private:
  friend class Engine;
  static inline double _deltaTime = 0, _unscaledDeltaTime = 0, _time = 0, _unscaledTime = 0, _realtime = 0;
  static inline float _timeScale = 1.f;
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

  // Scheduling used by objects (not for app code).
  static void RegisterBehaviour(Behaviour* b);
  static void UnregisterBehaviour(Behaviour* b);
  static void QueueStart(Behaviour* b);
  static void QueueDestroy(Object* o);
  static size_t LiveBehaviourCount();
  static void InvokeHook(Object* target, const char* hook, const std::function<void()>& call);
};

}  // namespace engine
