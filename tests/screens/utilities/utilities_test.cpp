// The idle hint, the pointer-over-interface test and the permission pre-prompt.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/startup/main.h"
#include "framework/mobile/permission_request.h"
#include "framework/mobile/permissions.h"
#include "framework/ui/canvas_group_animations.h"
#include "platform/device/android.h"
#include "platform/engine/input.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/utilities/call_to_action.h"
#include "screens/utilities/is_touch_over_ui.h"
#include "screens/utilities/permission_popup.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::CallToAction;
using ca::zepho::IsTouchOverUI;
using ca::zepho::PermissionPopup;
using ca::zepho::mobile::Permissions;
using engine::Input;
using engine::Touch;
using engine::Vector2;
using engine::ui::UiDriver;

// ---- the idle hint ----

class CallToActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = engine::GameObject::Create("Hint");
    cta = root->AddComponent<CallToAction>();
    auto* graphics = engine::GameObject::Create("Graphics", root->transform());
    fader = graphics->AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
    graphics->SetActive(false);
  }
  static void Finger(bool down) {
    if (down)
      Input::SetTouches({Touch{1, {200, 300}, {0, 0}}});
    else
      Input::SetTouches({});
  }
  // Seconds until the hint shows (-1: not within `seconds`).
  double SecondsUntilShown(double seconds) {
    int frames = StepUntil([this] { return cta->callingToAction(); }, static_cast<int>(seconds * 30));
    return frames < 0 ? -1 : frames * kFrame;
  }
  bool Visible() const { return fader->gameObject()->activeInHierarchy() && fader->_alpha() > 0; }

  CallToAction* cta = nullptr;
  ca::zepho::ui::CanvasGroupAnimations* fader = nullptr;
};

TEST_F(CallToActionTest, TheFirstHintWaitsFiveSecondsAndLaterOnesFifteen) {
  cta->Init();
  EXPECT_EQ(cta->fader(), fader);  // found although inactive
  double first = SecondsUntilShown(20);
  EXPECT_NEAR(first, 5.0, 2 * kFrame);
  Step(10);
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(cta->callingToAction());  // it stays until a touch

  // A touch hides it in the same frame and starts the longer wait.
  Finger(true);
  Step();
  EXPECT_FALSE(cta->callingToAction());
  EXPECT_NEAR(cta->inactionTimer(), 15.f - kFrame, 1e-4);  // the frame's time counts
  Finger(false);
  Step(10);
  EXPECT_FALSE(Visible());
  double later = SecondsUntilShown(30);
  EXPECT_NEAR(later + 10 * kFrame, 15.0, 2 * kFrame);
}

TEST_F(CallToActionTest, AHeldFingerKeepsTheHintAway) {
  cta->Init();
  Finger(true);
  EXPECT_EQ(SecondsUntilShown(30), -1);
  Finger(false);
  EXPECT_NEAR(SecondsUntilShown(30), 15.0, 2 * kFrame);
}

TEST_F(CallToActionTest, StartAndStopCases) {
  // No first delay: the first frame after Init shows it.
  cta->_delayBeforeFirstCTA = 0;
  cta->Init();
  Step();
  EXPECT_TRUE(cta->callingToAction());

  // Before Init the start value runs down and nothing can show.
  TearDown();
  SetUp();
  EXPECT_FLOAT_EQ(cta->inactionTimer(), CallToAction::START_TIMER);
  Step(11 * 30);
  EXPECT_EQ(cta->fader(), nullptr);
  EXPECT_FALSE(fader->gameObject()->activeSelf());

  // Init again starts over from the first delay.
  TearDown();
  SetUp();
  cta->Init();
  Step(4 * 30);
  cta->Init();
  EXPECT_EQ(SecondsUntilShown(4.5), -1);
}

// ---- the pointer over the interface ----

class OverUITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    auto* o = engine::GameObject::Create("Button", canvas->transform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetSizeDelta({200, 200});  // on the centre of the 1080 x 1920 screen
    image = o->AddComponent<engine::ui::Image>();
  }
  static void Mouse(Vector2 p) {
    Input::SetMouse(p, false);
    Step();
  }
  engine::ui::Image* image = nullptr;
};

TEST_F(OverUITest, AnyElementUnderThePointerCounts) {
  Mouse({540, 960});
  EXPECT_FALSE(IsTouchOverUI::OverUI());  // no event system yet
  engine::ui::EventSystem::EnsureExists();
  EXPECT_TRUE(IsTouchOverUI::OverUI());
  Mouse({20, 20});
  EXPECT_FALSE(IsTouchOverUI::OverUI());
  // A finger counts where it is, wherever the mouse is.
  Input::SetTouches({Touch{1, {560, 980}, {0, 0}}});
  Step();
  EXPECT_TRUE(IsTouchOverUI::OverUI());
  Input::SetTouches({});
  Mouse({540, 960});
  image->SetRaycastTarget(false);
  EXPECT_FALSE(IsTouchOverUI::OverUI());
}

// ---- the permission pre-prompt ----

const std::string CAMERA = "android.permission.CAMERA";

class PermissionPopupTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Terms({{"Permissions/Camera", "The camera finds your toys"}, {"Permissions/Microphone", "Sing along"}});
    // The main scene's hook, as the app installs it.
    auto* root = engine::GameObject::Create("Main");
    root->SetActive(false);
    root->AddComponent<ca::zepho::Main>()->_permissionPopup = WindowReference(PermissionPopup::ADDRESS.guid);
    root->SetActive(true);
  }
  // Asks for `type`, noting each completion's answer.
  void Ask(Permissions::Type type) {
    Permissions::Request(
        type, [this](Permissions::PermissionRequest& r) { answers.push_back(r._Answer()); }, false);
  }
  // The camera refused once: the next request goes through the popup.
  PermissionPopup* RefusedThenAskedAgain() {
    engine::android::RuntimePermissions::SetAnswer(CAMERA, engine::android::PermissionAnswer::Deny);
    Ask(Permissions::Type::Camera);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(UI::GetWindow<PermissionPopup>(), nullptr);  // the first time the system asks at once
    answers.clear();
    Ask(Permissions::Type::Camera);
    EXPECT_TRUE(Settle());
    return UI::GetWindow<PermissionPopup>();
  }
  std::vector<Permissions::PermissionRequest::Answers> answers;
};

TEST_F(PermissionPopupTest, ItShowsTheRowOfTheRequestsTypeEverywhere) {
  PermissionPopup* popup = RefusedThenAskedAgain();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Showing(WindowLayers::Popup), "PermissionPopup");
  EXPECT_EQ(UiDriver::ReadText("Panel/Text"), "The camera finds your toys");
  EXPECT_EQ(UiDriver::Find("Panel/Picture")->GetComponent<engine::ui::Image>()->sprite(), "PermissionCamera");
  EXPECT_TRUE(answers.empty());  // nothing answered while it explains
}

TEST_F(PermissionPopupTest, BackDeniesOnceAndCloses) {
  PermissionPopup* popup = RefusedThenAskedAgain();
  ASSERT_NE(popup, nullptr);
  auto requestsBefore = engine::android::RuntimePermissions::requests().size();
  EXPECT_NE(popup->BackButton(), nullptr);
  EXPECT_EQ(popup->BackButton(), nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers, std::vector{Permissions::PermissionRequest::Answers::Denied});
  EXPECT_EQ(UI::GetWindow<PermissionPopup>(), nullptr);
  EXPECT_EQ(engine::android::RuntimePermissions::requests().size(), requestsBefore);  // the system was not asked

  // The hardware back key goes the same way.
  answers.clear();
  Ask(Permissions::Type::Camera);
  ASSERT_TRUE(Settle());
  ASSERT_NE(UI::GetWindow<PermissionPopup>(), nullptr);
  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers, std::vector{Permissions::PermissionRequest::Answers::Denied});
  EXPECT_EQ(UI::GetWindow<PermissionPopup>(), nullptr);
}

TEST_F(PermissionPopupTest, ContinueAcceptsOnce) {
  PermissionPopup* popup = RefusedThenAskedAgain();
  ASSERT_NE(popup, nullptr);
  popup->Continue();
  popup->Continue();
  EXPECT_EQ(popup->BackButton(), nullptr);  // answered already
  Step(3);
  // The permission service takes it from there (a type refused before ends at once).
  EXPECT_EQ(answers, std::vector{Permissions::PermissionRequest::Answers::Accepted});
  // The code leaves the popup open; its button closes it.
  EXPECT_EQ(UI::GetWindow<PermissionPopup>(), popup);

  // Through its button: accepted, and the popup goes.
  TearDown();
  SetUp();
  popup = RefusedThenAskedAgain();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(TapAndSettle("Panel/Continue"));
  EXPECT_EQ(UI::GetWindow<PermissionPopup>(), nullptr);
  EXPECT_EQ(answers, std::vector{Permissions::PermissionRequest::Answers::Accepted});
}

TEST_F(PermissionPopupTest, WithoutARequestItClosesAndWithoutARowItKeepsItsTexts) {
  engine::LogCapture log;
  UI::Open<Window>(WindowReference(PermissionPopup::ADDRESS.guid), std::any(5));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(UI::GetWindow<PermissionPopup>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "without a permission request"));

  // A popup with no row for the request's type keeps its authored content.
  auto* o = engine::GameObject::Create("Popup");
  auto* text = engine::GameObject::Create("Text", o->transform())->AddComponent<engine::localization::LocalizedText>();
  text->SetTerm("Permissions/Camera");
  auto* image = engine::GameObject::Create("Image", o->transform())->AddComponent<engine::ui::Image>();
  image->SetSprite("Authored");
  auto* popup = o->AddComponent<PermissionPopup>();
  popup->SetKeys({{Permissions::Type::Camera, "Permissions/Camera", "PermissionCamera"}});
  popup->SetTexts({text});
  popup->SetImages({image});
  auto request =
      Permissions::PermissionRequest::Create(Permissions::RecordOf(Permissions::Type::Microphone), {}, false);
  popup->Init(std::any(request));
  EXPECT_EQ(popup->request(), request);
  EXPECT_EQ(text->term(), "Permissions/Camera");
  EXPECT_EQ(image->sprite(), "Authored");
}

}  // namespace
}  // namespace kuvo::testing
