// The handle's states, failures and waits, and the manager's look-ups.
#include <gtest/gtest.h>

#include "framework/ui/window_prefab.h"
#include "tests/framework/ui/ui_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ui::Action;
using ca::zepho::ui::ArrayTypeMismatchException;
using ca::zepho::ui::WindowPrefab;
using Error = WindowHandle::Error;
using State = WindowHandle::State;
using Status = WindowHandle::Status;

// Follows window handles from the open request to the close, through failures, re-shows and waits,
// and checks the look-ups of the UI manager. Tests register templates under a key, open them
// through UI and advance frames until things settle. A handle moves from Empty to Opening, Active,
// Closing and Closed, while its status tells whether the current operation has ended and how.
// Completion actions are counted throughout, because they have to run exactly once whether the
// operation succeeds, fails or finds nothing to do.
class WindowHandleTest : public UiTest {};

// A routine host that waits on a handle and notes the frame it resumed in.
struct Waiter : engine::Behaviour {
  std::uint64_t resumedAt = 0;
  engine::Routine WaitOn(WindowHandlePtr h) {
    co_await h;
    // Notes the frame so that a test can tell whether the wait ended in the very frame the handle
    // did.
    resumedAt = engine::Time::frameCount();
  }
};

// Walks one handle through its whole life. An open by key does nothing visible until the next
// frame, which creates the window; the frame after that makes it active.
TEST_F(WindowHandleTest, AnOpenGoesOpeningThenActiveAndAWaiterResumesWhenItEnds) {
  Template("A");
  int calls = 0;
  auto h = UI::Open<Window>(WindowReference(KeyFor("A")), {}, [&] { ++calls; });
  EXPECT_EQ(h->_state(), State::Empty);
  EXPECT_EQ(h->_status(), Status::None);
  Step();
  EXPECT_EQ(h->_state(), State::Opening);
  auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->WaitOn(h));
  ASSERT_NE(h->_window(), nullptr);
  EXPECT_EQ(h->_layer(), ui->GetWindowLayer(WindowLayers::Popup));
  Step();
  EXPECT_EQ(h->_state(), State::Active);
  EXPECT_EQ(h->_status(), Status::Succeeded);
  EXPECT_EQ(calls, 1);
  // The waiter resumes in the same frame in which the open succeeds, not one later.
  EXPECT_EQ(waiter->resumedAt, engine::Time::frameCount());

  // The same handle serves the close; waiting on it now waits for the close.
  auto closing = UI::Close(h->_window(), [&] { calls += 10; });
  EXPECT_EQ(closing, h);
  EXPECT_EQ(h->_state(), State::Closing);
  // Starting the close clears the earlier success, so the status again means that the operation is
  // pending.
  EXPECT_EQ(h->_status(), Status::None);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(h->_state(), State::Closed);
  EXPECT_EQ(h->_window(), nullptr);
  // The open adds 1 and the close adds 10, so 11 shows that each action ran once.
  EXPECT_EQ(calls, 11);
}

// Runs each kind of failing open through the same checks. The action still runs exactly once, the
// handle ends as Failed with its own error, and its state goes back to Empty.
TEST_F(WindowHandleTest, FailedOpensFailTheHandleAndStillRunTheAction) {
  engine::LogCapture log;
  Template("A");
  Template("Broken");
  engine::content::Addressables::SetTemplateFailure(KeyFor("Broken"), true);
  // This template can be instantiated but has only a rectangle, so the open fails after the object
  // exists.
  engine::content::Addressables::RegisterTemplate(KeyFor("NoWindow"), "NoWindow",
                                                  [](GameObject& o) { o.AddComponent<engine::ui::RectTransform>(); });
  struct Case {
    const char* name;
    std::function<WindowHandlePtr(Action)> open;
    // True where the request is refused before any loading starts. The action then runs inside the
    // open call, so code that follows the call can't assume it is still to come.
    bool failsAtOnce;
    Error error;
  };
  const Case cases[] = {
      {"a key that is no GUID", [](Action cb) { return UI::Open<Window>(WindowReference("not-a-key"), {}, cb); }, true,
       Error::KeyInvalid},
      {"a key without a template", [](Action cb) { return UI::Open<Window>(WindowReference(KeyFor("Nothing")), {}, cb); },
       false, Error::AsyncOperationFailed},
      {"a failing instantiation", [](Action cb) { return UI::Open<Window>(WindowReference(KeyFor("Broken")), {}, cb); },
       false, Error::AsyncOperationFailed},
      {"a template without a window",
       [](Action cb) { return UI::Open<Window>(WindowReference(KeyFor("NoWindow")), {}, cb); }, false,
       Error::AsyncOperationFailed},
      {"no template held", [](Action cb) { return UI::OpenFromPrefab(nullptr, {}, cb); }, true, Error::PrefabNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    auto h = c.open([&] { ++calls; });
    EXPECT_EQ(calls, c.failsAtOnce ? 1 : 0);
    ASSERT_GT(Settle(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(h->_status(), Status::Failed);
    EXPECT_EQ(h->_error(), c.error);
    EXPECT_EQ(h->_state(), State::Empty);
  }
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "carries no Window"));
  // The object that was instantiated without a window must not stay behind in the scene.
  EXPECT_EQ(GameObject::Find("NoWindow(Clone)"), nullptr);
}

// Opening from a held template needs no loading, so the window exists and is on its layer before
// the first frame. A second open finds that same window and runs its Init again instead of
// building another.
TEST_F(WindowHandleTest, AHeldTemplateIsQueuedBeforeTheOpenReturns) {
  WindowPrefab prefab{"Held", [](GameObject& o) { BuildWindow(o, WindowSpec{}); }};
  auto h = UI::OpenFromPrefab(&prefab);
  EXPECT_EQ(h->_key(), "prefab:Held");
  EXPECT_EQ(h->_state(), State::Opening);
  EXPECT_EQ(UI::GetWindow(WindowLayers::Popup), h->_window());
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(h->_state(), State::Active);
  // A second open of the same template re-shows it.
  auto again = UI::OpenFromPrefab(&prefab, std::string("again"));
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(again->_window(), h->_window());
  EXPECT_EQ(static_cast<TestWindow*>(h->_window())->inits, 2);

  WindowSpec nowhere;
  // No layer has this number. As the window is built inside the open call, the exception reaches
  // the caller directly and not through the handle.
  nowhere.layer = static_cast<WindowLayers>(42);
  WindowPrefab lost{"Lost", [nowhere](GameObject& o) { BuildWindow(o, nowhere); }};
  EXPECT_THROW(UI::OpenFromPrefab(&lost), std::out_of_range);
}

// Two handles can refer to one window: the one that opened it and the one from a later re-show.
// Closing through either is served by the first, which is why Close returns it.
TEST_F(WindowHandleTest, AReShowHandleClosesThroughTheLayerAndClosesWithoutActionAreSafe) {
  Template("A");
  auto first = Open("A");
  ASSERT_GT(Settle(), 0);
  auto reshow = Open("A", std::string("second"));
  ASSERT_GT(Settle(), 0);
  EXPECT_NE(reshow, first);
  EXPECT_EQ(reshow->_state(), State::Active);
  EXPECT_EQ(static_cast<TestWindow*>(first->_window())->inits, 2);
  EXPECT_EQ(std::any_cast<std::string>(static_cast<TestWindow*>(first->_window())->lastParameter), "second");

  auto closing = reshow->Close(false, {}, true, false);  // no action given
  EXPECT_EQ(closing, first);
  EXPECT_EQ(first->_state(), State::Closing);
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(Showing(), "");
  int calls = 0;
  // Both late closes run their action at once, but the results differ. The re-show handle has no
  // window left and returns null, while the closed first handle returns itself.
  EXPECT_EQ(reshow->Close(false, [&] { ++calls; }, true, false), nullptr);  // its window is gone
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first->Close(false, [&] { ++calls; }, true, false), first);  // closed: the action at once
  EXPECT_EQ(calls, 2);
}

// An error in Init does not stop the window from opening. The parameter stays on the handle after
// a failed Init and is cleared after one that succeeds.
TEST_F(WindowHandleTest, AnInitErrorIsLoggedWithTheWindowsNameAndTheWindowStillShows) {
  engine::LogCapture log;
  Template("A");
  auto h = Open("A", std::string("fail"));
  ASSERT_GT(Settle(), 0);
  EXPECT_EQ(h->_state(), State::Active);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Init of window 'A(Clone)' failed: bad parameter"));
  EXPECT_TRUE(h->_parameter().has_value());  // kept when Init did not return normally
  auto ok = Open("A", std::string("fine"));
  ASSERT_GT(Settle(), 0);
  EXPECT_FALSE(ok->_parameter().has_value());
}

// A window stuck in its opening animation is reported but not forced on: the handle stays Opening
// and the layer stays busy.
TEST_F(WindowHandleTest, AnAnimatorThatNeverReachesItsIdleStateIsReported) {
  engine::LogCapture log;
  WindowSpec stuck;
  stuck.animatorStuck = true;
  Template("Stuck", stuck);
  auto h = Open("Stuck");
  // At 30 frames a second this is 4 s, still without a warning. The 2 s stepped below bring it, so
  // the limit lies between 4 s and 6 s, and it is logged once, not every frame.
  Step(30 * 4);
  EXPECT_EQ(h->_state(), State::Opening);
  EXPECT_FALSE(log.Contains(engine::LogType::Warning, "IdleOpen"));
  Step(30 * 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'Stuck(Clone)' has not reached its animation state \"IdleOpen\""));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  EXPECT_TRUE(ui->GetWindowLayer(WindowLayers::Popup)->_isBusy());
}

TEST_F(WindowHandleTest, ClosingAbsentWindowsAndSeveralLayersAtOnce) {
  Template("A");
  Template("M", [] {
    WindowSpec s;
    s.layer = WindowLayers::Middleground;
    return s;
  }());
  auto a = Open("A");
  ASSERT_GT(Settle(), 0);
  // The reference turns null when the window is destroyed, where a raw pointer would be left
  // dangling.
  engine::Ref<Window> window(Find("A"));
  UI::Close(window.get());
  ASSERT_GT(Settle(), 0);
  int calls = 0;
  EXPECT_EQ(window.get(), nullptr);
  // With nothing to close there is no handle to return, yet the action runs at once, so a caller
  // waiting for it is not left hanging.
  EXPECT_EQ(UI::Close(window.get(), [&] { ++calls; }), nullptr);  // destroyed by now
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(UI::Close<TestWindow>([&] { ++calls; }), nullptr);  // none open
  EXPECT_EQ(calls, 2);

  Open("M");
  ASSERT_GT(Settle(), 0);
  auto* layer = ui->GetWindowLayer(WindowLayers::Middleground);
  bool closedFirst = false;
  // One action covers both layers, although Popup has nothing open. It records whether
  // Middleground had already let go of its window when it ran.
  UI::CloseInstant([&] { closedFirst = layer->_window() == nullptr; ++calls; },
                   std::vector<ca::zepho::ui::Enum>{WindowLayers::Middleground, WindowLayers::Popup});
  EXPECT_EQ(calls, 2);
  EXPECT_GT(StepUntil([&] { return calls == 3; }, 10), 1);  // an instant close still takes a frame
  EXPECT_TRUE(closedFirst);
  // These extra frames would reveal a second call, one for each layer.
  Step(5);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Showing(), "");
}

TEST_F(WindowHandleTest, LookUpsCheckTheLayerType) {
  // Has the same number as the Popup layer but is another type, so the look-ups must reject it by
  // type and not by value.
  enum class Other { Popup = 4 };
  Template("A");
  Open("A");
  ASSERT_GT(Settle(), 0);
  Window* found = nullptr;
  EXPECT_TRUE(UI::TryGetWindow(WindowLayers::Popup, found));
  EXPECT_EQ(found, Find("A"));
  EXPECT_EQ(UI::GetWindow(4), found);
  EXPECT_EQ(UI::GetWindow<TestWindow>(), found);
  EXPECT_EQ(UI::GetWindow(WindowLayers::HUD), nullptr);
  // A plain number skips the type check, and an unknown one gives null here instead of an
  // exception.
  EXPECT_EQ(UI::GetWindow(99), nullptr);
  EXPECT_THROW(UI::GetWindow(Other::Popup), ArrayTypeMismatchException);
  EXPECT_THROW(UI::Close(Other::Popup), ArrayTypeMismatchException);
  EXPECT_THROW(UI::GetLayer(Other::Popup), ArrayTypeMismatchException);
  EXPECT_NE(UI::GetContent<ca::zepho::ui::KuvoUIContent>(), nullptr);
  // Derives from the content base but is not the type that is loaded, so asking for it fails as a
  // bad cast.
  struct NotContent : ca::zepho::ui::UIContent<Other> {};
  EXPECT_THROW(UI::GetContent<NotContent>(), std::bad_cast);
}

// The first handle belongs to a window that fades in, so the action can't run before that fade has
// ended. The null entry in the list is skipped.
TEST_F(WindowHandleTest, YieldManyWaitsForEveryHandleInOrder) {
  WindowSpec fade;
  fade.fade = true;
  Template("F", fade);
  Template("A");
  auto f = Open("F");
  auto a = UI::Open<Window>(WindowReference(KeyFor("A")));
  int calls = 0;
  UI::YieldMany([&] { ++calls; }, {f, nullptr, a});
  int frames = StepUntil([&] { return calls > 0; });
  EXPECT_GT(frames, 0);
  EXPECT_EQ(f->_status(), Status::Succeeded);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kuvo::testing
