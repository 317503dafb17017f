// The home globe: points on it, the intro's turn and its skip, the spin and taps, and the
// far-side faders.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ui/ui.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/physics/collider.h"
#include "screens/home/earth_pos_dotw.h"
#include "screens/home/hide_dotw.h"
#include "screens/home/hide_orvinet.h"
#include "screens/home/home_intro.h"
#include "screens/home/marker.h"
#include "screens/home/rotate_earth.h"
#include "screens/home/rotate_world_animation.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::HideDOTW;
using ca::zepho::HideOrvinet;
using ca::zepho::HomeIntro;
using ca::zepho::HomeMarker;
using ca::zepho::RotateEarth;
using ca::zepho::RotateWorldAnimation;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The shown flag is static, and a finished or skipped intro sets it. It is cleared here so that
// one test does not decide how the next one's intro behaves.
class GlobeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HomeIntro::SetShown(false);
  }
  static float Yaw(engine::Transform* t) { return t->localEulerAngles().y; }
};

// The radius is 0.515 times the scale, so 1.03 for scale 2. Longitude 0 lies on +x, 90 on +z and
// 180 on -x; latitude 60 comes out at 69 degrees, a stretch of 1.15.
TEST_F(GlobeTest, PointsSitOnTheScaledSphereWithLatitudesStretched) {
  struct Case {
    Vector2 lonLat;
    Vector3 expected;  // on a globe of scale 2, radius 1.03
  } const cases[] = {
      {{0, 0}, {1.03f, 0, 0}},
      {{90, 0}, {0, 0, 1.03f}},
      {{180, 0}, {-1.03f, 0, 0}},
      {{0, 60}, {1.03f * std::cos(69.f * engine::Mathf::Deg2Rad), 1.03f * std::sin(69.f * engine::Mathf::Deg2Rad), 0}},
  };
  for (const auto& c : cases) {
    Vector3 p = HomeMarker::GetPos(2.f, c.lonLat);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.lonLat.x << "," << c.lonLat.y;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.lonLat.x << "," << c.lonLat.y;
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.lonLat.x << "," << c.lonLat.y;
  }
  // Latitude 60 sits 69 degrees of arc from the equator.
  Vector3 p = HomeMarker::GetPos(2.f, {0, 60});
  EXPECT_NEAR(std::asin(p.y / 1.03f) * engine::Mathf::Rad2Deg, 69.f, 1e-3f);
}

// Init moves the marker from the root to the earth, and being the earth's child makes it follow
// the turn. At scale 10 the radius is 5.15, and longitude 90 puts the marker on +z.
TEST_F(GlobeTest, TheLocationMarkerGoesOnTheGlobeAndFollowsItsTurn) {
  auto* root = GameObject::Create("Globe");
  auto* earth = GameObject::Create("Earth", root->transform());
  earth->transform()->SetLocalScale({10, 10, 10});
  auto* pos = root->AddComponent<ca::zepho::EarthPosDOTW>();
  pos->SetEarth(earth->transform());
  auto* marker = GameObject::Create("Marker", root->transform());
  pos->SetMarker(marker->transform());
  pos->Init({90, 0});
  EXPECT_EQ(marker->transform()->parent(), earth->transform());
  EXPECT_NEAR(marker->transform()->position().z, 5.15f, 1e-4f);
  // A quarter turn about y carries +z to +x, so the same 5.15 moves from z to x.
  earth->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(marker->transform()->position().x, 5.15f, 1e-3f);
}

// With u = t / 2.5, the first half of the curve is 2u² and the second 1 - 2(1 - u)². At 0.625, u
// is 0.25 and the result 0.125; at 1.875, u is 0.75 and the result 0.875.
TEST_F(GlobeTest, TheEaseRunsFromZeroThroughHalfToOne) {
  struct Case {
    float t, expected;
  } const cases[] = {{0, 0}, {0.625f, 0.125f}, {1.25f, 0.5f}, {1.875f, 0.875f}, {2.5f, 1}};
  for (const auto& c : cases) EXPECT_NEAR(RotateWorldAnimation::EaseInOutQuad(c.t, 2.5f), c.expected, 1e-5f) << c.t;
}

TEST_F(GlobeTest, TheIntroTurnsToTheLongitudeAndSkippingEndsInTheSameState) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "run to the end");
    HomeIntro::SetShown(false);
    auto* earth = GameObject::Create("Earth");
    auto* rotation = earth->AddComponent<RotateWorldAnimation>();
    int completions = 0;
    rotation->_onCompleted.Add([&] { ++completions; });
    // The end yaw is the longitude plus 90, so 10 gives 100. The turn starts 35 degrees beyond
    // that, at 135, and runs down.
    rotation->Rotate(10);
    EXPECT_NEAR(Yaw(earth->transform()), 135.f, 1e-3f);
    Step(30);  // 1 s of 2.5
    // After 1 s the ease stands at 0.32, which would put the yaw near 135 - 0.32 x 35 = 123.8. The
    // test asks only for a value strictly between the ends.
    const float midway = Yaw(earth->transform());
    EXPECT_LT(midway, 135.f);
    EXPECT_GT(midway, 100.f);
    if (skip) {
      rotation->Skip();
      EXPECT_TRUE(HomeIntro::_shown());
    } else {
      // 60 more frames make 3 s in all, past the end of the turn.
      Step(60);
    }
    EXPECT_FALSE(rotation->rotating());
    EXPECT_NEAR(Yaw(earth->transform()), 100.f, 1e-3f);
    EXPECT_EQ(completions, 1);
    rotation->Skip();  // a skip after the end completes nothing again
    EXPECT_EQ(completions, 1);
    engine::Object::DestroyImmediate(earth);
  }
}

// Within the fading band alpha is three times the size of the dot product: -0.15 gives 0.45 and
// -0.01 gives 0.03. At -0.31 it is already the full 1, not 0.93, and above zero it is 0.
TEST_F(GlobeTest, TheFarSideFaderShowsFadesAndHides) {
  auto* o = GameObject::Create("Icon");
  auto* group = o->AddComponent<engine::ui::CanvasGroup>();
  auto* hide = o->AddComponent<HideDOTW>();
  hide->SetCanvasGroup(group);
  hide->Init();
  EXPECT_FLOAT_EQ(hide->_endLerp, 0.f);
  EXPECT_FLOAT_EQ(hide->_duration, 3.f);
  struct Case {
    float dot, alpha;
    bool interactable;
  } const cases[] = {{-0.31f, 1, true}, {-0.15f, 0.45f, true}, {-0.01f, 0.03f, true}, {0.01f, 0, false}};
  for (const auto& c : cases) {
    // Set back to true in each round, so the false of the last case has to come from Apply.
    group->SetInteractable(true);
    hide->Apply(c.dot);
    EXPECT_NEAR(group->alpha(), c.alpha, 1e-5f) << c.dot;
    EXPECT_EQ(group->interactable(), c.interactable) << c.dot;
  }
}

// The target sits at the origin facing +z, so an icon at z = -5 gives a negative dot product and
// shows, and one at z = 5 a positive one and hides. The test never calls Apply: the component does
// so as frames run.
TEST_F(GlobeTest, TheSideComesFromTheTargetsForwardAxis) {
  auto* target = GameObject::Create("Centre");
  auto* o = GameObject::Create("Icon");
  auto* group = o->AddComponent<engine::ui::CanvasGroup>();
  auto* hide = o->AddComponent<HideDOTW>();
  hide->SetCanvasGroup(group);
  hide->SetTarget(target->transform());
  hide->Init();
  o->transform()->SetPosition({0, 0, -5});  // towards the viewer
  Step();
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  o->transform()->SetPosition({0, 0, 5});  // behind the globe
  Step();
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  EXPECT_FALSE(group->interactable());
}

TEST_F(GlobeTest, AHiddenGameMarkerCannotBeTappedAndItsFaderStartsOnce) {
  auto* o = GameObject::Create("Marker");
  auto* sprite = o->AddComponent<engine::ui::Image>();
  auto* collider = o->AddComponent<engine::SphereCollider>();
  auto* hide = o->AddComponent<HideOrvinet>();
  hide->_sprites.emplace_back(sprite);
  hide->_collider = collider;
  hide->Init();
  hide->_lerpValue = 1;  // an Init after the first must not take this
  hide->Init();
  EXPECT_FLOAT_EQ(hide->_endLerp, 0.f);
  // The order of the three calls matters. Hiding turns the collider off, the fade at -0.2 (alpha 3
  // x 0.2 = 0.6) must leave it off, and full visibility turns it on again.
  hide->Apply(0.5f);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.f);
  EXPECT_FALSE(collider->enabled());
  hide->Apply(-0.2f);
  EXPECT_NEAR(sprite->color().a, 0.6f, 1e-5f);
  EXPECT_FALSE(collider->enabled()) << "fading leaves the collider as it was";
  hide->Apply(-0.5f);
  EXPECT_FLOAT_EQ(sprite->color().a, 1.f);
  EXPECT_TRUE(collider->enabled());
}

// ---- spin and taps ----

class CountingMarker : public ca::zepho::Marker {
 public:
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

// Camera, marker and globe stand in line along z. The marker's box reaches from -6.5 to -5.5 and
// the globe's front lies at -5.15, so a ray from the screen centre meets the marker first.
class SpinTest : public GlobeTest {
 protected:
  void SetUp() override {
    GlobeTest::SetUp();
    engine::device::Screen::Simulate(1080, 1920, 420);  // RATIO 2
    auto* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 0, -30});
    earth = GameObject::Create("Earth");
    earth->SetLayer(8);
    earth->transform()->SetLocalScale({10, 10, 10});
    earth->AddComponent<engine::SphereCollider>()->SetRadius(0.515f);
    spin = earth->AddComponent<RotateEarth>();
    // Must match the layer given to the earth above: 1 << 8 selects layer 8 alone, which the
    // marker is not on.
    spin->_earthMask = 1 << 8;
    auto* m = GameObject::Create("Marker");
    m->transform()->SetPosition({0, 0, -6});
    m->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    marker = m->AddComponent<CountingMarker>();
  }
  static Vector2 Centre() { return {540, 960}; }
  // The pointer stays as set until the next call, so one call describes a whole phase of a
  // gesture.
  void Mouse(Vector2 p, bool held, int frames = 1) {
    engine::Input::SetMouse(p, held);
    Step(frames);
  }
  GameObject* earth = nullptr;
  RotateEarth* spin = nullptr;
  CountingMarker* marker = nullptr;
};

// The ratio comes out whole, so a small screen gives 0 and not a fraction.
TEST_F(SpinTest, TheRatioCountsWholeReferenceScreens) {
  EXPECT_FLOAT_EQ(RotateEarth::RATIO(), 2.f);
  engine::device::Screen::Simulate(800, 600, 160);
  EXPECT_FLOAT_EQ(RotateEarth::RATIO(), 0.f);
}

TEST_F(SpinTest, NothingTurnsBeforeTheIntroEndsThenItSpinsUpByItself) {
  Step(10);
  EXPECT_FLOAT_EQ(spin->_speed, 0.f);
  spin->Init();
  // 45 frames are 1.5 s, enough to settle at 1.7. In the 30 frames after that, one second, the yaw
  // grows by 1.7: the speed is in degrees per second.
  Step(45);
  EXPECT_NEAR(spin->_speed, 1.7f, 0.01f);
  const float before = earth->transform()->eulerAngles().y;
  Step(30);
  EXPECT_NEAR(earth->transform()->eulerAngles().y - before, 1.7f, 0.05f);
}

TEST_F(SpinTest, AShortTapOnAMarkerRunsItAndTheGlobeStaysStill) {
  spin->Init();
  Step(45);
  // One held frame without movement is a tap. The globe had already spun up, so a speed of 0
  // afterwards shows that the tap stopped it.
  Mouse(Centre(), true);
  Mouse(Centre(), false, 10);
  EXPECT_EQ(marker->clicks, 1);
  EXPECT_FLOAT_EQ(spin->_speed, 0.f);
}

// Both presses share one counter, which needs no reset because each must leave it at 0. The second
// is short and is ruled out by its 20 px of movement.
TEST_F(SpinTest, LongPressesAndMovedPressesOpenNothing) {
  spin->Init();
  Mouse(Centre(), true, 20);  // two thirds of a second
  Mouse(Centre(), false, 2);
  EXPECT_EQ(marker->clicks, 0) << "too long";
  Mouse(Centre(), true);
  Mouse(Centre() + Vector2{0, 20}, true);
  Mouse(Centre() + Vector2{0, 20}, false, 2);
  EXPECT_EQ(marker->clicks, 0) << "moved too far";
}

TEST_F(SpinTest, ADragTurnsTheGlobeAndEasesBackToTheAutomaticSpin) {
  spin->Init();
  Mouse({300, 960}, true);
  Mouse({310, 960}, true);  // 10 px to the right: axis 1, speed -2
  EXPECT_FLOAT_EQ(spin->_speed, -2.f);
  EXPECT_FALSE(spin->_clockwise);
  // Letting go keeps the sign: the speed eases from -2 to -1.7, where an untouched globe settles
  // at +1.7.
  Mouse({310, 960}, false, 40);
  EXPECT_NEAR(spin->_speed, -1.7f, 0.01f) << "back to the spin in the drag's direction";
}

}  // namespace
}  // namespace kuvo::testing
