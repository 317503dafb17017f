#pragma once
// The app's single door to the analytics-events SDK.
//
// Every part of the app records usage through one static operation per kind of event;
// each becomes one flat record ("event_name" first, then its parameters in a fixed order,
// leaving out those that are none) in the table "all_events". The facade keeps the timers
// behind the "time_spent" parameters and decides when the SDK uploads its buffer: after
// initialisation, every 150 s, when the app is paused and when it quits, and only when
// something was buffered since the last successful upload.
//
// Time is the engine's real time since start-up; the time spent away from the app (between
// losing and regaining focus) is taken off every running timer.
//
// A manager on a persistent object, created at start-up step 3; everything but the upload
// timer is static. Before initialisation every event operation does nothing (nothing is
// queued). SDK failures never reach the callers: they are logged as warnings, or ignored
// for uploads. Main thread only, but for the guarded initialisation.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/kit/singleton.h"
#include "platform/analytics/events_client.h"
#include "platform/engine/event.h"

namespace ca::zepho {

class DinosaurBase;
class QuorvaneScannable;
namespace ui {
class Window;
}

// One "time_spent" clock: a start (unset at first) and the whole seconds spent away from
// the app since then.
struct AnalyticsTimer {
  std::optional<double> start;
  std::int32_t paused = 0;
  void Restart();
  std::int32_t Spent() const;
};

class Analytics : public Singleton<Analytics> {
 public:
  static constexpr const char* TABLE = "all_events";
  static constexpr const char* DB_DEVELOPMENT = "vobo_facts_dev";
  static constexpr const char* DB_PRODUCTION = "vobo_facts_prod";
  static constexpr float UPLOAD_DELAY = 150.f;
  // How long the quit waits for the last upload; what it did not deliver stays buffered.
  static constexpr std::chrono::milliseconds QUIT_UPLOAD_BOUND{2000};
  static constexpr const char* APPLICATION_START = "ApplicationStart";
  // The build's settings (see analytics_settings.h).
  static std::string API_ENDPOINT();
  static std::string API_KEY();
  static std::string ENCRYPTION_KEY();

  enum class FeatureName : std::int32_t {
    Others = 0,
    Quiz = 1,
    Soundscape = 2,
    Video = 3,
    Vehicle = 4,
    Orvinet = 5,
    Nurturing = 6,
    ARLab = 7,
    DIYW = 8,
    Collection = 9,
    dash_n_dodge = 10,
    Wishlist = 11,
  };
  // The member's name, as feature events send it ("ARLab"); the number for other values.
  static std::string FeatureNameText(FeatureName name);

  // One named parameter; a value of none leaves the parameter out of the record.
  struct EventParam {
    using Value = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;
    std::string key;
    Value value;

    static EventParam Of(std::string key, std::string value) { return {std::move(key), std::move(value)}; }
    static EventParam Of(std::string key, const char* value) {
      return {std::move(key), value ? Value(std::string(value)) : Value()};
    }
    static EventParam Of(std::string key, std::optional<std::string> value) {
      return {std::move(key), value ? Value(std::move(*value)) : Value()};
    }
    static EventParam Of(std::string key, std::int32_t value) { return {std::move(key), value}; }
    static EventParam Of(std::string key, std::int64_t value) { return {std::move(key), value}; }
    static EventParam Of(std::string key, float value) { return {std::move(key), value}; }
    static EventParam Of(std::string key, double value) { return {std::move(key), value}; }
    static EventParam Of(std::string key, bool value) { return {std::move(key), value}; }
  };
  using Params = std::vector<EventParam>;

  // The current game's start kind or detail, set by the game screens before they record.
  static inline std::string _gameStr;

  // ---- life cycle ----
  // The navigation and feature timers start now.
  static void StartTime();
  // Start-up step 3: the SDK set-up for the environment's database, "session_start", an upload.
  void Initialize();
  static void Initialize(const std::string& aAppKey, const std::string& aDefaultDatabase, const std::string& aTable,
                         const std::string& endpoint, const std::string& aEncryptionKey);
  static bool IsInitialized();
  static void AddEvent(const std::string& aEventName, const Params& parameters = {});
  static void UploadEvent();
  static void EndSession();

  // ---- events ----
  static void Navigation(const ui::Window* window);
  static void Feature(FeatureName featureName);
  static void Scan(const QuorvaneScannable* quorvaneScannable);
  static void WishList(const DinosaurBase* dino, bool add, bool fromScan);
  static void Picture();
  static void VideoStart(const std::string& videoUrl, const std::string& videoTitle, std::int32_t videoLength);
  static void VideoEnd(const std::string& videoUrl, const std::string& videoTitle, std::int32_t videoLength);
  static void CageUnlock();
  static void RunnerGameStart();
  static void RunnerGameEnd(std::int32_t distance, std::int32_t currency);
  static void OrvinetGameStart();
  static void OrvinetGameEnd(const std::string& status, const std::string& trophy);
  static void NurturingGameStart();
  static void NurturingGameEnd(const std::string& status, const std::string& badge);
  static void RuvUdedozStart();
  static void RuvUdedozEnd(const std::string& json);
  static void RuvUdedozRecord(std::int32_t id, std::int32_t recordTime, const std::string& json);

  // ---- helpers ----
  // Whole seconds from `timeBefore` (now when unset) to now, less `timePaused`, rounded up;
  // never below 0.
  static std::int32_t GetFinalTime(std::optional<double> timeBefore, std::int32_t timePaused);
  // The record of an event: "event_name", then every parameter that is not none, in order
  // (a later parameter with the same key replaces the earlier value in its place).
  static nlohmann::ordered_json BuildRecord(const std::string& eventName, const Params& parameters);
  // Raised with every record handed to the SDK.
  static engine::Event<const nlohmann::ordered_json&>& _onEventRecorded();
  // Events were buffered since the last successful upload.
  static bool _IsDirty() { return _isDirty; }
  static const std::string& _OldWindowName() { return _oldWindowName; }
  static FeatureName _CurrentFeature() { return _currentFeature; }
  static engine::analytics::EventsClient* _Client() { return _client.get(); }
  // Lets the host or a test adjust the SDK's settings before the client is made (a trusted
  // root for a local backend, the folder).
  static void SetClientConfiguration(std::function<void(engine::analytics::ClientSettings&)> configure);

  // ---- the manager's hooks ----
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  float _ElapsedTime() const { return _elapsedTime; }

  // No client, every timer unset, nothing buffered (also on every engine reset).
  static void ResetForTests();

  // The clock the timers and GetFinalTime read (real time since start, in seconds).
  static double Now();

 private:
  using Timer = AnalyticsTimer;
  friend struct AnalyticsTimer;
  static Params DinoParams(const DinosaurBase* dino, const char* ownership);
  static const char* BrowseOwnership(const DinosaurBase* dino);
  static const char* GameOwnership(const DinosaurBase* dino);
  static void GameStart(const char* game, bool withDino);
  static void GameEnd(const char* game, Params tail, bool withDino);

  static inline std::string _oldWindowName = APPLICATION_START;
  static inline Timer _window;
  static inline Timer _video;
  static inline Timer _feature;
  static inline std::optional<double> _pausedTime;
  static inline FeatureName _currentFeature = FeatureName::Others;
  static inline std::unique_ptr<engine::analytics::EventsClient> _client;
  static inline std::string _table;
  static inline std::recursive_mutex _lock;
  static inline bool _isDirty = false;
  static inline std::function<void(engine::analytics::ClientSettings&)> _configure;

  float _elapsedTime = 0;
};

}  // namespace ca::zepho
