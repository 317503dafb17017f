// The AR photo mode: placement between toy and real size, the photo button for owned
// dinosaurs only, the swimming dinosaur's lift and shadow, the gestures and sliders with
// their limits, and the shadow distance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/input.h"
#include "platform/render/pipeline.h"
#include "platform/touch/gestures.h"
#include "platform/ui/slider.h"
#include "tests/scan/ar_modes/ar_modes_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::diyr::VuforiaDIYR;
using engine::GameObject;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

class ArPhotoTest : public ArModesTest {
 protected:
  static engine::ui::Slider* SliderOf(const std::string& name) {
    GameObject* o = InWindow(name);
    return o ? o->GetComponent<engine::ui::Slider>() : nullptr;
  }
  // Fingers in an empty part of the screen (no interface under them).
  static void Fingers(std::vector<Touch> touches) {
    engine::Input::SetTouches(std::move(touches));
    Step();
  }
  static Touch At(int id, Vector2 p, TouchPhase phase) { return {id, p, {}, phase, 1}; }
  // Two fingers going from `from` apart to `to` apart around a point of the floor's picture.
  static void Pinch(float from, float to) {
    Vector2 c{540, 1500};
    Fingers({At(0, c - Vector2(from / 2, 0), TouchPhase::Began), At(1, c + Vector2(from / 2, 0), TouchPhase::Began)});
    Fingers({At(0, c - Vector2(to / 2, 0), TouchPhase::Moved), At(1, c + Vector2(to / 2, 0), TouchPhase::Moved)});
    Fingers({At(0, c - Vector2(to / 2, 0), TouchPhase::Ended), At(1, c + Vector2(to / 2, 0), TouchPhase::Ended)});
    Step();
  }
};

TEST_F(ArPhotoTest, TheModelIsPlacedOnTheFloorAndOnlyAnOwnedDinosaurGetsThePhotoButton) {
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "not owned");
    if (!owned) {
      TearDown();
      SetUp();
    }
    VuforiaDIYR* scene = EnterPhoto("Emb_L402", "emberfall", owned);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(UI::GetWindow<MenuHUD>()->Blocked());
    EXPECT_FALSE(InWindow("Rotation")->activeSelf());
    EXPECT_FALSE(InWindow("Photo")->activeSelf());
    TapFloor({0.5f, -1.2f, 2.f});
    ASSERT_TRUE(scene->_ObjInit());
    engine::Transform* holder = scene->_dinoHolder.get();
    EXPECT_EQ(holder->position(), Vector3(0.5f, -1.2f, 2.f));
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(scene->_CurrentDinosaur()->transform()->parent(), holder);
    EXPECT_TRUE(scene->_CurrentDinosaur()->activeSelf());
    // The start size (0.3) is below the toy's size (0.6): it starts at the toy's size.
    EXPECT_FLOAT_EQ(holder->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(SliderOf("Scale")->value(), 0.6f);
    EXPECT_FLOAT_EQ(SliderOf("Scale")->minValue(), 0.6f);
    EXPECT_TRUE(InWindow("Rotation")->activeSelf());
    EXPECT_FALSE(InWindow("Hints")->activeSelf());
    EXPECT_EQ(InWindow("Photo")->activeSelf(), owned);
    EXPECT_FALSE(scene->_groundPlaneStage->GetComponent<engine::ar::AnchorBehaviour>()->enabled());
    // The toy-size label shows at the bottom end.
    EXPECT_TRUE(InWindow("Scale/ToySize")->activeSelf());
    EXPECT_FALSE(InWindow("Scale/RealSize")->activeSelf());
  }
}

TEST_F(ArPhotoTest, ASwimmingDinosaurIsLiftedWithItsShadowBelowIt) {
  VuforiaDIYR* scene = EnterPhoto("Wild_S054", "wildmere");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->_IsUnderwater());
  GameObject* model = scene->_CurrentDinosaur();
  EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 1.5f, 0));
  engine::Transform* shadow = scene->_shadowPlane->transform();
  EXPECT_EQ(shadow->parent(), model->transform());
  EXPECT_NEAR(shadow->localPosition().y, -1.995f, 1e-5f);
}

TEST_F(ArPhotoTest, GesturesAndSlidersStayWithinToyAndRealSizeAndOnTheFloor) {
  VuforiaDIYR* scene = EnterPhoto("Emb_L402", "emberfall");
  ASSERT_NE(scene, nullptr);
  TapFloor({0.f, -1.f, 3.f});
  engine::Transform* holder = scene->_dinoHolder.get();
  struct Case {
    const char* what;
    float from, to;
    float scale;
    bool toyLabel, realLabel;
  };
  const Case cases[] = {
      {"spread a little", 200, 250, 0.75f, false, false},
      {"spread far beyond real size", 100, 900, 1.f, false, true},
      {"pinch far below the toy's size", 900, 50, 0.6f, true, false},
      // No spread to measure: nothing changes and nothing divides by zero.
      {"two fingers on one spot", 0, 0, 0.6f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pinch(c.from, c.to);
    Vector3 s = holder->localScale();
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
    EXPECT_NEAR(s.x, c.scale, 1e-4f);
    EXPECT_NEAR(s.y, c.scale, 1e-4f);
    EXPECT_NEAR(SliderOf("Scale")->value(), c.scale, 1e-4f);
    EXPECT_EQ(InWindow("Scale/ToySize")->activeSelf(), c.toyLabel);
    EXPECT_EQ(InWindow("Scale/RealSize")->activeSelf(), c.realLabel);
  }

  // One finger slides the model; it never leaves the floor.
  Vector3 before = holder->position();
  Fingers({At(0, {540, 1500}, TouchPhase::Began)});
  Fingers({At(0, {640, 1600}, TouchPhase::Moved)});
  Fingers({At(0, {640, 1600}, TouchPhase::Ended)});
  Step(3);
  EXPECT_GT((holder->position() - before).magnitude(), 0.01f);
  EXPECT_NEAR(holder->position().y, -1.f, 1e-4f);

  // A twist turns it about the vertical, and the rotation slider follows.
  Vector2 c{540, 1500};
  Fingers({At(0, c + Vector2(-100, 0), TouchPhase::Began), At(1, c + Vector2(100, 0), TouchPhase::Began)});
  Fingers({At(0, c + Vector2(0, -100), TouchPhase::Moved), At(1, c + Vector2(0, 100), TouchPhase::Moved)});
  Fingers({At(0, c + Vector2(0, -100), TouchPhase::Ended), At(1, c + Vector2(0, 100), TouchPhase::Ended)});
  Step();
  float yaw = holder->localEulerAngles().y;
  EXPECT_NEAR(SliderOf("Rotation")->value(), yaw, 1e-3f);
  EXPECT_NEAR(holder->localEulerAngles().x, 0.f, 1e-3f);

  // The sliders act on the holder directly.
  SliderOf("Rotation")->SetValue(90.f);
  EXPECT_NEAR(holder->localEulerAngles().y, 90.f, 1e-3f);
  SliderOf("Scale")->SetValue(0.8f);
  EXPECT_FLOAT_EQ(holder->localScale().z, 0.8f);
  SliderOf("Scale")->SetValue(5.f);
  EXPECT_FLOAT_EQ(holder->localScale().x, 1.f);
}

TEST_F(ArPhotoTest, TheShadowDistanceFollowsTheModelWithinItsLimits) {
  VuforiaDIYR* scene = EnterPhoto("Emb_L402", "emberfall");
  ASSERT_NE(scene, nullptr);
  TapFloor({0.f, 0.f, 2.f});
  auto distance = [] { return engine::render::PipelineSettings::currentRenderPipeline()->shadowDistance; };
  EXPECT_NEAR(distance(), 3.5f, 1e-4f);
  struct Case {
    float x;
    float expected;
  };
  for (Case c : {Case{4.f, 14.f}, Case{500.f, 350.f}, Case{0.2f, 3.5f}}) {
    scene->_dinoHolder->SetPosition({c.x, 0.f, 2.f});
    Step(31);
    EXPECT_NEAR(distance(), c.expected, 1e-3f) << c.x;
  }
}

}  // namespace
}  // namespace kuvo::testing
