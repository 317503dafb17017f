/*
 * Turns calls from the app into flat records and hands them to the SDK client. An event method
 * gathers its parameters and AddEvent has BuildRecord flatten them; the client's success callback
 * then sets _isDirty, which lets UploadEvent send and is cleared when the upload succeeds. Three
 * static timers feed the time_spent values: _window for navigation, _feature for features and
 * _video for both videos and games. An event reads its timer before restarting it, and
 * OnApplicationFocus charges time away to all three. Initialize has to succeed before events are
 * recorded, and a reset returns the static state to its starting values.
 */
#include "core/analytics/analytics.h"

#include <cmath>

#include "backend/appcms/app_environment.h"
#include "core/analytics/analytics_settings.h"
#include "core/analytics/event_name.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy.h"
#include "core/catalogue/toy_database.h"
#include "core/progress/game_progress.h"
#include "core/selection/dino_selection.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/game_list_settings.h"
#include "framework/ui/window_extension.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "games/runner/cage_data.h"

namespace ca::zepho {

using engine::Debug;
using engine::analytics::ClientError;
using engine::analytics::ClientSettings;
using engine::analytics::EventsClient;
using E = EventName;

namespace {
// Sub-microsecond noise in the clock must not count as one more second.
constexpr double kRoundingSlack = 1e-6;

void HookEngineReset() {
  // A function-local static is initialised once, so however many entry points call this, a single
  // reset handler is added.
  static const bool hooked = (engine::Engine::onReset().Add([] { Analytics::ResetForTests(); }), true);
  (void)hooked;
}

std::string ErrorText(const char* what, const ClientError& e) {
  return std::string("- ") + what + " - ErrorCode= " + std::to_string(e.code) + ", ErrorMsg= " + e.message + "!";
}

// The second "_"-separated part of a toy's name key, or none.
std::optional<std::string> ToyName(const std::string& nameKey) {
  // "a_b_c" and "a_b" both give "b"; a key without an underscore gives none, which keeps the
  // parameter out of the record.
  auto first = nameKey.find('_');
  if (first == std::string::npos) return std::nullopt;
  auto second = nameKey.find('_', first + 1);
  return nameKey.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::optional<std::string> FirstSku(const QuorvaneScannable& item) {
  if (item._toyIDs.empty()) return std::nullopt;
  return item._toyIDs.front();
}
}  // namespace

std::string Analytics::API_ENDPOINT() { return AnalyticsSettings::Endpoint(); }
std::string Analytics::API_KEY() { return AnalyticsSettings::ApiKey(); }
std::string Analytics::ENCRYPTION_KEY() { return AnalyticsSettings::EncryptionKey(); }

std::string Analytics::FeatureNameText(FeatureName name) {
  // Indexed by the enum's numeric value, so the order here must follow FeatureName exactly. A
  // value past the end, such as 12, is sent as the text "12".
  static const char* names[] = {"Others",     "Quiz",   "Soundscape", "Video",      "Vehicle",      "Orvinet",
                                "Nurturing",  "ARLab",  "DIYW",       "Collection", "dash_n_dodge", "Wishlist"};
  auto i = static_cast<std::int32_t>(name);
  if (i < 0 || i >= static_cast<std::int32_t>(std::size(names))) return std::to_string(i);
  return names[i];
}

double Analytics::Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

void AnalyticsTimer::Restart() {
  start = Analytics::Now();
  paused = 0;
}

std::int32_t AnalyticsTimer::Spent() const { return Analytics::GetFinalTime(start, paused); }

std::int32_t Analytics::GetFinalTime(std::optional<double> timeBefore, std::int32_t timePaused) {
  double now = Now();
  // An unset start falls back to now, which makes the difference zero or less and the result 0.
  // With a start of 10.0, a clock of 15.2 and 2 seconds paused, 3.2 remains and is rounded up to
  // 4.
  double spent = now - timeBefore.value_or(now) - timePaused;
  if (spent <= 0) return 0;
  // Without the slack a difference of 3.0000004 would be reported as 4 seconds; with it the result
  // is 3.
  return static_cast<std::int32_t>(std::ceil(spent - kRoundingSlack));
}

engine::Event<const nlohmann::ordered_json&>& Analytics::_onEventRecorded() {
  HookEngineReset();
  static engine::Event<const nlohmann::ordered_json&> event;
  return event;
}

void Analytics::SetClientConfiguration(std::function<void(ClientSettings&)> configure) {
  HookEngineReset();
  _configure = std::move(configure);
}

// ---- life cycle ----

void Analytics::StartTime() {
  HookEngineReset();
  _window.Restart();
  _feature.start = Now();
}

void Analytics::Initialize() {
  bool production = AppEnvironment::_environment() == AppEnvironment::Values::Production;
  Initialize(API_KEY(), production ? DB_PRODUCTION : DB_DEVELOPMENT, TABLE, API_ENDPOINT(), ENCRYPTION_KEY());
  // If the set-up failed there is no client, and both this call and the upload return without
  // doing anything.
  AddEvent(E::SESSION_START);
  UploadEvent();
}

void Analytics::Initialize(const std::string& aAppKey, const std::string& aDefaultDatabase, const std::string& aTable,
                           const std::string& endpoint, const std::string& aEncryptionKey) {
  std::lock_guard lock(_lock);
  HookEngineReset();
  if (_client) {
    Debug::Log("The analytics SDK is already initialised");
    return;
  }
  try {
    ClientSettings settings;
    settings.appKey = aAppKey;
    settings.defaultDatabase = aDefaultDatabase;
    settings.endpoint = endpoint;
    settings.encryptionKey = aEncryptionKey;
    settings.folder = engine::Application::persistentDataPath() / "analytics";
    // Runs after the defaults are filled in, so the hook can override any of them, and before the
    // settings are moved into the client, after which changes would have no effect.
    if (_configure) _configure(settings);
    EventsClient::SetEnvironment(engine::Application::version(), engine::device::Device::deviceModel(),
                                 engine::device::Device::locale());
    // If this constructor throws, _client stays null and events remain switched off. If a later
    // step throws, the client is already in place and IsInitialized reports true.
    _client = std::make_unique<EventsClient>(std::move(settings));
    _table = aTable;
    _client->Decorate({.recordId = true,
                       .installationId = true,
                       .appInfo = true,
                       .deviceModel = true,
                       .locale = true,
                       .serverTimestamp = true});
    // The inner try keeps a first-run failure from skipping StartSession below.
    try {
      if (_client->IsFirstRun()) {
        EventsClient* client = _client.get();
        // This goes straight to the client rather than through AddEvent, so _onEventRecorded is
        // not raised for it. The first-run mark is cleared only once the record was accepted;
        // after an error it is left as it was.
        client->AddRecord(
            _table, nlohmann::json{{E::EVENT_NAME, E::NEW_INSTALL}},
            [client] {
              client->ClearFirstRun();
              _isDirty = true;
            },
            [](const ClientError& e) { Debug::LogWarning(ErrorText("OnFirstRunError", e)); });
      }
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string("Recording the first run failed: ") + e.what());
    }
    _client->StartSession();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("The analytics SDK could not be set up: ") + e.what());
  }
}

bool Analytics::IsInitialized() { return _client != nullptr; }

nlohmann::ordered_json Analytics::BuildRecord(const std::string& eventName, const Params& parameters) {
  nlohmann::ordered_json record;
  record[E::EVENT_NAME] = eventName;
  for (const auto& p : parameters) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The test is made at compile time for each alternative. A none value creates no key at
          // all, rather than a key holding null.
          if constexpr (!std::is_same_v<V, std::monostate>) record[p.key] = v;
        },
        p.value);
  }
  return record;
}

void Analytics::AddEvent(const std::string& aEventName, const Params& parameters) {
  if (!IsInitialized()) {
    Debug::Log("The analytics SDK is not initialised");
    return;
  }
  try {
    nlohmann::ordered_json record = BuildRecord(aEventName, parameters);
    // Going through text converts the ordered record to plain json, which sorts its keys; the
    // listeners below still get the parameter order. Text that is not valid UTF-8 makes dump
    // throw, which the catch turns into a warning.
    _client->AddRecord(
        _table, nlohmann::json::parse(record.dump()), [] { _isDirty = true; },
        [](const ClientError& e) { Debug::LogWarning(ErrorText("OnEventError", e)); });
    // Raised without waiting for the client's callback, so a listener may see a record that the
    // client then rejects. An exception from a listener is caught here too.
    _onEventRecorded().Invoke(record);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("Recording an analytics event failed: ") + e.what());
  }
}

void Analytics::UploadEvent() {
  if (!IsInitialized() || !_isDirty) return;
  try {
    // A failed upload keeps the buffer (and the dirty flag) for the next trigger.
    _client->Upload([] { _isDirty = false; }, [](const ClientError&) {});
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("Uploading the analytics buffer failed: ") + e.what());
  }
}

void Analytics::EndSession() {
  if (!IsInitialized()) return;
  try {
    _client->EndSession();
    // Marked by hand because ending the session does not pass through AddEvent; otherwise an
    // UploadEvent that follows could find the flag clear and send nothing.
    _isDirty = true;
  } catch (...) {
  }
}

// ---- the manager's hooks ----

void Analytics::Update() {
  if (!IsInitialized()) return;
  // The wait is tested before this frame's time is added, so the upload comes on the frame after
  // the total reaches the limit. The count restarts even when UploadEvent finds nothing to send.
  if (_elapsedTime >= UPLOAD_DELAY) {
    _elapsedTime = 0;
    UploadEvent();
  } else {
    _elapsedTime += engine::Time::deltaTime();
  }
}

void Analytics::OnApplicationFocus(bool focused) {
  if (!focused) {
    _pausedTime = Now();
    return;
  }
  // Gaining focus without an earlier loss leaves _pausedTime unset, which counts as 0 seconds
  // away. An absence of 4.3 seconds adds 5 to each timer, so a video started at 10.0 and read at
  // 30.0 reports 15.
  std::int32_t away = GetFinalTime(_pausedTime, 0);
  // Cleared so that a second focus gain cannot count the same absence again.
  _pausedTime.reset();
  _feature.paused += away;
  _window.paused += away;
  _video.paused += away;
}

void Analytics::OnApplicationPause(bool paused) {
  if (paused) UploadEvent();
  else _elapsedTime = 0;
}

void Analytics::OnApplicationQuit() {
  // The order matters: session_end has to be recorded while the session is open, and EndSession
  // sets the dirty flag that lets the last upload through.
  AddEvent(E::SESSION_END);
  EndSession();
  UploadEvent();
  // The upload's thread must end before the app shuts the TLS library down.
  if (_client) _client->Close(QUIT_UPLOAD_BOUND);
  Singleton<Analytics>::OnApplicationQuit();
}

void Analytics::ResetForTests() {
  std::lock_guard lock(_lock);
  _client.reset();
  _table.clear();
  _isDirty = false;
  _oldWindowName = APPLICATION_START;
  _window = {};
  _video = {};
  _feature = {};
  _pausedTime.reset();
  _currentFeature = FeatureName::Others;
  _gameStr.clear();
  // A reset also drops the settings hook, so a test has to set it again before its next
  // Initialize.
  _configure = nullptr;
  _onEventRecorded().Clear();
  Singleton<Analytics>::ResetForTests();
}

// ---- common values ----

const char* Analytics::BrowseOwnership(const DinosaurBase* dino) {
  // Tested first, so the current dinosaur of the week is reported as DOTW even when it is also
  // unlocked. A null must not get here, and callers check for it.
  if (dino == DinoOfTheWeek::Current()) return E::DOTW;
  return DinosaurDatabase::GetCurrentlyUnlocked(dino, false) ? E::UNLOCKED : E::LOCKED;
}

const char* Analytics::GameOwnership(const DinosaurBase* dino) {
  // Games have no locked result: a dinosaur that is not unlocked is taken to be playable as the
  // dinosaur of the week.
  return DinosaurDatabase::GetUnlocked(dino) ? E::UNLOCKED : E::DOTW;
}

// dino_name, vumark_id and ownership; all three none without a dinosaur.
Analytics::Params Analytics::DinoParams(const DinosaurBase* dino, const char* ownership) {
  if (!dino) return {EventParam::Of(E::DINO_NAME, std::nullopt), EventParam::Of(E::VUMARK_ID, std::nullopt),
                     EventParam::Of(E::OWNERSHIP, std::nullopt)};
  return {EventParam::Of(E::DINO_NAME, dino->_masterRefName), EventParam::Of(E::VUMARK_ID, dino->GetVuforiaID()),
          EventParam::Of(E::OWNERSHIP, ownership)};
}

// ---- events ----

void Analytics::Navigation(const ui::Window* window) {
  // Returning here leaves the timer and _oldWindowName untouched. The first navigation after
  // set-up therefore comes from APPLICATION_START and covers the whole time since StartTime:
  // started at 2.0 and recorded at 9.5 without a pause, it reports 8 seconds.
  if (!window || !IsInitialized()) return;
  std::string to = ui::WindowExtension::GetAnalyticsName(window);
  Params params{EventParam::Of(E::LOCATION_FROM, _oldWindowName), EventParam::Of(E::LOCATION_TO, to),
                EventParam::Of(E::TIME_SPENT, _window.Spent())};
  _window.Restart();
  const DinosaurBase* dino = DinoSelection::_current();
  for (auto& p : DinoParams(dino, dino ? BrowseOwnership(dino) : nullptr)) params.push_back(std::move(p));
  AddEvent(E::NAVIGATION, params);
  _oldWindowName = to;
}

void Analytics::Feature(FeatureName featureName) {
  // Entering the current feature again records nothing and lets its timer run on, so repeated
  // calls do not split one stay into several events.
  if (!IsInitialized() || featureName == _currentFeature) return;
  std::string from = FeatureNameText(_currentFeature);
  _currentFeature = featureName;
  Params params{EventParam::Of(E::FEATURE_FROM, from), EventParam::Of(E::FEATURE_TO, FeatureNameText(featureName)),
                EventParam::Of(E::TIME_SPENT, _feature.Spent())};
  _feature.Restart();
  AddEvent(E::FEATURE, params);
}

void Analytics::Scan(const QuorvaneScannable* quorvaneScannable) {
  if (!quorvaneScannable || !IsInitialized()) return;
  Params params;
  if (auto* dino = dynamic_cast<const DinosaurBase*>(quorvaneScannable)) {
    // Ownership is read at the moment of the call. A scan has to be recorded before it unlocks its
    // item, or a first scan would be reported as ALREADY_OWNED.
    bool owned = DinosaurDatabase::GetCurrentlyUnlocked(dino, false);
    params = {EventParam::Of(E::DINO_NAME, dino->_masterRefName), EventParam::Of(E::VUMARK_ID, dino->GetVuforiaID()),
              EventParam::Of(E::STATUS, owned ? E::ALREADY_OWNED : E::COMPLETE)};
  } else if (auto* toy = dynamic_cast<const Toy*>(quorvaneScannable)) {
    bool owned = ToyDatabase::GetToyUnlocked(toy);
    params = {EventParam::Of(E::DINO_NAME, ToyName(toy->_nameKey)), EventParam::Of(E::VUMARK_ID, toy->GetVuforiaID()),
              EventParam::Of(E::STATUS, owned ? E::ALREADY_OWNED : E::COMPLETE)};
  } else {
    // Scannables that are neither dinosaurs nor toys are dropped without an event.
    return;
  }
  params.push_back(EventParam::Of(E::SKU, FirstSku(*quorvaneScannable)));
  AddEvent(E::SCAN, params);
}

void Analytics::WishList(const DinosaurBase* dino, bool add, bool fromScan) {
  if (!dino || !IsInitialized()) return;
  // A scan takes precedence whether the item is added or removed. Of the manual changes only a
  // removal has a detail; a manual add leaves the parameter out.
  const char* detail = fromScan ? E::SCANNED : add ? nullptr : E::MANUALLY_REMOVED;
  AddEvent(E::WISHLIST, {EventParam::Of(E::DINO_NAME, dino->_masterRefName),
                         EventParam::Of(E::VUMARK_ID, dino->GetVuforiaID()),
                         EventParam::Of(E::STATUS, add ? E::ADDED : E::REMOVED), EventParam::Of(E::DETAIL, detail),
                         EventParam::Of(E::SKU, FirstSku(*dino))});
}

void Analytics::Picture() {
  if (!IsInitialized()) return;
  const DinosaurBase* dino = DinoSelection::_current();
  AddEvent(E::PICTURE, DinoParams(dino, dino ? BrowseOwnership(dino) : nullptr));
}

void Analytics::VideoStart(const std::string& videoUrl, const std::string& videoTitle, std::int32_t videoLength) {
  if (!IsInitialized()) return;
  AddEvent(E::VIDEO_START, {EventParam::Of(E::VIDEO_ID, videoUrl), EventParam::Of(E::VIDEO_NAME, videoTitle),
                            EventParam::Of(E::VIDEO_LENGTH, videoLength)});
  // Games restart this same clock, so a game or video begun before this one ends would shorten the
  // time reported at its end.
  _video.Restart();
}

void Analytics::VideoEnd(const std::string& videoUrl, const std::string& videoTitle, std::int32_t videoLength) {
  if (!IsInitialized()) return;
  std::int32_t spent = _video.Spent();
  // Elapsed time decides, not the playback position, with one second of tolerance: for a length of
  // 60, 58 seconds is QUIT and 59 is COMPLETE. The 64-bit arithmetic keeps the subtraction from
  // overflowing.
  bool quit = static_cast<std::int64_t>(spent) < static_cast<std::int64_t>(videoLength) - 1;
  AddEvent(E::VIDEO_END, {EventParam::Of(E::VIDEO_ID, videoUrl), EventParam::Of(E::VIDEO_NAME, videoTitle),
                          EventParam::Of(E::VIDEO_LENGTH, videoLength), EventParam::Of(E::TIME_SPENT, spent),
                          EventParam::Of(E::STATUS, quit ? E::QUIT : E::COMPLETE)});
}

void Analytics::CageUnlock() {
  if (!IsInitialized()) return;
  // Worked out afresh on each call from the unlocked cages and the prices now in force. Two cages
  // priced 100 and 250 plus one without a price give 350 and a warning.
  std::int64_t spent = 0;
  if (Serie* vantelo = DinosaurDatabase::_vantelo) {
    auto& cages = GameProgress::GetCagesData();
    for (DinosaurBase* d : vantelo->_dinosaurs2()) {
      auto* dino = dynamic_cast<DinosaurVantelo*>(d);
      runner::CageData* cage = dino ? dino->_cageData.get() : nullptr;
      if (!cage) continue;
      auto entry = cages.find(cage->name());
      // A cage that has no progress entry, or is still locked, has cost nothing.
      if (entry == cages.end() || !entry->second._unlock) continue;
      // The index comes from the progress file and the prices from the backend's game list.
      if (auto price = GameListSettings::GetJoinedPrice(entry->second._index)) spent += *price;
      else Debug::LogWarning("No price for cage " + cage->name() + " at index " + std::to_string(entry->second._index));
    }
  }
  nlohmann::ordered_json detail;
  detail["total_cage_unlocked"] = GameProgress::GetTotalCageUnlock();
  detail["available_currency"] = GameProgress::GetCurrency();
  detail["spent_currency"] = spent;
  // A parameter cannot hold a nested object, so the detail travels as JSON text.
  AddEvent(E::CAGE_DETAIL, {EventParam::Of(E::DETAIL_JSON, detail.dump())});
}

void Analytics::GameStart(const char* game, bool withDino) {
  // The public start methods check IsInitialized before calling this and restart _video
  // afterwards; this helper does neither.
  Params params{EventParam::Of(E::EVENT_INFO, game)};
  if (withDino) {
    const DinosaurBase* dino = DinoSelection::_current();
    for (auto& p : DinoParams(dino, dino ? GameOwnership(dino) : nullptr)) params.push_back(std::move(p));
  }
  params.push_back(EventParam::Of(E::STATUS, _gameStr));
  AddEvent(E::GAME_START, params);
}

void Analytics::GameEnd(const char* game, Params tail, bool withDino) {
  Params params{EventParam::Of(E::EVENT_INFO, game)};
  if (withDino) {
    // The selection is read again at the end, so if it changed during the game the start and end
    // records name different dinosaurs.
    const DinosaurBase* dino = DinoSelection::_current();
    for (auto& p : DinoParams(dino, dino ? GameOwnership(dino) : nullptr)) params.push_back(std::move(p));
  }
  params.push_back(EventParam::Of(E::TIME_SPENT, _video.Spent()));
  // The tail is passed by value, which is why its entries can be moved; they follow time_spent in
  // the record.
  for (auto& p : tail) params.push_back(std::move(p));
  AddEvent(E::GAME_END, params);
}

void Analytics::RunnerGameStart() {
  if (!IsInitialized()) return;
  GameStart(E::RUNNER_GAME, false);
  _video.Restart();
}

void Analytics::RunnerGameEnd(std::int32_t distance, std::int32_t currency) {
  if (!IsInitialized()) return;
  // The status is _gameStr as it stands at the end, so a screen that wants a different value from
  // the start must set it before this call.
  GameEnd(E::RUNNER_GAME,
          {EventParam::Of(E::CURRENCY, currency), EventParam::Of(E::DISTANCE, distance),
           EventParam::Of(E::STATUS, _gameStr)},
          false);
}

void Analytics::OrvinetGameStart() {
  if (!IsInitialized()) return;
  GameStart(E::ORVINET_GAME, true);
  _video.Restart();
}

void Analytics::OrvinetGameEnd(const std::string& status, const std::string& trophy) {
  if (!IsInitialized()) return;
  // Here the caller supplies the status; _gameStr goes only into the start record.
  GameEnd(E::ORVINET_GAME, {EventParam::Of(E::STATUS, status), EventParam::Of(E::TROPHY, trophy)}, true);
}

void Analytics::NurturingGameStart() {
  if (!IsInitialized()) return;
  GameStart(E::NURTURING_GAME, true);
  _video.Restart();
}

void Analytics::NurturingGameEnd(const std::string& status, const std::string& badge) {
  if (!IsInitialized()) return;
  GameEnd(E::NURTURING_GAME, {EventParam::Of(E::STATUS, status), EventParam::Of(E::BADGE, badge)}, true);
}

void Analytics::RuvUdedozStart() {
  if (!IsInitialized()) return;
  // Built directly rather than through GameStart because _gameStr is sent as DETAIL here, not as
  // STATUS, and no dinosaur is attached.
  AddEvent(E::GAME_START, {EventParam::Of(E::EVENT_INFO, E::SOUNDSCAPE), EventParam::Of(E::DETAIL, _gameStr)});
  _video.Restart();
}

void Analytics::RuvUdedozEnd(const std::string& json) {
  if (!IsInitialized()) return;
  AddEvent(E::GAME_END, {EventParam::Of(E::EVENT_INFO, E::SOUNDSCAPE), EventParam::Of(E::TIME_SPENT, _video.Spent()),
                         EventParam::Of(E::DETAIL, _gameStr), EventParam::Of(E::DETAIL_JSON, json)});
}

void Analytics::RuvUdedozRecord(std::int32_t id, std::int32_t recordTime, const std::string& json) {
  if (!IsInitialized()) return;
  // The caller measures recordTime, and _video is neither read nor restarted, so recordings leave
  // the time reported by RuvUdedozEnd unchanged.
  AddEvent(E::RECORDING, {EventParam::Of(E::ID, id), EventParam::Of(E::DETAIL, _gameStr),
                          EventParam::Of(E::TIME_SPENT, recordTime), EventParam::Of(E::DETAIL_JSON, json)});
}

}  // namespace ca::zepho
