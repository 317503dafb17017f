// The small components of the AR scenes: the fixed field of view, billboards, the object
// that follows the camera picture, and the hint hand's arc.
#include "scan/ar/ar_view_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ar/ar_engine.h"
#include "platform/device/screen.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::MovingHand;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Most checks here step whole engine frames and read the transforms the components write. The
// hand's arc calls ArcStep directly with a fixed step, so its numbers can be worked out exactly.
class ArViewHelpersTest : public EngineTest {
 protected:
  // The tag and the position are set before the Camera component goes on, so the component starts
  // out tagged and in place.
  static engine::Camera* MainCamera(Vector3 at) {
    auto* o = GameObject::Create("ARCamera");
    o->SetTag("MainCamera");
    o->transform()->SetPosition(at);
    return o->AddComponent<engine::Camera>();
  }
};

TEST_F(ArViewHelpersTest, TheCameraKeepsSixtyDegreesAndBillboardsFaceIt) {
  engine::Camera* camera = MainCamera({0, 0, -5});
  camera->SetFieldOfView(45);
  camera->gameObject()->AddComponent<ca::zepho::ForceFOV>();
  auto* board = GameObject::Create("Board");
  board->AddComponent<ca::zepho::LookAtCamera>();
  Step();
  EXPECT_EQ(camera->fieldOfView(), 60.f);
  Vector3 f = board->transform()->forward();
  EXPECT_NEAR(f.z, -1.f, 1e-4);
  // A second change after the first correction shows that the angle is held on later frames, not
  // set just once. With the camera at x 5 and the board at the origin, the board's forward must
  // swing from -z to +x.
  camera->SetFieldOfView(30);
  camera->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(camera->fieldOfView(), 60.f);
  EXPECT_NEAR(board->transform()->forward().x, 1.f, 1e-4);
}

// The follower is made before the camera and before the AR engine starts, so its first frames find
// no picture; it must stay at the origin until there is one.
TEST_F(ArViewHelpersTest, AFollowerWaitsForTheCameraPictureThenCopiesIt) {
  auto* follower = GameObject::Create("Follower")->AddComponent<ca::zepho::CameraFollow>();
  engine::Camera* camera = MainCamera({1, 2, 3});
  Step(3);
  EXPECT_EQ(follower->_VideoBackgroundObject(), nullptr);
  EXPECT_EQ(follower->transform()->position(), Vector3::zero());
  engine::ar::ArEngine::Initialize();
  Step(2);
  auto* picture = engine::ar::ArEngine::videoBackground();
  ASSERT_NE(picture, nullptr);
  picture->transform()->SetLocalPosition({0, 0, 10});
  picture->transform()->SetLocalScale({4, 3, 1});
  // The follower takes the picture's world position: camera (0, 1, 0) plus local (0, 0, 10) gives
  // (0, 1, 10).
  camera->transform()->SetPosition({0, 1, 0});
  Step();
  EXPECT_EQ(follower->_VideoBackgroundObject(), picture->gameObject());
  EXPECT_EQ(follower->transform()->position(), Vector3(0, 1, 10));
  EXPECT_EQ(follower->transform()->localScale(), Vector3(4, 3, 1));
}

TEST_F(ArViewHelpersTest, TheHandSwingsAlongItsArcAndTurnsBackAtItsEnds) {
  engine::device::Screen::SetResolution(1080, 1920, true);
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({1080, 1920});
  auto* o = GameObject::Create("Hand", canvas->transform());
  // Kept inactive until the rect has its size, because the hand takes its radius from the width on
  // activation.
  o->SetActive(false);
  auto* rect = o->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({200, 100});
  auto* hand = o->AddComponent<MovingHand>();
  o->SetActive(true);
  // The reference size is the screen's: the hand keeps its size, its radius is its width.
  EXPECT_EQ(hand->RESOLUTION_START_WIDTH, 1080);
  EXPECT_EQ(hand->RESOLUTION_START_HEIGHT, 1920);
  EXPECT_EQ(hand->_radius, 200.f);
  EXPECT_EQ(rect->sizeDelta(), Vector2(200, 100));

  struct Case {
    Vector2 from;
    float angle;
    bool clockwise;
  };
  // From the middle it goes on its way; at the right end it turns clockwise, at the left end back.
  const Case cases[] = {{{0, 50}, 0.f, false}, {{150, 0}, 0.5f, true}, {{-150, 0}, 0.5f, false}};
  // One hand runs all the cases, so its direction carries over: the third case starts clockwise
  // and the left end has to turn it.
  for (const Case& c : cases) {
    rect->SetAnchoredPosition(c.from);
    hand->_angle = c.angle;
    hand->ArcStep(0.1f);
    EXPECT_EQ(hand->_isClockwise, c.clockwise);
    // A step of 0.1 turns the angle by 0.2 twice; x is taken after the first turn and y after the
    // second. From 0.5 clockwise, x is 200 * sin(0.3), about 59.1, y is 200 * cos(0.1), about 199,
    // and the angle ends at 0.1.
    float s = c.clockwise ? -0.2f : 0.2f;
    EXPECT_NEAR(rect->anchoredPosition().x, 200.f * std::sin(c.angle + s), 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, 200.f * std::cos(c.angle + 2 * s), 1e-3);
    EXPECT_NEAR(hand->_angle, c.angle + 2 * s, 1e-6);
  }
}

TEST_F(ArViewHelpersTest, AnAuthoredCentreIsReplacedByTheHandsPosition) {
  auto* o = GameObject::Create("Hand");
  o->SetActive(false);
  o->AddComponent<engine::ui::RectTransform>();
  o->transform()->SetPosition({30, 40, 0});
  auto* hand = o->AddComponent<MovingHand>();
  hand->_centre = {5, 5};
  o->SetActive(true);
  EXPECT_EQ(hand->_centre, Vector2(30, 40));
}

}  // namespace
}  // namespace kuvo::testing
