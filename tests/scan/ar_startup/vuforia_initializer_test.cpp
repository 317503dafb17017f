// The AR start-up: the camera permission, the engine's one initialisation, the camera
// picture's reset, the ground-anchor check with its stored answer, and the focus nudge.
#include "scan/ar/vuforia_initializer.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/mobile/permission_request.h"
#include "framework/ui/kuvo_ui_content.h"
#include "platform/engine/prefs.h"
#include "scan/ar/permission_answer.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"
#include "tests/scan/scan_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Instructions;
using ca::zepho::PermissionOutcome;
using ca::zepho::VuforiaInitializer;
using engine::PlayerPrefs;
using engine::android::PermissionAnswer;
using engine::ar::ArEngine;
using engine::ar::ArSession;
using engine::ar::FocusMode;
using engine::ar::InitError;
using Permissions = ca::zepho::mobile::Permissions;
using Request = Permissions::PermissionRequest;

// Each test arranges permission, engine and device state, calls Start, then steps frames and reads
// which of the two recorded callbacks reached the fixture's log. "granted" means the view may go
// on and "denied" means it has to be left, so an empty log means the start is still waiting.
// Engine counters, stored preferences and the log outlive a single Start, so a test with several
// starts clears the log between them. Table tests instead rebuild the whole world for each row.
class VuforiaInitializerTest : public ScanTest {
 public:
  void SetUp() override {
    ScanTest::SetUp();
    MakeArCamera();
    initializer = engine::GameObject::Create("ScanView")->AddComponent<VuforiaInitializer>();
    auto* warning = engine::ScriptableObject::CreateInstance<Instructions>();
    warning->SetName("NoAnchorWarning");
    // One instruction and one button are enough content for the window to open; the button is the
    // one the anchor test taps to leave.
    warning->_instructions.push_back({});
    warning->_buttons.emplace_back("Warning/Ok");
    initializer->_noAnchorWarning = warning;
  }

  // With showAnchorWarning false the start is a plain scan view's and skips the anchor check; with
  // true it is an AR scene's, which can end in the warning window.
  void Start(bool showAnchorWarning) {
    initializer->InitializeVuforia(Record("granted"), Record("denied"), showAnchorWarning);
  }
  // Steps until a callback ran (or 200 frames).
  void RunToOutcome() {
    // An entry left from an earlier start would satisfy the wait too early, so tests clear _log
    // before starting again. Running out of frames fails nothing here; the caller's check of the
    // log does that.
    StepUntil([this] { return !log().empty(); }, 200);
  }

  // A pre-prompt that answers every request with `answer`; counts the prompts.
  void InstallPrompt(std::function<void(std::shared_ptr<Request>)> answer) {
    // The handler captures the fixture, so it must not be called after the test object is gone.
    // Count and frame are noted before the answer runs, so a prompt is recorded whatever its
    // answer sets off.
    Permissions::MakeInAppPermissionRequest([this, answer](std::shared_ptr<Request> r) {
      ++prompts;
      promptFrames.push_back(engine::Time::frameCount());
      answer(std::move(r));
    });
  }

  VuforiaInitializer* initializer = nullptr;
  // SetUp does not reset this or promptFrames, so they add up over all the rows when a test
  // rebuilds its world in a loop.
  int prompts = 0;
  std::vector<std::uint64_t> promptFrames;
};

// The rows pair each of the three statuses with each of the three answers. A granted status wins
// over any answer, even a denied one. Otherwise a denied answer is final, and an accepted answer
// counts as denied when the status is Denied. What remains undecided is asked again.
TEST(PermissionAnswerTable, StatusAndAnswerGiveTheOutcome) {
  using Status = Permissions::Status;
  using Answers = Request::Answers;
  struct Case {
    Status status;
    Answers answer;
    PermissionOutcome outcome;
  };
  const Case cases[] = {
      {Status::Granted, Answers::Undetermined, PermissionOutcome::Granted},
      {Status::Granted, Answers::Denied, PermissionOutcome::Granted},
      {Status::Granted, Answers::Accepted, PermissionOutcome::Granted},
      {Status::Denied, Answers::Denied, PermissionOutcome::Denied},
      {Status::Undetermined, Answers::Denied, PermissionOutcome::Denied},
      {Status::Denied, Answers::Accepted, PermissionOutcome::Denied},
      {Status::Undetermined, Answers::Accepted, PermissionOutcome::AskAgain},
      {Status::Undetermined, Answers::Undetermined, PermissionOutcome::AskAgain},
      {Status::Denied, Answers::Undetermined, PermissionOutcome::AskAgain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.status) << "/" << static_cast<int>(c.answer));
    EXPECT_EQ(ca::zepho::ClassifyPermissionAnswer(c.status, c.answer), c.outcome);
  }
}

TEST_F(VuforiaInitializerTest, PermissionAnswersLeadToTheEngineOrTheDeniedCallback) {
  struct Case {
    const char* name;
    // The fixture is passed in because the table's lambdas capture nothing, yet some rows need its
    // InstallPrompt.
    std::function<void(VuforiaInitializerTest&)> arrange;
    const char* outcome;
  };
  const Case cases[] = {
      {"already granted", [](auto&) { GrantCamera(); }, "granted"},
      {"granted in the system dialog", [](auto&) { CameraAnswer(PermissionAnswer::Grant); }, "granted"},
      {"refused in the system dialog", [](auto&) { CameraAnswer(PermissionAnswer::Deny); }, "denied"},
      {"refused for good", [](auto&) { CameraAnswer(PermissionAnswer::DenyAndDontAskAgain); }, "denied"},
      {"declined in the app's prompt",
       [](auto& t) { t.InstallPrompt([](std::shared_ptr<Request> r) { r->DenyRequest(); }); }, "denied"},
      {"accepted in the app's prompt, then granted",
       [](auto& t) {
         // Accepting the app's own prompt only leads on to the system dialog, so that dialog's
         // answer has to be set as well for the row to end granted.
         CameraAnswer(PermissionAnswer::Grant);
         t.InstallPrompt([](std::shared_ptr<Request> r) { r->AcceptRequest(); });
       },
       "granted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp before the body and runs TearDown after it, so each row
    // closes the previous world first and the calls stay paired. Arranging comes after SetUp so
    // that it acts on the new world.
    TearDown();
    SetUp();
    c.arrange(*this);
    Start(false);
    RunToOutcome();
    ASSERT_EQ(log(), std::vector<std::string>{c.outcome});
    bool granted = std::string(c.outcome) == "granted";
    EXPECT_EQ(ArEngine::IsInitialized(), granted);
    // The exact count shows more than IsInitialized does: a granted start initialises the engine
    // once, not twice, and a denied one never tries.
    EXPECT_EQ(ArSession::initializeCount(), granted ? 1 : 0);
    // Nothing else follows.
    Step(60);
    EXPECT_EQ(log().size(), 1u);
  }
}

TEST_F(VuforiaInitializerTest, ARefusalRecordedEarlierOpensTheSettingsAndEndsDenied) {
  CameraAnswer(PermissionAnswer::Deny);
  Start(false);
  RunToOutcome();
  ASSERT_EQ(log(), std::vector<std::string>{"denied"});
  // Without this, activities started by the first refusal could be counted below as the second
  // start's.
  engine::android::Android::ClearCalls();
  _log.clear();
  // The system asks no more; the app's page in the settings is where the user can allow it.
  Start(false);
  // No frame is stepped in between, so the denial has to come from within the Start call itself.
  EXPECT_EQ(log(), std::vector<std::string>{"denied"});
  // This one request belongs to the first start; the second added none and opened an activity
  // instead.
  EXPECT_EQ(engine::android::RuntimePermissions::requests().size(), 1u);
  EXPECT_EQ(engine::android::Android::startedActivities().size(), 1u);
}

TEST_F(VuforiaInitializerTest, AnAnswerLeftOpenIsAskedAgainOnTheNextFramesThenGivenUp) {
  // A prompt that ends the request without any answer: the table says ask again.
  InstallPrompt([](std::shared_ptr<Request> r) { r->Complete(); });
  Start(false);
  // The first prompt comes within Start, and the open answer gives no callback yet.
  EXPECT_EQ(prompts, 1);
  EXPECT_TRUE(log().empty());
  RunToOutcome();
  EXPECT_EQ(prompts, VuforiaInitializer::MAX_PERMISSION_REQUESTS);
  // Retries come one per frame: if the first prompt is in frame 10, the second must be in 11 and
  // the third in 12. Once the limit is reached the start ends as denied.
  for (size_t i = 1; i < promptFrames.size(); ++i) EXPECT_EQ(promptFrames[i], promptFrames[i - 1] + 1);
  EXPECT_EQ(log(), std::vector<std::string>{"denied"});
  EXPECT_FALSE(ArEngine::IsInitialized());
}

TEST_F(VuforiaInitializerTest, AnEngineAlreadyRunningIsNotStartedAgain) {
  GrantCamera();
  ArEngine::Initialize();
  // Initialize alone is not enough here; the engine counts as running after a frame has passed.
  Step();
  ASSERT_TRUE(ArEngine::IsRunning());
  Start(false);
  // The granted callback follows at the next frame's check, not at once.
  EXPECT_TRUE(log().empty());
  Step();
  EXPECT_EQ(log(), std::vector<std::string>{"granted"});
  EXPECT_EQ(ArSession::initializeCount(), 1);
}

TEST_F(VuforiaInitializerTest, TheCameraPictureIsBackToNeutralWhenTheViewStarts) {
  GrantCamera();
  ArEngine::Initialize();
  Step();
  // A scan animation tints and flashes the picture through its own copy of the material.
  auto* renderer = ArEngine::videoBackground();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->gameObject()->name(), "VideoBackground");
  // Both colours are moved away from neutral first, otherwise the checks at the end would pass
  // without any reset.
  renderer->material()->SetColor("_Color", engine::Color(0.2f, 0.4f, 1.f, 1.f));
  renderer->material()->SetColor("_AddColor", engine::Color(1, 1, 1, 1));
  Start(false);
  RunToOutcome();
  ASSERT_EQ(log(), std::vector<std::string>{"granted"});
  EXPECT_EQ(Picture()->GetColor("_Color"), engine::Color::white());
  EXPECT_EQ(Picture()->GetColor("_AddColor"), engine::Color::clear());
}

// The four starts build on each other: each meets the preferences left by the one before, so their
// order must be kept.
TEST_F(VuforiaInitializerTest, AnchorCheckStoresItsAnswerPerDeviceModel) {
  GrantCamera();
  ca::zepho::ui::ConfigureLayerContent();
  // A scan view never checks.
  ArSession::SetAnchorsSupported(false);
  Start(false);
  RunToOutcome();
  EXPECT_EQ(log(), std::vector<std::string>{"granted"});
  EXPECT_FALSE(PlayerPrefs::HasKey(VuforiaInitializer::DEVICE_MODEL_KEY));
  EXPECT_FALSE(PlayerPrefs::HasKey(VuforiaInitializer::ANCHORS_SUPPORTED_KEY));
  // With nothing stored the answer defaults to true, even though the engine reports no anchors at
  // this moment.
  EXPECT_TRUE(VuforiaInitializer::StoredAnchorsSupported());

  // The first AR scene on a device without anchors: stored, and the warning instead of the scene.
  _log.clear();
  Start(true);
  // Settle is used instead of RunToOutcome because no callback comes until the user taps the
  // warning's button.
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(PlayerPrefs::GetString(VuforiaInitializer::DEVICE_MODEL_KEY), "Pixel Test");
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt(VuforiaInitializer::ANCHORS_SUPPORTED_KEY, -1), 0);
  EXPECT_FALSE(VuforiaInitializer::StoredAnchorsSupported());
  auto* warning = UI::GetWindow<ca::zepho::ui::InstructionsWindow>();
  ASSERT_NE(warning, nullptr);
  // Its button is the way back.
  ASSERT_TRUE(engine::ui::UiDriver::Tap("Panel/Buttons/Button0"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(log(), std::vector<std::string>{"denied"});
  // The layers are emptied by hand so that the next start does not begin with this one's windows
  // still open.
  UI::CloseInstant(WindowLayers::Popup);
  UI::CloseInstant(WindowLayers::Foreground);
  ASSERT_TRUE(Settle());

  // The same model later: the engine's answer of the moment, nothing written.
  _log.clear();
  ArSession::SetAnchorsSupported(true);
  Start(true);
  RunToOutcome();
  EXPECT_EQ(log(), std::vector<std::string>{"granted"});
  // The start was granted although the stored value is still 0, so for a known model the stored
  // answer neither blocks the scene nor is refreshed.
  EXPECT_EQ(PlayerPrefs::GetInt(VuforiaInitializer::ANCHORS_SUPPORTED_KEY, -1), 0);

  // Another model: checked and stored again.
  _log.clear();
  engine::device::Device::SetDeviceModel("Tablet Test");
  Start(true);
  RunToOutcome();
  EXPECT_EQ(log(), std::vector<std::string>{"granted"});
  EXPECT_EQ(PlayerPrefs::GetString(VuforiaInitializer::DEVICE_MODEL_KEY), "Tablet Test");
  EXPECT_EQ(PlayerPrefs::GetInt(VuforiaInitializer::ANCHORS_SUPPORTED_KEY, -1), 1);
}

TEST_F(VuforiaInitializerTest, AWarningWithoutContentLeavesTheViewAtOnce) {
  GrantCamera();
  ArSession::SetAnchorsSupported(false);
  // With no warning to show there is no button to wait for, so the denied callback has to come by
  // itself.
  initializer->_noAnchorWarning = nullptr;
  Start(true);
  RunToOutcome();
  EXPECT_EQ(log(), std::vector<std::string>{"denied"});
  EXPECT_EQ(UI::GetWindow<ca::zepho::ui::InstructionsWindow>(), nullptr);
}

TEST_F(VuforiaInitializerTest, OnAndroidTheFocusIsNudgedInRealTimeAfterTheEngineStarts) {
  struct Case {
    engine::RuntimePlatform platform;
    std::vector<FocusMode> modes;
  };
  const Case cases[] = {
      {engine::RuntimePlatform::Android, {FocusMode::ContinuousAuto, FocusMode::Fixed, FocusMode::ContinuousAuto}},
      {engine::RuntimePlatform::IPhonePlayer, {}},
      {engine::RuntimePlatform::LinuxEditor, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    TearDown();
    SetUp();
    engine::Application::SetPlatform(c.platform);
    GrantCamera();
    // Game time stands still: the nudges follow real time.
    engine::Time::SetTimeScale(0);
    Start(false);
    Step();
    ASSERT_TRUE(ArEngine::IsRunning());
    double started = engine::Time::realtimeSinceStartupAsDouble();
    Step(200);
    const auto& changes = ArSession::focusChanges();
    ASSERT_EQ(changes.size(), c.modes.size());
    for (size_t i = 0; i < changes.size(); ++i) {
      EXPECT_EQ(changes[i].mode, c.modes[i]);
      // The nudges are spaced evenly: the first is due one interval after the start, the second
      // two, the third three. Each may come up to two frames late, as it can only happen on a
      // frame, but not early; 1e-6 allows for rounding.
      double due = started + VuforiaInitializer::TIME_BEFORE_CONTINUOUS * static_cast<double>(i + 1);
      EXPECT_GE(changes[i].realtime, due - 1e-6);
      EXPECT_LT(changes[i].realtime, due + 2 * kFrame);
    }
    // Put back so that the next row does not begin with game time stopped.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(VuforiaInitializerTest, AFailedInitialisationKeepsTheViewWaitingUntilAStartSucceeds) {
  GrantCamera();
  ArSession::SetInitResult(InitError::CameraUnavailable);
  Start(false);
  Step(120);
  // A failed initialisation calls neither callback, so the view is not sent back by it.
  EXPECT_TRUE(log().empty());
  EXPECT_FALSE(ArEngine::IsInitialized());
  // The view's next start asks the engine again.
  ArSession::SetInitResult(InitError::None);
  Start(false);
  RunToOutcome();
  EXPECT_EQ(log(), std::vector<std::string>{"granted"});
  // The failed attempt counts too, hence two. The single "granted" above shows that the first
  // start's callback did not fire along with the second's.
  EXPECT_EQ(ArSession::initializeCount(), 2);
}

TEST_F(VuforiaInitializerTest, ADestroyedViewHearsNothingMore) {
  GrantCamera();
  // Ten frames of initialisation leave time to destroy the view while the engine is still
  // starting.
  ArSession::SetInitFrames(10);
  // Compared as a difference, since other listeners may already be registered.
  size_t before = ArEngine::onInitialized().Count();
  Start(false);
  EXPECT_EQ(ArEngine::onInitialized().Count(), before + 1);
  engine::Object::Destroy(initializer->gameObject());
  Step(30);
  // The engine finishes starting without the view; only the view's own listener and callbacks are
  // gone.
  EXPECT_TRUE(ArEngine::IsRunning());
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(ArEngine::onInitialized().Count(), before);
  EXPECT_TRUE(ArSession::focusChanges().empty());
}

}  // namespace
}  // namespace kuvo::testing
