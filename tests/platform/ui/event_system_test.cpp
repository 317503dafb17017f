/*
 * Checks how a screen point finds its UI object and how touches and the mouse become press,
 * release and click. Raycast tests ask EventSystem::current() directly, without stepping a frame.
 * Input tests feed a touch or use UiDriver, step so that the input module handles it, and then
 * compare what the listeners recorded. Table tests build their canvases anew for each case and
 * destroy them at its end, because object names repeat from case to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/input_module.h"
#include "platform/ui/ui_driver.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::EventSystem;
using engine::ui::EventTrigger;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::RenderMode;
using engine::ui::UiDriver;

class EventSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EventSystem::EnsureExists();
  }
  static std::string TopAt(Vector2 p) {
    auto hit = EventSystem::current()->RaycastTop(p);
    // An empty string stands for no hit, so a miss shows as a plain mismatch of names.
    return hit.isValid() ? hit.gameObject->name() : "";
  }
  // Reports one finger with a fixed id, so a Began and a later Ended belong to the same touch. The
  // step lets the module see this phase before the next call replaces it.
  static void Touches(TouchPhase phase, Vector2 p) {
    Touch t;
    t.fingerId = 1;
    t.position = p;
    t.phase = phase;
    Input::SetTouches({t});
    Step();
  }
};

// The middle of the 1080 x 1920 screen, where centred images lie.
const Vector2 kCentre{540, 960};

TEST_F(EventSystemTest, TheTopmostHitDecidesAcrossCanvasesAndWithinThem) {
  struct Case {
    const char* name;
    // A plain function pointer, so a set-up cannot capture anything and changes only what it
    // reaches through the two images.
    void (*setup)(Image* back, Image* front);
    std::string expected;
  };
  const Case cases[] = {
      {"front canvas wins", [](Image*, Image*) {}, "Front"},
      {"sorting order swapped", [](Image* back, Image*) { back->canvas()->SetSortingOrder(9); }, "Back"},
      {"front not a raycast target", [](Image*, Image* front) { front->SetRaycastTarget(false); }, "Back"},
      {"front transparent still blocks", [](Image*, Image* front) { front->SetColor({0, 0, 0, 0}); }, "Front"},
      {"front group passes touches",
       [](Image*, Image* front) { front->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
      {"front group disabled",
       [](Image*, Image* front) {
         // Blocking is switched off first and then the group itself, so Front is hit only if the
         // setting of a disabled group is ignored.
         auto* g = front->gameObject()->AddComponent<CanvasGroup>();
         g->SetBlocksRaycasts(false);
         g->SetEnabled(false);
       },
       "Front"},
      {"parent group passes, child ignores parents",
       [](Image*, Image* front) {
         // The group on the canvas would let touches through for everything below it. The child's
         // own group cuts that off, and its blocking is left at the default, so Front is hit
         // again.
         front->canvas()->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         front->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
       },
       "Front"},
      {"front inactive", [](Image*, Image* front) { front->gameObject()->SetActive(false); }, "Back"},
      {"front canvas without raycaster",
       [](Image*, Image* front) { engine::Object::DestroyImmediate(front->canvas()->GetComponent<engine::ui::GraphicRaycaster>()); },
       "Back"},
      {"front outside the point", [](Image*, Image* front) { front->rectTransform()->SetAnchoredPosition({300, 0}); }, "Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Front starts ahead with sorting order 2 against 1; a case expects Back only where its set-up
    // takes that lead away or takes Front out of the raycast.
    Canvas* back = MakeCanvas("BackCanvas", 1);
    Canvas* front = MakeCanvas("FrontCanvas", 2);
    Image* b = MakeImage("Back", back->transform());
    Image* f = MakeImage("Front", front->transform());
    c.setup(b, f);
    EXPECT_EQ(TopAt(kCentre), c.expected);
    // Both go before the next round, or leftover images at the same point could answer its
    // raycast.
    engine::Object::DestroyImmediate(back->gameObject());
    engine::Object::DestroyImmediate(front->gameObject());
  }
}

TEST_F(EventSystemTest, LaterSiblingsDrawAboveAndOverlaysAboveCameras) {
  GameObject* camObject = GameObject::Create("Cam");
  auto* cam = camObject->AddComponent<engine::Camera>();
  // Depth 1000 and sorting order 50 would both lift the camera canvas above the overlay's order 0
  // if they were compared with it. The overlay has to win regardless.
  cam->SetDepth(1000);
  Canvas* camCanvas = MakeCanvas("CameraCanvas", 50, RenderMode::ScreenSpaceCamera);
  camCanvas->SetWorldCamera(cam);
  Canvas* overlay = MakeCanvas("Overlay", 0);
  MakeImage("OnCamera", camCanvas->transform());
  MakeImage("First", overlay->transform());
  MakeImage("Second", overlay->transform());
  EXPECT_EQ(TopAt(kCentre), "Second");
  std::vector<engine::ui::RaycastResult> all;
  PointerEventData data;
  data.position = kCentre;
  // The hits come front to back: Second, First, then OnCamera. Covered objects are listed too, not
  // only the top one.
  EventSystem::current()->RaycastAll(data, all);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].gameObject->name(), "First");
  EXPECT_EQ(all[2].gameObject->name(), "OnCamera");
}

TEST_F(EventSystemTest, PressReleaseAndClickGoToThePressedObject) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  // The trigger's own object gets no image, so its events can only arrive by passing up from the
  // Face that was hit.
  auto* trigger = MakeRect("Trigger", canvas->transform())->gameObject()->AddComponent<EventTrigger>();
  MakeImage("Face", trigger->transform(), {0, 0}, {100, 100});  // the hit lands on a child
  std::vector<std::string> events;
  trigger->onPointerDown().Add([&](PointerEventData&) { events.push_back("down"); });
  trigger->onPointerUp().Add([&](PointerEventData&) { events.push_back("up"); });
  trigger->onPointerClick().Add([&](PointerEventData&) { events.push_back("click"); });

  Touches(TouchPhase::Began, kCentre);
  Touches(TouchPhase::Ended, kCentre);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

  events.clear();
  Touches(TouchPhase::Began, kCentre);
  // Face covers 490 to 590 across and 910 to 1010 up, so this point misses it. The release still
  // goes to the object that was pressed.
  Touches(TouchPhase::Ended, {10, 10});  // released elsewhere: no click
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, ButtonsClickOnlyWhenInteractableAndUnblocked) {
  struct Case {
    const char* name;
    void (*setup)(Button* button, Canvas* canvas);
    int clicks;
  };
  const Case cases[] = {
      {"plain", [](Button*, Canvas*) {}, 1},
      {"not interactable", [](Button* b, Canvas*) { b->SetInteractable(false); }, 0},
      {"group not interactable", [](Button*, Canvas* c) { c->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
      {"covered by a transparent blocker",
       [](Button*, Canvas* c) { MakeImage("Blocker", c->transform(), {0, 0}, {2000, 3000})->SetColor({0, 0, 0, 0}); }, 0},
      {"covered by a blocker that is no target",
       [](Button*, Canvas* c) { MakeImage("Blocker", c->transform(), {0, 0}, {2000, 3000})->SetRaycastTarget(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* face = MakeImage("Button", canvas->transform());
    auto* button = face->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    // Runs once the button exists, so a blocker becomes a later sibling and lies above it. Its
    // 2000 x 3000 covers the whole screen.
    c.setup(button, canvas);
    // Tap has to give true in the blocked cases as well, so its result does not tell whether the
    // click arrived; only the counter does.
    ASSERT_TRUE(UiDriver::Tap("Canvas/Button"));
    // Several frames pass before counting, so a click that should not come has time to show in the
    // cases that expect 0.
    Step(3);
    EXPECT_EQ(clicks, c.clicks);
    // Frees the path Canvas/Button for the next case, and does so while the captured counter is
    // still alive.
    engine::Object::DestroyImmediate(canvas->gameObject());
  }
}

TEST_F(EventSystemTest, MouseClicksWorkWithoutTouches) {
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* button = MakeImage("Button", canvas->transform())->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().Add([&] { ++clicks; });
  // No touch is set in this test, and the button is given by its bare name instead of a path.
  ASSERT_TRUE(UiDriver::Click("Button"));
  Step(3);
  EXPECT_EQ(clicks, 1);
}

// A module that holds every click back, to check the press and release still arrive.
struct NoClickModule : engine::ui::StandaloneInputModule {
 protected:
  // Refuses whatever the event data says, so a click in the log would mean that the module was not
  // asked.
  bool ShouldDeliverClick(PointerEventData&) override { return false; }
};

TEST_F(EventSystemTest, AModuleMayHoldClicksBackButNotPresses) {
  // The fixture's event system goes first; its module would otherwise still be there to deliver
  // the click that NoClickModule holds back.
  engine::Object::DestroyImmediate(EventSystem::current()->gameObject());
  GameObject* es = GameObject::Create("ES");
  es->AddComponent<EventSystem>();
  es->AddComponent<NoClickModule>();
  Canvas* canvas = MakeCanvas("Canvas", 0);
  auto* trigger = MakeImage("T", canvas->transform())->gameObject()->AddComponent<EventTrigger>();
  std::vector<std::string> events;
  trigger->onPointerDown().Add([&](PointerEventData&) { events.push_back("down"); });
  trigger->onPointerUp().Add([&](PointerEventData&) { events.push_back("up"); });
  trigger->onPointerClick().Add([&](PointerEventData&) { events.push_back("click"); });
  UiDriver::TapAt(kCentre);
  Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace kuvo::testing
