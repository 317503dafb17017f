/*
 * Follows runtime permissions on a simulated phone from the first record to the final answer. Each
 * type has a status that is stored in PlayerPrefs and checked against what the system grants. A
 * request ends at once if its status is already known; otherwise it goes to the installed
 * pre-prompt or, without one, straight to the system, whose results arrive one name per frame. The
 * service, the stored keys and the simulated system are shared static state, so table tests call
 * NewDevice for each row. A second fixture tests the simulated system alone.
 */
#include "framework/mobile/permissions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/mobile/permissions_android.h"
#include "framework/mobile/permissions_listener.h"
#include "platform/device/android.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/prefs.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::mobile::Permissions;
using ca::zepho::mobile::PermissionsAndroid;
using ca::zepho::mobile::PermissionsListener;
using engine::PlayerPrefs;
using engine::android::Android;
using engine::android::BridgeError;
using engine::android::PermissionAnswer;
using engine::android::RuntimePermissions;
using engine::device::Device;
using Type = Permissions::Type;
using Status = Permissions::Status;
using Request = Permissions::PermissionRequest;
using Answers = Request::Answers;
using Names = std::vector<std::string>;

const std::string CAMERA = "android.permission.CAMERA";

// The completion receives the request by reference, so its values are copied here and later
// changes to the request cannot alter what was noted.
struct Outcome {
  Status status;
  Answers answer;
  bool completed;
};

class PermissionsTest : public kuvo::testing::EngineTest {
 protected:
  // Asks for `type`, noting every completion.
  void Ask(Type type, bool openSettings = false) {
    Permissions::Request(
        type,
        [this](Request& r) {
          // Entries are appended and not overwritten, so the size of the list also shows whether a
          // completion ran twice.
          outcomes.push_back({r._status(), r._Answer(), r._HasCompleted()});
        },
        openSettings);
  }
  // A pre-prompt that keeps the requests it is given, to answer them later.
  void InstallPrePrompt() {
    // Holding the shared pointer keeps the request alive after Ask returns, so a test can accept
    // it many frames later.
    Permissions::MakeInAppPermissionRequest([this](std::shared_ptr<Request> r) { prompted.push_back(std::move(r)); });
  }
  // A fresh run on the same device: the system's grants and the stored keys stay.
  static void Restart() {
    // Saving comes first so that this run's values survive the reopening. The service is reset
    // last and builds its records from the stored keys on its next use.
    PlayerPrefs::Save();
    PlayerPrefs::ReopenForTests();
    Permissions::ResetForTests();
  }
  // A different phone: nothing granted, nothing stored, nothing asked yet.
  void NewDevice(int apiLevel = 33) {
    // The API level has to be set before the service is used again, because first use already
    // decides by it whether storage counts as granted. The recorded outcomes and prompts are
    // emptied too, so a row counts only its own.
    RuntimePermissions::ResetForTests();
    Permissions::ResetForTests();
    PlayerPrefs::DeleteAll();
    Android::ResetForTests();
    Device::SetAndroidApiLevel(apiLevel);
    outcomes.clear();
    prompted.clear();
  }
  static void GrantNatively(Type type) {
    // A type may stand for several names, and it counts as granted only when the system grants all
    // of them.
    for (const auto& name : PermissionsAndroid::GetAndroidPermissionString(type))
      RuntimePermissions::SetGranted(name, true);
  }
  // The default -100 is no status, so a missing key cannot pass for an expected value.
  static int Stored(Type type) { return PlayerPrefs::GetInt(std::string(Permissions::KeyOf(type)), -100); }

  std::vector<Outcome> outcomes;
  std::vector<std::shared_ptr<Request>> prompted;
};

TEST_F(PermissionsTest, FirstUseRecordsEveryTypeUnderItsOwnKey) {
  Device::SetAndroidApiLevel(28);
  EXPECT_FALSE(PlayerPrefs::HasKey("Camera"));
  // Asking about a single type is enough to create and store the records of all five.
  Permissions::Verify(Type::Microphone);

  const auto& records = Permissions::_devicePermissions();
  ASSERT_EQ(records.size(), std::size(Permissions::ALL_TYPES));
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->_Type(), Permissions::ALL_TYPES[i]);
  for (const char* key : {"Camera", "Storage", "Microphone", "Bluetooth", "PushNotification"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt(key, -100), static_cast<int>(Status::Undetermined));
  }

  // From API level 29 storage needs no asking: it is recorded as granted from the start.
  NewDevice(29);
  Permissions::Verify(Type::Camera);
  EXPECT_EQ(Stored(Type::Storage), static_cast<int>(Status::Granted));
  EXPECT_EQ(Stored(Type::Camera), static_cast<int>(Status::Undetermined));
}

// Each type is found by its value, not by its position in the list (the values skip 1):
// granting one type's names grants that type and no other, under its own key.
TEST_F(PermissionsTest, EachTypeAnswersForItselfOnly) {
  for (Type granted : Permissions::ALL_TYPES) {
    SCOPED_TRACE(Permissions::KeyOf(granted));
    NewDevice(28);  // storage needs asking; Bluetooth has three names
    GrantNatively(granted);
    EXPECT_EQ(Permissions::RecordOf(granted)->_Type(), granted);
    // The other types are verified as well, so a grant that leaked to a neighbour would show.
    for (Type t : Permissions::ALL_TYPES) {
      SCOPED_TRACE(Permissions::KeyOf(t));
      const Status expected = t == granted ? Status::Granted : Status::Undetermined;
      EXPECT_EQ(Permissions::Verify(t), expected);
      EXPECT_EQ(Permissions::IsGranted(t), t == granted);
      EXPECT_EQ(Stored(t), static_cast<int>(expected));
    }
  }
}

TEST_F(PermissionsTest, AValueOutsideTheTypesIsAProgrammingError) {
  // 1 is the gap between the type values, while 6 and -1 lie outside them. A plain range check
  // would let 1 through.
  for (int value : {1, 6, -1}) {
    SCOPED_TRACE(value);
    const auto type = static_cast<Type>(value);
    EXPECT_THROW(Permissions::Verify(type), std::invalid_argument);
    EXPECT_THROW(Permissions::IsGranted(type), std::invalid_argument);
    EXPECT_THROW(Ask(type), std::invalid_argument);
    EXPECT_THROW(Permissions::KeyOf(type), std::invalid_argument);
    EXPECT_THROW(PermissionsAndroid::GetAndroidPermissionString(type), std::invalid_argument);
  }
  // The exception comes before anything else happens: no completion has run and the system was not
  // asked.
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(RuntimePermissions::requests().empty());
}

TEST_F(PermissionsTest, AndroidNamesAndWhatNeedsAskingFollowTheApiLevel) {
  struct Case {
    int api;
    Type type;
    Names names;
  };
  // Bluetooth has two rows because its names change between API level 30, with three, and 31, with
  // two others.
  const Case cases[] = {
      {33, Type::Camera, {CAMERA}},
      {28, Type::Storage, {"android.permission.WRITE_EXTERNAL_STORAGE"}},
      {33, Type::Microphone, {"android.permission.RECORD_AUDIO"}},
      {30,
       Type::Bluetooth,
       {"android.permission.BLUETOOTH", "android.permission.BLUETOOTH_ADMIN",
        "android.permission.ACCESS_FINE_LOCATION"}},
      {31, Type::Bluetooth, {"android.permission.BLUETOOTH_SCAN", "android.permission.BLUETOOTH_CONNECT"}},
      {33, Type::PushNotification, {"android.permission.POST_NOTIFICATIONS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << Permissions::KeyOf(c.type) << " at " << c.api);
    Device::SetAndroidApiLevel(c.api);
    EXPECT_EQ(PermissionsAndroid::GetAndroidPermissionString(c.type), c.names);
  }

  struct Level {
    int api;
    bool storage;
    bool notifications;
  };
  // The levels stand on both sides of each boundary: 28 and 29 for storage, 32 and 33 for
  // notifications.
  for (const Level l :
       {Level{28, true, false}, Level{29, false, false}, Level{32, false, false}, Level{33, false, true}}) {
    SCOPED_TRACE(l.api);
    Device::SetAndroidApiLevel(l.api);
    EXPECT_EQ(Permissions::IsStoragePermissionRequired(), l.storage);
    EXPECT_EQ(Permissions::IsNotificationPermissionRequired(), l.notifications);
  }
}

TEST_F(PermissionsTest, TheStatusAtStartComesFromTheStoreAndTheSystem) {
  struct Case {
    const char* name;
    Type type;
    int api;
    // Empty means that the key does not exist, which is a different case from any stored number.
    std::optional<int> stored;
    bool systemGrants;
    Status expected;
  };
  // A grant by the system wins over whatever is stored. Without one, only a stored refusal, 2, is
  // kept, and other values such as 7 read as undetermined. Storage from API level 29 is granted
  // even over a stored refusal.
  const Case cases[] = {
      {"nothing stored", Type::Camera, 33, std::nullopt, false, Status::Undetermined},
      {"a grant the user revoked since", Type::Camera, 33, 0, false, Status::Undetermined},
      {"a refusal", Type::Camera, 33, 2, false, Status::Denied},
      {"a refusal allowed in the settings since", Type::Camera, 33, 2, true, Status::Granted},
      {"granted", Type::Camera, 33, 1, true, Status::Granted},
      {"a stored value of no status", Type::Camera, 33, 7, false, Status::Undetermined},
      {"storage from API level 29", Type::Storage, 29, 2, false, Status::Granted},
      {"storage below API level 29", Type::Storage, 28, 2, false, Status::Denied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice(c.api);
    // The key is written before the service is first used in this row, so the record is built from
    // it.
    if (c.stored) PlayerPrefs::SetInt(std::string(Permissions::KeyOf(c.type)), *c.stored);
    if (c.systemGrants) GrantNatively(c.type);
    EXPECT_EQ(Permissions::RecordOf(c.type)->_Status(), c.expected);
    EXPECT_EQ(Permissions::Verify(c.type), c.expected);
    // The status that was worked out is written back, so an outdated or meaningless stored number
    // does not last.
    EXPECT_EQ(Stored(c.type), static_cast<int>(c.expected));
  }
}

// Nothing to ask: the completion runs at once, once, and the request is neither shown to
// the pre-prompt nor to the system (so its answer stays undetermined and it is not marked
// completed).
TEST_F(PermissionsTest, AnswersKnownWithoutAskingEndAtOnce) {
  struct Case {
    const char* name;
    Type type;
    int api;
    bool systemGrants;
  };
  const Case cases[] = {
      {"storage at API level 29", Type::Storage, 29, false},
      {"storage at API level 33", Type::Storage, 33, false},
      {"notifications at API level 32", Type::PushNotification, 32, false},
      {"notifications at API level 26", Type::PushNotification, 26, false},
      {"notifications already granted", Type::PushNotification, 33, true},
      {"camera already granted", Type::Camera, 33, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice(c.api);
    if (c.systemGrants) GrantNatively(c.type);
    // The pre-prompt is installed so that the empty list below proves it was passed over.
    InstallPrePrompt();
    Ask(c.type);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, Status::Granted);
    EXPECT_EQ(outcomes[0].answer, Answers::Undetermined);
    EXPECT_FALSE(outcomes[0].completed);
    EXPECT_EQ(Stored(c.type), static_cast<int>(Status::Granted));
    // A few more frames would bring out a second, late completion.
    Step(3);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(prompted.empty());
    EXPECT_TRUE(RuntimePermissions::requests().empty());
  }
}

TEST_F(PermissionsTest, ThePrePromptOwnsTheRequestUntilItAccepts) {
  struct Case {
    const char* name;
    PermissionAnswer user;
    Status status;
    // True only after a plain refusal. Neither a grant nor a refusal for good leaves a reason to
    // explain the request again.
    bool rationale;
  };
  const Case cases[] = {
      {"allowed", PermissionAnswer::Grant, Status::Granted, false},
      {"refused", PermissionAnswer::Deny, Status::Denied, true},
      {"refused for good", PermissionAnswer::DenyAndDontAskAgain, Status::Denied, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice();
    InstallPrePrompt();
    Ask(Type::Camera);
    ASSERT_EQ(prompted.size(), 1u);
    EXPECT_EQ(prompted[0]->_type(), Type::Camera);
    EXPECT_EQ(prompted[0]->_status(), Status::Undetermined);
    EXPECT_EQ(prompted[0]->_Answer(), Answers::Undetermined);

    // The explanation stays up for a while; nothing is asked meanwhile.
    Step(5);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(RuntimePermissions::requests().empty());

    prompted[0]->AcceptRequest();
    prompted.clear();  // the pending system answer keeps the request alive
    // The system is asked within AcceptRequest itself, before any frame has run.
    EXPECT_EQ(RuntimePermissions::requests(), std::vector<Names>{{CAMERA}});
    Step(3);  // the user has not answered the dialog yet
    EXPECT_TRUE(outcomes.empty());

    // The answer is given only now, so the result has to arrive in the very next frame.
    RuntimePermissions::SetAnswer(CAMERA, c.user);
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, c.status);
    // The answer records what happened at the pre-prompt and the status what the system decided. A
    // user can therefore accept here and still end as Denied.
    EXPECT_EQ(outcomes[0].answer, Answers::Accepted);
    EXPECT_TRUE(outcomes[0].completed);
    EXPECT_EQ(Stored(Type::Camera), static_cast<int>(c.status));
    // Verify checks the system again and must not turn a refusal back into undetermined.
    EXPECT_EQ(Permissions::Verify(Type::Camera), c.status);
    EXPECT_EQ(RuntimePermissions::ShouldShowRationale(CAMERA), c.rationale);
  }
}

TEST_F(PermissionsTest, WithoutAPrePromptTheSystemIsAskedAtOnce) {
  // The answer is prepared beforehand, so a single frame is enough to finish the request.
  RuntimePermissions::SetAnswer(CAMERA, PermissionAnswer::Grant);
  Ask(Type::Camera);
  EXPECT_EQ(RuntimePermissions::requests(), std::vector<Names>{{CAMERA}});
  Step();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].status, Status::Granted);
  // With no pre-prompt to ask, the request counts as accepted.
  EXPECT_EQ(outcomes[0].answer, Answers::Accepted);

  // A request with no completion still records its outcome.
  RuntimePermissions::SetAnswer("android.permission.RECORD_AUDIO", PermissionAnswer::Deny);
  Permissions::Request(Type::Microphone, nullptr, false);
  Step();
  EXPECT_EQ(Permissions::Verify(Type::Microphone), Status::Denied);
  EXPECT_EQ(Stored(Type::Microphone), static_cast<int>(Status::Denied));
}

TEST_F(PermissionsTest, ThePrePromptMayDeclineWithoutAskingTheSystem) {
  Permissions::MakeInAppPermissionRequest(
      [](std::shared_ptr<Request>) { ADD_FAILURE() << "replaced pre-prompt asked"; });
  // A second installation replaces the first. This one declines inside the callback, so the
  // completion has already run when Ask returns.
  Permissions::MakeInAppPermissionRequest([](std::shared_ptr<Request> r) { r->DenyRequest(); });
  Ask(Type::Camera);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].answer, Answers::Denied);
  // The system gave no answer, so the status is not turned into a refusal; only the answer says
  // Denied.
  EXPECT_EQ(outcomes[0].status, Status::Undetermined);
  EXPECT_TRUE(outcomes[0].completed);
  EXPECT_EQ(Stored(Type::Camera), static_cast<int>(Status::Undetermined));
  EXPECT_TRUE(RuntimePermissions::requests().empty());
}

// One request asks for every name of the type. One refusal ends it as Denied at once; it
// ends as Granted only after the last name is granted; results after the end change nothing.
TEST_F(PermissionsTest, ATypeOfSeveralNamesNeedsEveryOneGranted) {
  using A = PermissionAnswer;
  struct Case {
    const char* name;
    int api;
    std::vector<PermissionAnswer> answers;  // one per name, in order
    // Counted from 1: the number of the result that brings the completion.
    size_t endsAfterResult;
    Status status;
  };
  // In "the first refused", frame 1 brings the refusal and the completion. Frame 2 brings the
  // grant of the second name, which is still counted but leaves the outcome at Denied.
  const Case cases[] = {
      {"both granted", 31, {A::Grant, A::Grant}, 2, Status::Granted},
      {"the second refused", 31, {A::Grant, A::Deny}, 2, Status::Denied},
      {"the first refused", 31, {A::Deny, A::Grant}, 1, Status::Denied},
      {"the first refused for good", 33, {A::DenyAndDontAskAgain, A::Grant}, 1, Status::Denied},
      {"three names granted", 30, {A::Grant, A::Grant, A::Grant}, 3, Status::Granted},
      {"location refused", 30, {A::Grant, A::Grant, A::Deny}, 3, Status::Denied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice(c.api);
    const Names names = PermissionsAndroid::GetAndroidPermissionString(Type::Bluetooth);
    ASSERT_EQ(names.size(), c.answers.size());
    // All answers are prepared before the request is accepted, so no name holds up the ones after
    // it.
    for (size_t i = 0; i < names.size(); ++i) RuntimePermissions::SetAnswer(names[i], c.answers[i]);
    InstallPrePrompt();
    Ask(Type::Bluetooth);
    ASSERT_EQ(prompted.size(), 1u);
    // A copy of the pointer is kept because the callback counters are read after the request has
    // ended.
    auto request = prompted[0];
    request->AcceptRequest();
    EXPECT_EQ(RuntimePermissions::requests(), std::vector<Names>{names});
    EXPECT_EQ(request->_NeededCallbacks(), static_cast<int>(names.size()));

    // The stand-in delivers one name's result per frame.
    for (size_t result = 1; result <= names.size(); ++result) {
      SCOPED_TRACE(result);
      Step();
      // Results are still counted after the request has ended, so this rises to the number of
      // names even when the first one was refused.
      EXPECT_EQ(request->_ObtainedCallbacks(), static_cast<int>(result));
      EXPECT_EQ(outcomes.size(), result >= c.endsAfterResult ? 1u : 0u);
    }
    // Two idle frames make sure that no further completion follows the last result.
    Step(2);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, c.status);
    EXPECT_TRUE(outcomes[0].completed);
    EXPECT_EQ(Permissions::Verify(Type::Bluetooth), c.status);
    EXPECT_EQ(Stored(Type::Bluetooth), static_cast<int>(c.status));
  }
}

TEST_F(PermissionsTest, ARefusedTypeIsNotAskedAgainButMayOpenTheSettingsPage) {
  // The package name has to appear in the data of the settings intent checked below.
  Android::SetPackageName("ca.zepho.kuvo.beta");
  RuntimePermissions::SetAnswer(CAMERA, PermissionAnswer::Deny);
  Ask(Type::Camera);
  Step();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].status, Status::Denied);

  // Next run: the refusal is remembered, and the system is not asked again.
  Restart();
  // If the system were asked again it would now grant, so a status of Denied shows that it was
  // not.
  RuntimePermissions::SetAnswer(CAMERA, PermissionAnswer::Grant);
  for (bool openSettings : {false, true}) {
    SCOPED_TRACE(openSettings);
    outcomes.clear();
    Ask(Type::Camera, openSettings);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, Status::Denied);
    // The refusal already came from the system, so the request ends as accepted and completed with
    // no prompt at all.
    EXPECT_EQ(outcomes[0].answer, Answers::Accepted);
    EXPECT_TRUE(outcomes[0].completed);
    // The one request is the one from the first run.
    EXPECT_EQ(RuntimePermissions::requests().size(), 1u);
    // False runs first, so a page opened without being asked for would show as a count of 1 too
    // early.
    EXPECT_EQ(Android::startedActivities().size(), openSettings ? 1u : 0u);
  }
  const auto intent = Android::startedActivities().at(0);
  EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(intent.data, "package:ca.zepho.kuvo.beta");
  EXPECT_EQ(intent.categories, Names{"android.intent.category.DEFAULT"});
  EXPECT_EQ(intent.flags, 268435456);

  // The user allows it on the settings page.
  RuntimePermissions::SetGranted(CAMERA, true);
  // Verify asks the system each time, so a grant made outside the app replaces the remembered
  // refusal without a new request.
  EXPECT_EQ(Permissions::Verify(Type::Camera), Status::Granted);
  EXPECT_EQ(Stored(Type::Camera), static_cast<int>(Status::Granted));
}

TEST_F(PermissionsTest, AFailureToOpenTheSettingsPageIsPassedOn) {
  for (bool noActivity : {true, false}) {
    SCOPED_TRACE(noActivity ? "no activity" : "no settings screen");
    NewDevice();
    // A stored refusal is what leads Ask to the settings page; an undetermined type would go to
    // the system.
    PlayerPrefs::SetInt("Camera", static_cast<int>(Status::Denied));
    if (noActivity)
      Android::SetHasCurrentActivity(false);
    else
      Android::SetUnhandledIntentAction(PermissionsAndroid::APPLICATION_DETAILS_SETTINGS);
    // The error leaves Ask before the completion runs, so a caller has to handle the exception and
    // cannot count on its callback. The stored refusal is untouched.
    EXPECT_THROW(Ask(Type::Camera, true), BridgeError);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Permissions::Verify(Type::Camera), Status::Denied);
  }
}

TEST_F(PermissionsTest, BluetoothOnIosIsRecordedRefused) {
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  // The request ends at once as refused, without a frame and without asking the system.
  Ask(Type::Bluetooth);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].status, Status::Denied);
  EXPECT_TRUE(outcomes[0].completed);
  EXPECT_EQ(Stored(Type::Bluetooth), static_cast<int>(Status::Denied));
  EXPECT_TRUE(RuntimePermissions::requests().empty());
}

TEST_F(PermissionsTest, TheListenerPassesTextsOnUnread) {
  auto* listener = engine::GameObject::Create("Permissions")->AddComponent<PermissionsListener>();
  // Without a handler the call has no effect, and the text is not kept for one added later.
  listener->PermissionCallback("Camera:0");  // nobody listens yet
  std::vector<std::string> received;
  listener->Initialize([&](const std::string& text) { received.push_back(text); });
  listener->PermissionCallback("Camera:0");
  // The listener checks no format, so making sense of the text is left to the handler.
  listener->PermissionCallback("not a status");
  EXPECT_EQ(received, (Names{"Camera:0", "not a status"}));
}

// The system side of the simulated phone.
class AndroidPermissionsTest : public kuvo::testing::EngineTest {
 protected:
  // The three kinds of result go into one list, so a single comparison checks both the kind and
  // the order.
  engine::android::PermissionResultHandlers Note() {
    return {[this](const std::string& n) { results.push_back("granted " + n); },
            [this](const std::string& n) { results.push_back("denied " + n); },
            [this](const std::string& n) { results.push_back("never " + n); }};
  }
  std::vector<std::string> results;
};

TEST_F(AndroidPermissionsTest, NamesAreAnsweredInOrderOnePerFrame) {
  // The three names start out differently: "a" is already granted, "b" has no answer yet and "c"
  // will be refused.
  RuntimePermissions::SetGranted("a", true);
  RuntimePermissions::SetAnswer("c", PermissionAnswer::Deny);
  RuntimePermissions::Request({"a", "b", "c"}, Note());
  EXPECT_TRUE(results.empty());  // never during the request itself
  Step();
  EXPECT_EQ(results, Names{"granted a"});  // already granted: no dialog needed
  Step(3);                                 // "b" is not answered yet: it and "c" wait
  EXPECT_EQ(results.size(), 1u);
  // "c" has an answer but may not overtake "b", so both are still waiting.
  EXPECT_EQ(RuntimePermissions::pendingResults(), 2u);
  RuntimePermissions::SetAnswer("b", PermissionAnswer::DenyAndDontAskAgain);
  // One frame for "b" and one for "c".
  Step(2);
  EXPECT_EQ(results, (Names{"granted a", "never b", "denied c"}));
  // Only the plain refusal leaves a rationale to show; "b" was refused for good.
  EXPECT_TRUE(RuntimePermissions::ShouldShowRationale("c"));
  EXPECT_FALSE(RuntimePermissions::ShouldShowRationale("b"));
  EXPECT_FALSE(RuntimePermissions::IsGranted("b"));

  // "Don't ask again" holds whatever the user would answer now, until the name is
  // granted on the settings page; a handler may ask again.
  RuntimePermissions::SetAnswer("b", PermissionAnswer::Grant);
  RuntimePermissions::SetAnswer("c", PermissionAnswer::Grant);
  auto handlers = Note();
  // Only this handler is replaced. It starts a request while a result is being delivered, which
  // the queue has to allow.
  handlers.onDeniedAndDontAskAgain = [this](const std::string& n) {
    results.push_back("never " + n);
    RuntimePermissions::Request({"c"}, Note());
  };
  results.clear();
  RuntimePermissions::Request({"b"}, handlers);
  // The first frame delivers "b" and its handler asks for "c", and the second frame delivers "c".
  Step(2);
  EXPECT_EQ(results, (Names{"never b", "granted c"}));
  EXPECT_FALSE(RuntimePermissions::ShouldShowRationale("c"));
  // Granting and then revoking lifts the refusal for good but leaves the name not granted. The
  // next request is therefore answered by the Grant prepared earlier.
  RuntimePermissions::SetGranted("b", true);
  RuntimePermissions::SetGranted("b", false);
  results.clear();
  RuntimePermissions::Request({"b"}, Note());
  Step();
  EXPECT_EQ(results, Names{"granted b"});
  // Four requests in total: the three names together, "b", "c" from inside the handler, and "b"
  // again.
  EXPECT_EQ(RuntimePermissions::requests().size(), 4u);
}

}  // namespace
