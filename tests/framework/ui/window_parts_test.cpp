// The window's settings, its fader, the buttons bound to windows, and the app's helpers
// around windows (analytics names, the layer content, the main camera, file locks).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "framework/ui/back_button.h"
#include "framework/ui/file_helper.h"
#include "framework/ui/main_camera.h"
#include "framework/ui/navigation_button.h"
#include "framework/ui/window_extension.h"
#include "platform/engine/log.h"
#include "tests/framework/ui/ui_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::CanvasGroupAnimations;
using ca::zepho::ui::KuvoUIContent;
using ca::zepho::ui::NavigationButton;
using engine::ui::UiDriver;

// Checks what surrounds a window: its derived settings, the fader, the buttons that open or close
// windows, the analytics name, the shared content, the camera stack and the file lock helper. Most
// tests open a window from a registered template, act on it and compare what is showing once
// things have settled. The fader tests work on bare objects, and the lock tests hold a real lock
// on a temporary file.
class WindowPartsTest : public UiTest {};

// Some settings count only while another flag is on. The override duration of 0.25 s needs both
// the override and the animation flag, otherwise 0.15 s applies; the blocker colour needs an
// attached blocker.
TEST_F(WindowPartsTest, DerivedSettingsFollowTheirFlags) {
  Template("A");
  Open("A");
  ASSERT_GT(Settle(), 0);
  TestWindow* w = Find("A");
  EXPECT_EQ(w->_LayerName(), "Popup");
  EXPECT_FLOAT_EQ(w->_TransitionDuration(), 0.15f);
  w->SetOverrideTransitionDuration(true);
  EXPECT_FLOAT_EQ(w->_TransitionDuration(), 0.15f);  // not animating: the override is ignored
  w->SetAnimateTransition(true);
  EXPECT_FLOAT_EQ(w->_TransitionDuration(), 0.25f);
  EXPECT_TRUE(w->_BlockerColor() == Window::DEFAULT_BLOCKER_COLOR);
  w->SetBlockerColor({1, 0, 0, 1});
  EXPECT_TRUE(w->_BlockerColor() == Window::DEFAULT_BLOCKER_COLOR);  // no blocker attached
  w->SetAttachBlocker(true);
  EXPECT_TRUE(w->_BlockerColor() == engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(w->_IsBackOverriden());
  EXPECT_TRUE(w->_noAnimator());
}

// The duration given is for a full fade. From alpha 0.5 a 0.2 s fade has half its way left, so it
// ends after 0.1 s, or two frames of 0.05 s.
TEST_F(WindowPartsTest, AFadeStartsFromTheCurrentAlphaAndARestartRunsThePendingAction) {
  GameObject* o = GameObject::Create("Faded");
  o->AddComponent<engine::ui::CanvasGroup>();
  auto* fader = o->AddComponent<CanvasGroupAnimations>();
  auto* group = fader->_CanvasGroup();
  // Adding the fader puts the group in its hidden state at once, before any call to Hide or Show.
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_FALSE(group->blocksRaycasts());
  group->SetAlpha(0.5f);
  int shown = 0;
  fader->Show([&] { ++shown; }, 0.2f);  // half-way already: 0.1 s left
  // Raycasts are blocked from the start of the fade, but the group becomes interactable only at
  // its end, so a half-visible page swallows taps without acting on them.
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
  Step(1, 0.05);
  EXPECT_EQ(shown, 0);
  Step(1, 0.05);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(group->interactable());
  int hidden = 0;
  fader->Hide([&] { ++hidden; });
  Step(2);
  // A pending action is run and not dropped, so code waiting for the hide still continues. The
  // object stays active, because the interrupted hide never reaches its end.
  fader->Show();  // interrupts the hide: its action runs now
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(o->activeSelf());
  // A duration of 0 finishes inside the call and deactivates the object. The empty action is
  // allowed.
  fader->Hide({}, 0);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(fader->Hide().IsRunning());  // an inactive object hides at once
}

TEST_F(WindowPartsTest, AFadeUnderAHiddenParentEndsAtOnce) {
  // A page shown while its window is hidden is on show when the window comes back.
  GameObject* window = GameObject::Create("Window");
  GameObject* page = GameObject::Create("Page", window->transform());
  auto* fader = page->AddComponent<CanvasGroupAnimations>();
  fader->Hide({}, 0);
  // With the parent inactive, the page can't run a routine even when it is active itself. Show
  // therefore has to set the final state directly and run its action inside the call.
  window->SetActive(false);
  int shown = 0;
  engine::LogCapture log;
  EXPECT_FALSE(fader->Show([&] { ++shown; }, 0.2f).IsRunning());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(page->activeSelf());
  window->SetActive(true);
  EXPECT_EQ(fader->_CanvasGroup()->alpha(), 1);
  EXPECT_TRUE(fader->_CanvasGroup()->interactable());
  // Trying to start a routine on an inactive object would log an error, so its absence shows that
  // none was started.
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "inactive"));
}

// Taps a button inside the Host window once for each behaviour and compares which windows remain.
// Every button gets the same target and layer; the behaviour alone decides which of them is used.
TEST_F(WindowPartsTest, NavigationButtonsActOnWindowsByTheirBehaviour) {
  Template("Target", [] {
    WindowSpec s;
    s.layer = WindowLayers::Foreground;
    return s;
  }());
  using NB = NavigationButton::NavigationBehaviour;
  struct Case {
    NB behaviour;
    const char* after;
  };
  const Case cases[] = {
      {NB::DEPRECATEDOpen, "Foreground=Target Popup=Host"},
      {NB::DEPRECATEDCloseParent, "Foreground=Target"},
      {NB::DEPRECATEDCloseLayer, "Popup=Host"},
      {NB::BackButtonParent, "Foreground=Target"},
      {static_cast<NB>(7), "Foreground=Target Popup=Host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    // Registered again in each pass, so that Host is built with that pass's behaviour. The builder
    // holds the case by reference, so Host has to be opened within the same pass.
    engine::content::Addressables::RegisterTemplate(KeyFor("Host"), "Host", [&c](GameObject& root) {
      BuildWindow(root, {});
      GameObject* nav = GameObject::Create("Nav", root.transform());
      auto* r = nav->AddComponent<engine::ui::RectTransform>();
      r->SetSizeDelta({100, 100});
      r->SetAnchoredPosition({0, 400});
      nav->AddComponent<engine::ui::Image>();
      auto* b = nav->AddComponent<NavigationButton>();
      b->SetNavigationBehaviour(c.behaviour);
      b->SetNavigationTarget(WindowReference(KeyFor("Target")));
      b->SetWindowLayer(static_cast<int>(WindowLayers::Foreground));
    });
    // The open case must start without Target, as the tap is what brings it up. The other cases
    // need it showing beforehand.
    if (c.behaviour != NB::DEPRECATEDOpen) Open("Target");
    Open("Host");
    ASSERT_GT(Settle(), 0);
    ASSERT_TRUE(UiDriver::Tap("Popup/Host(Clone)/Nav"));
    ASSERT_GT(Settle(), 0);
    EXPECT_EQ(Showing(), c.after);
    // Clears both layers so the next pass builds Host anew from its own template.
    UI::CloseInstant([] {}, std::vector<ca::zepho::ui::Enum>{WindowLayers::Foreground, WindowLayers::Popup});
    ASSERT_GT(Settle(), 0);
  }
}

TEST_F(WindowPartsTest, ABackButtonActsAsItsWindowsBackKey) {
  Template("Host", [] { return WindowSpec{}; }());
  // Takes the place of the plain template registered under the same key, adding the back button.
  engine::content::Addressables::RegisterTemplate(KeyFor("Host"), "Host", [](GameObject& root) {
    BuildWindow(root, {});
    GameObject* back = GameObject::Create("Back", root.transform());
    auto* r = back->AddComponent<engine::ui::RectTransform>();
    r->SetAnchoredPosition({0, -400});
    back->AddComponent<engine::ui::Image>();
    back->AddComponent<ca::zepho::ui::BackButton>();
  });
  Open("Host");
  ASSERT_GT(Settle(), 0);
  UiDriver::Tap("Host(Clone)/Back");
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "");
}

// The name comes from the object, so "Home(Clone)" gives "Home". An override component on the
// window's object is returned as it is.
TEST_F(WindowPartsTest, AnalyticsNamesCutTheCopySuffixOrTakeTheOverride) {
  Template("Home");
  Open("Home");
  ASSERT_GT(Settle(), 0);
  TestWindow* w = Find("Home");
  EXPECT_EQ(w->gameObject()->name(), "Home(Clone)");
  EXPECT_EQ(ca::zepho::ui::WindowExtension::GetAnalyticsName(w), "Home");
  w->gameObject()->AddComponent<ca::zepho::ui::AnalyticsWindowNameOverride>()->SetOverride("home_screen");
  EXPECT_EQ(ca::zepho::ui::WindowExtension::GetAnalyticsName(w), "home_screen");
}

TEST_F(WindowPartsTest, TheContentGivesItsSharedWindowsOnceEnabled) {
  auto* content = UI::GetContent<KuvoUIContent>();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(KuvoUIContent::GetDownloadWindow(), nullptr);
  EXPECT_FALSE(KuvoUIContent::GetDownloadWindow()->RuntimeKeyIsValid());  // not authored here

  // An authored document in the resources folder takes the place of the built-in values.
  engine::Engine::ResetForTests();
  auto resources = dataFolder() / "resources";
  std::filesystem::create_directories(resources / "UI");
  // The temporary stream is closed at the end of the statement, so the document is complete on
  // disk before the engine starts.
  std::ofstream(resources / "UI" / "UIContent.json") << R"({"type": "KuvoUIContent", "_canvasInOverlay": true,
      "_defaultLayerOptions": {"_matchMode": 0, "_refResolutionOverride": [750, 1334], "_matchWidthOrHeight": 1},
      "_downloadWindow": "0123456789abcdef0123456789abcdef"})";
  engine::Engine::Initialize(engine::EngineConfig{dataFolder(), resources});
  // Null until the content has been loaded again, which happens below. Pointers taken before the
  // reset, such as content, must not be used any more.
  EXPECT_EQ(KuvoUIContent::GetDownloadWindow(), nullptr);
  KuvoUIContent::RegisterBuiltIn();
  UI* fresh = UI::Instance();
  ASSERT_NE(fresh, nullptr);
  auto* loaded = UI::GetContent<KuvoUIContent>();
  EXPECT_TRUE(loaded->_CanvasInOverlay());
  EXPECT_EQ(loaded->_Default()._refResolutionOverride, engine::Vector2(750, 1334));
  EXPECT_TRUE(loaded->_Default()._isMatchingWidthOrHeight());
  // The document gives no landscape options, so the built-in 1920 x 1080 stays. Values that are
  // left out keep their defaults.
  EXPECT_EQ(loaded->_Landscape()._refResolutionOverride, engine::Vector2(1920, 1080));
  EXPECT_EQ(KuvoUIContent::GetDownloadWindow()->RuntimeKey(), "0123456789abcdef0123456789abcdef");
  // With the canvas in overlay mode there is no interface camera.
  EXPECT_EQ(UI::_Camera(), nullptr);
}

TEST_F(WindowPartsTest, TheMainCameraStacksTheInterfaceCamera) {
  GameObject* o = GameObject::Create("MainCamera");
  o->AddComponent<engine::Camera>();
  o->AddComponent<ca::zepho::MainCamera>();
  // The stack is checked after one frame, when the interface camera has been added to it.
  Step();
  auto* data = o->GetComponent<engine::PipelineCameraData>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->cameraStack().size(), 1u);
  EXPECT_EQ(data->cameraStack()[0], UI::_Camera());
}

TEST(FileHelperTest, ALockedFileIsLockedAndAMissingOneIsNot) {
  auto dir = MakeTempFolder("kuvo-lock");
  auto file = dir / "kuvo-dino-list";
  EXPECT_FALSE(ca::zepho::FileHelper::IsFileLocked(file));  // missing: a reader goes on and finds it missing
  std::ofstream(file) << "[]";
  EXPECT_FALSE(ca::zepho::FileHelper::IsFileLocked(file));
  int fd = ::open(file.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  // The lock belongs to this open of the file, so a second open conflicts with it even in the same
  // process. That lets the test play both writer and reader; closing the descriptor releases the
  // lock.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // a writer holds it
  EXPECT_TRUE(ca::zepho::FileHelper::IsFileLocked(file));
  ::close(fd);
  EXPECT_FALSE(ca::zepho::FileHelper::IsFileLocked(file));
  std::filesystem::remove_all(dir);
}

// A reader's wait for a locked file ends when the writer lets go, and gives up after its
// bound when the writer never does.
TEST_F(WindowPartsTest, AReadersWaitForALockedFileIsBounded) {
  using ca::zepho::FileHelper;
  auto dir = MakeTempFolder("kuvo-lock");
  auto file = dir / "kuvo-dino-list";
  std::ofstream(file) << "[]";
  for (bool writerLetsGo : {true, false}) {
    SCOPED_TRACE(writerLetsGo ? "the writer lets go" : "the writer holds on");
    int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Shared between the test and the routine, so the flag stays valid for whichever of them lasts
    // longer.
    auto gaveUp = std::make_shared<bool>(false);
    auto* host = engine::GameObject::Create("Reader")->AddComponent<engine::Behaviour>();
    auto wait = host->StartCoroutine(FileHelper::WaitWhileLocked(file, gaveUp));
    // Ten frames with the lock held show that the wait goes on and does not give up early.
    Step(10);
    EXPECT_TRUE(wait.IsRunning());
    if (writerLetsGo) {
      ::close(fd);
      Step(2);
      EXPECT_FALSE(wait.IsRunning());
      EXPECT_FALSE(*gaveUp);
      // The descriptor is closed already, so this skips the close at the end of the loop. The
      // released file can then be locked again in the second pass.
      continue;
    }
    // Together with the ten frames before, this goes past the bound. The routine then ends with
    // the lock still held and reports it through the flag.
    Step(FileHelper::MAX_LOCK_WAIT_FRAMES);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(*gaveUp);
    ::close(fd);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kuvo::testing
