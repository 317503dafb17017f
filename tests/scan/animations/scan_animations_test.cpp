// The scan animations: the film line's phases against time, its rest state and replay, the
// portrait roll, the vehicle line's timeline, its particle signals and the picture flash.
#include <gtest/gtest.h>

#include <memory>

#include "framework/mobile/device_orientation.h"
#include "platform/ar/ar_engine.h"
#include "platform/render/particle_force_field.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/timeline_director.h"
#include "platform/tween/tween.h"
#include "platform/ui/camera.h"
#include "scan/scan_animation_emberfall.h"
#include "scan/scan_animation_orvinet.h"
#include "scan/scan_animation_orvinet_particles.h"
#include "scan/scan_views.h"
#include "scan/video_background_color_changer.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::ScanAnimationEmberfall;
using engine::Color;
using engine::Ease;
using engine::GameObject;

// None of its red, green and blue channels is white's 1, so a tint towards it shows in all three.
// Halfway from white it gives (0.5, 0.8, 0.9, 1).
constexpr Color kTarget{0.f, 0.6f, 0.8f, 1.f};
constexpr Color kFresnel{0.2f, 0.8f, 1.f, 1.f};

// Expected values go through the engine's own easing, so a check compares timing and range rather
// than a second version of the curve. The curve is symmetric: 0.5 in gives 0.5 out.
float InOutSine(float t) { return engine::Evaluate(Ease::InOutSine, t); }

// Compares channel by channel, alpha included, so a failure names the channel that is off. The
// default tolerance absorbs the float error of eased values.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Gives each test a tagged main camera and a started AR engine. Rig() then builds the film line's
// animation at rest, and Picture() reads back what the animations do to the camera picture. Times
// in the tests are counted in frames of 1/30 s, so Step(30) is one second.
class ScanAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The camera is in the scene and tagged before the AR engine is initialised, and one frame
    // runs before the test body begins.
    auto* cam = GameObject::Create("ARCamera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    engine::ar::ArEngine::Initialize();
    Step();
  }

  // The animation's rig as the scan view carries it, with the test's colours.
  ScanAnimationEmberfall* Rig(bool withLight) {
    auto* view = GameObject::Create("ScanView");
    ScanAnimationEmberfall* anim = ca::zepho::ScanViews::BuildEmberfallAnimation(*view);
    // Colours, light and position are all set before Setup(), because Setup() takes them as the
    // rest state: it puts the fresnel colour into the DNA material's emission and remembers the
    // DNA's position on its first call.
    anim->_fresnelColor = kFresnel;
    anim->_videoBackgroundTargetColor = kTarget;
    // The light is optional for the animation. Clearing it before Setup() means that no phase ever
    // sees it.
    if (!withLight) anim->_light = nullptr;
    anim->_dnaTransform->SetPosition({0, 0.1f, 0.5f});
    anim->Setup();
    return anim;
  }

  // A bare pointer to the material the video background holds, so it owns nothing. Tests also
  // compare it by address to prove that an animation writes to the very material being shown.
  static engine::render::Material* Picture() { return engine::ar::ArEngine::videoBackground()->sharedMaterial().get(); }
};

TEST_F(ScanAnimationTest, PortraitRollsTheAnimationAndLandscapeDoesNot) {
  struct Case {
    ca::zepho::mobile::Orientation orientation;
    float roll;
  };
  const Case cases[] = {{ca::zepho::mobile::Orientation::Portrait, 90.f},
                        {ca::zepho::mobile::Orientation::Landscape, 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    ca::zepho::mobile::DeviceOrientation::Lock(c.orientation, false);
    ScanAnimationEmberfall* anim = Rig(true);
    // The roll is applied when the object becomes active, so the test switches it off, turns it to
    // 45 degrees and switches it on again. As 45 is neither expected result, landscape's 0 must
    // have been written too and not merely left alone.
    anim->gameObject()->SetActive(false);
    anim->gameObject()->transform()->SetLocalEulerAngles({0, 0, 45});
    anim->gameObject()->SetActive(true);
    EXPECT_NEAR(anim->transform()->localEulerAngles().z, c.roll, 1e-3);
    // Removes the whole view from its root, so the next orientation starts without the previous
    // rig in the scene.
    engine::Object::DestroyImmediate(anim->transform()->root()->gameObject());
  }
}

TEST_F(ScanAnimationTest, FilmLinePhasesFollowTheMainValue) {
  ScanAnimationEmberfall* anim = Rig(true);
  auto* pivot = anim->_pivotTransform.get();
  // The time after which the scan flow goes on, not the end of all tweens: the ping-pong is still
  // running at 3.5 s.
  EXPECT_EQ(anim->GetAnimationTime(), 3.5f);
  anim->ToggleScanAnimation();
  EXPECT_TRUE(anim->_dnaTransform->gameObject()->activeSelf());
  for (auto& p : anim->_particleSystems) EXPECT_TRUE(p->activeSelf());
  // The picture is tinted through the animation's own copy of its material.
  ASSERT_NE(anim->_VideoRendererMaterial(), nullptr);
  // Both pointers name one material, so the later reads through Picture() see what the animation
  // writes.
  EXPECT_EQ(anim->_VideoRendererMaterial(), Picture());

  // 0.2 s: the pivot halfway through its growth, the force field gathering.
  Step(6);
  // Growth takes 0.4 s, so six frames are its midpoint and the scale is 0.5.
  EXPECT_NEAR(pivot->localScale().x, InOutSine(0.5f), 1e-4);
  // The focus falls from 0.4 with the fifth power of time over 1.8 s. At 0.2 s the power is
  // (1/9)^5, about 0.00002, so the value is still 0.39999.
  EXPECT_NEAR(anim->_forceField->gravityFocus(), 0.4f * (1 - std::pow(0.2f / 1.8f, 5.f)), 1e-4);
  EXPECT_EQ(anim->_animator->GetCurrentAnimatorStateInfo(0).name, "Unlock");
  Step(7);
  // Thirteen frames are 0.43 s, past the 0.4 s of growth. The comparison is exact because a
  // finished growth must rest on its end value.
  EXPECT_EQ(pivot->localScale(), engine::Vector3(1, 1, 1));

  // 1 s: halfway through the main value; the ping-pong halfway down.
  Step(17);
  // The main value runs for 2 s, and the 30 frames so far are half of it. The volume weight,
  // picture tint and particle alpha below all hang on this one number.
  float main = InOutSine(0.5f);
  EXPECT_NEAR(anim->_volume->weight, main, 1e-3);
  // With main at 0.5 the picture should be (0.5, 0.8, 0.9, 1).
  ExpectColor(Picture()->GetColor("_Color"), Color::white() + (kTarget - Color::white()) * main);
  ExpectColor(anim->_particleMaterial->GetColor("_BaseColor"), Color(1, 1, 1, main));
  // The ping-pong swings the fresnel between 10 and 1.5 and the light between 1 and 0.2. Halfway,
  // that is 5.75 and 0.6.
  EXPECT_NEAR(anim->_dnaMaterial->GetFloat("_FresnelPower"), 1.5f + 0.5f * 8.5f, 1e-2);
  EXPECT_NEAR(anim->_light->intensity, 0.2f + 0.5f * 0.8f, 1e-3);
  EXPECT_NEAR(pivot->localPosition().z, 0.18f * InOutSine(0.5f), 1e-4);

  // The ending starts once the main value passes 0.85 (between 1.4 s and 1.5 s).
  Step(12);
  // Frame 42 is 1.4 s, or 0.7 of the main value's time, which eases to 0.794 and stays under 0.85.
  EXPECT_FALSE(anim->_EndingAnimationStarted());
  // Frame 45 is 1.5 s, or 0.75 of the time, which eases to 0.854 and just passes the threshold. A
  // change to the duration, the curve or the threshold moves this crossing, and both checks must
  // then be worked out again.
  Step(3);
  EXPECT_TRUE(anim->_EndingAnimationStarted());
  EXPECT_FALSE(anim->_StartedParticlesForceFieldChange());

  // 2 s: the main value is over; the force field pulls anew.
  Step(16);
  // Frame 61 lies one frame past the 2 s end, so the step that follows the main value has had a
  // frame to run.
  EXPECT_TRUE(anim->_StartedParticlesForceFieldChange());
  // Gravity is checked against bounds and not one value, so any pull from 0.12 to 0.2 passes.
  EXPECT_GE(anim->_forceField->gravity(), 0.12f);
  EXPECT_LE(anim->_forceField->gravity(), 0.2f);
  EXPECT_NEAR(anim->_forceField->gravityFocus(), 1.f, 1e-5);
  EXPECT_NEAR(anim->_volume->weight, 1.f, 1e-5);
  EXPECT_NEAR(pivot->localPosition().z, 0.18f, 1e-5);

  // 2.5 s: the white flash halfway; 2.8 s: the ending over, picture and DNA white.
  Step(15);
  EXPECT_NEAR(Picture()->GetColor("_AddColor").r, 0.5f, 0.04f);
  Step(9);
  ExpectColor(Picture()->GetColor("_Color"), Color::white());
  ExpectColor(anim->_dnaMaterial->GetColor("_EmissionColor"), Color::white());
  // 0.25 is below the 1.5 where the ping-pong turns. The ping-pong is still running here, so the
  // ending must have taken the fresnel over, or the next ping-pong frame would overwrite it.
  EXPECT_NEAR(anim->_dnaMaterial->GetFloat("_FresnelPower"), 0.25f, 1e-4);

  // 3.5 s, where the scan flow goes on: the flash is full, the ping-pong still runs.
  Step(21);
  ExpectColor(Picture()->GetColor("_AddColor"), Color(1, 1, 1, 1));
  // Counts the tweens tied to this object. The one left is the ping-pong, which now matters only
  // for the light.
  EXPECT_EQ(engine::Tween::ActiveCount(anim->gameObject()), 1u);
  Step(20);
  // Without an argument the count covers every object, so at 4.2 s nothing the animation started
  // may still be running.
  EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
  EXPECT_NEAR(anim->_light->intensity, 1.f, 1e-5);
  // The picture stays white.
  ExpectColor(Picture()->GetColor("_AddColor"), Color(1, 1, 1, 1));
}

// Runs the same ping-pong with a null light. The fresnel must reach the same 5.75 at 1 s as it
// does with a light, and after 5 s no tween may be left.
TEST_F(ScanAnimationTest, WithoutALightThePingPongDrivesOnlyTheFresnel) {
  ScanAnimationEmberfall* anim = Rig(false);
  anim->ToggleScanAnimation();
  Step(30);
  EXPECT_NEAR(anim->_dnaMaterial->GetFloat("_FresnelPower"), 1.5f + 0.5f * 8.5f, 1e-2);
  Step(120);
  EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
}

TEST_F(ScanAnimationTest, SetupPutsTheAnimationToRestAndAReplayRunsEveryPhase) {
  ScanAnimationEmberfall* anim = Rig(true);
  auto* dna = anim->_dnaTransform.get();
  // The DNA hangs under the pivot, so at the pivot's rest scale of zero its world position
  // collapses and cannot be compared. The helper grows the pivot, reads the position and sets the
  // scale back to zero, so call it only while the animation is at rest.
  auto grownPosition = [&] {
    anim->_pivotTransform->SetLocalScale({1, 1, 1});
    engine::Vector3 p = dna->position();
    anim->_pivotTransform->SetLocalScale({0, 0, 0});
    return p;
  };
  engine::Vector3 start = grownPosition();
  anim->ToggleScanAnimation();
  // 130 frames are 4.33 s, past the last tween, so Setup() meets a completed run.
  Step(130);
  ASSERT_TRUE(anim->_EndingAnimationStarted());
  // Moves the DNA away, so only a real restore in Setup() can pass the position check.
  dna->SetPosition({1, 2, 3});

  anim->Setup();
  EXPECT_FALSE(dna->gameObject()->activeSelf());
  EXPECT_EQ(anim->_pivotTransform->localScale(), engine::Vector3(0, 0, 0));
  // Back where the first set-up found it (seen with the pivot grown again).
  EXPECT_EQ(grownPosition(), start);
  EXPECT_EQ(anim->_dnaMaterial->GetColor("_EmissionColor"), kFresnel);
  EXPECT_EQ(anim->_volume->weight, 0.f);
  for (auto& p : anim->_particleSystems) EXPECT_FALSE(p->activeSelf());
  EXPECT_EQ(anim->_particleMaterial->GetColor("_BaseColor"), Color(1, 1, 1, 0));
  // Both flags must be down before the replay. Otherwise the check after it would pass on the
  // first run's value.
  EXPECT_FALSE(anim->_EndingAnimationStarted());
  EXPECT_FALSE(anim->_StartedParticlesForceFieldChange());

  // The next view's start puts the picture back (the AR start-up does it); the replay
  // tints it again and ends it white.
  Picture()->SetColor("_Color", Color::white());
  anim->ToggleScanAnimation();
  Step(30);
  // One second into the replay the tint is again halfway, (0.5, 0.8, 0.9, 1), as in a first run.
  ExpectColor(Picture()->GetColor("_Color"), Color::white() + (kTarget - Color::white()) * InOutSine(0.5f));
  Step(60);
  EXPECT_TRUE(anim->_StartedParticlesForceFieldChange());
  ExpectColor(Picture()->GetColor("_Color"), Color::white());
}

TEST_F(ScanAnimationTest, TheVehicleLineTimelineShowsItsContentWhilePlaying) {
  auto* root = GameObject::Create("ScanAnimationOrvinet");
  // The root stays inactive while its component gets the director and holder, so both are in place
  // when activation runs the component's start-up, which hides the holder.
  root->SetActive(false);
  auto* holder = GameObject::Create("Holder", root->transform());
  auto* director = root->AddComponent<engine::render::TimelineDirector>();
  director->SetDuration(2.5);
  auto* anim = root->AddComponent<ca::zepho::ScanAnimationOrvinet>();
  anim->_playableDirector = director;
  anim->_animationHolder = holder;
  root->SetActive(true);
  EXPECT_FALSE(holder->activeSelf());
  // The time comes from the director's duration, so a longer timeline lengthens the scan step
  // without a second number to keep in line.
  EXPECT_EQ(anim->GetAnimationTime(), 2.5f);
  anim->Setup();
  EXPECT_FALSE(holder->activeSelf());
  anim->ToggleScanAnimation();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(director->state(), engine::render::TimelineDirector::State::Playing);
  Step(30);
  EXPECT_NEAR(director->time(), 1.0, 1e-4);
  // Stopped at 1 s of 2.5 s, so the holder is hidden by Stop() itself and not by the timeline
  // running out.
  anim->Stop();
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(director->state(), engine::render::TimelineDirector::State::Paused);
}

TEST_F(ScanAnimationTest, TimelineSignalsTuneTheParticles) {
  auto* root = GameObject::Create("Particles");
  auto* own = root->AddComponent<engine::render::ParticleSystem>();
  auto* relay = root->AddComponent<ca::zepho::ScanAnimationOrvinetParticles>();
  std::vector<engine::render::ParticleSystem*> systems;
  for (int i = 0; i < 2; ++i) {
    systems.push_back(
        GameObject::Create("P" + std::to_string(i), root->transform())->AddComponent<engine::render::ParticleSystem>());
    relay->_particleSystems.emplace_back(systems.back());
  }
  // The relay picks the system on its own object, not one of the listed child systems. Activation
  // plays this one, while the signals tune the listed ones.
  EXPECT_EQ(relay->_ParticleSystem(), own);
  struct Case {
    const char* signal;
    std::function<void()> call;
    float speed, gravity;
    bool rotation;
    engine::Vector2 range;
    bool collision;
  };
  // The rows share the same systems and run in order, each starting from what the last one left.
  // The final row therefore shows that activation clears the explosion's speed 7, gravity 0.2,
  // rotation and collision.
  const Case cases[] = {
      {"activate", [&] { relay->ActivateParticles(); }, 0, 0, false, {0, 0}, false},
      {"collide", [&] { relay->ActivateParticlesCollision(); }, 0, 0, false, {0, 0}, true},
      {"explode", [&] { relay->Explosion(); }, 7.f, 0.2f, true, {0.5f, 1.5f}, true},
      {"activate again", [&] { relay->ActivateParticles(); }, 0, 0, false, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    c.call();
    for (auto* p : systems) {
      EXPECT_EQ(p->velocityOverLifetime().speedModifier, c.speed);
      EXPECT_EQ(p->main().gravityModifier, c.gravity);
      EXPECT_EQ(p->rotationBySpeed().enabled, c.rotation);
      EXPECT_EQ(p->rotationBySpeed().range, c.range);
      EXPECT_EQ(p->collision().enabled, c.collision);
    }
  }
  // Activation plays the relay's own system (and those under it).
  EXPECT_EQ(own->playCount(), 2);
  EXPECT_TRUE(systems[0]->isPlaying());
}

TEST_F(ScanAnimationTest, TheTimelinesSignalsCallTheParticlesAndTheFlashAsItPassesThem) {
  auto* root = GameObject::Create("ScanAnimationOrvinet");
  auto* holder = GameObject::Create("Holder", root->transform());
  auto* director = root->AddComponent<engine::render::TimelineDirector>();
  director->SetDuration(1.0);
  auto* anim = root->AddComponent<ca::zepho::ScanAnimationOrvinet>();
  anim->_playableDirector = director;
  anim->_animationHolder = holder;
  auto* particlesObject = GameObject::Create("Particles", holder->transform());
  particlesObject->AddComponent<engine::render::ParticleSystem>();
  auto* system = GameObject::Create("P", particlesObject->transform())->AddComponent<engine::render::ParticleSystem>();
  auto* particles = particlesObject->AddComponent<ca::zepho::ScanAnimationOrvinetParticles>();
  particles->_particleSystems.emplace_back(system);
  auto* changer = GameObject::Create("Flash", holder->transform())->AddComponent<ca::zepho::VideoBackgroundColorChanger>();
  changer->_backgroundFlashDuration = 0.2f;
  // Signals name their function by text and are added out of time order (0.6 before 0.3), so the
  // director has to fire them by time and not by order of adding.
  director->AddSignal(0.0, particlesObject, {"ActivateParticles"});
  director->AddSignal(0.6, particlesObject, {"Explosion"});
  director->AddSignal(0.3, particlesObject, {"ActivateParticlesCollision"});
  director->AddSignal(1.0, changer->gameObject(), {"BackgroundFlash"});
  // A name that no component answers to must do nothing: the signals at 0.6 and 1.0 still have to
  // fire after it.
  director->AddSignal(0.5, changer->gameObject(), {"NoSuchFunction"});
  Step();
  anim->ToggleScanAnimation();
  Step();
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FALSE(system->collision().enabled);
  Step(9);  // 0.33 s
  EXPECT_TRUE(system->collision().enabled);
  // Only the 0.3 s signal has passed by now, so the explosion's speed must not show yet.
  EXPECT_EQ(system->velocityOverLifetime().speedModifier, 0.f);
  Step(9);  // 0.63 s
  EXPECT_EQ(system->velocityOverLifetime().speedModifier, 7.f);
  EXPECT_NEAR(Picture()->GetColor("_AddColor").a, 0.f, 1e-5);
  // The flash at the timeline's very end still fires as the timeline stops.
  EXPECT_GT(StepUntil([&] { return director->state() == engine::render::TimelineDirector::State::Paused; }, 30), 0);
  // The flash lasts 0.2 s, which is six frames. Eight frames after the stop it must be full, so it
  // runs on although the timeline has paused.
  Step(8);
  EXPECT_NEAR(Picture()->GetColor("_AddColor").a, 1.f, 1e-5);
}

TEST_F(ScanAnimationTest, TheColourChangerFlashesThePictureWhite) {
  auto* changer = GameObject::Create("Flash")->AddComponent<ca::zepho::VideoBackgroundColorChanger>();
  changer->_backgroundFlashDuration = 0.5f;
  // One frame lets the component pick up the picture's material before the flash is called.
  Step();
  ASSERT_EQ(changer->_VideoRendererMaterial(), Picture());
  changer->BackgroundFlash();
  // Fifteen frames are exactly the 0.5 s duration, so the flash must be full on its last frame,
  // not one later.
  Step(15);
  EXPECT_NEAR(Picture()->GetColor("_AddColor").r, 1.f, 1e-5);
  EXPECT_NEAR(Picture()->GetColor("_AddColor").a, 1.f, 1e-5);
}

}  // namespace
}  // namespace kuvo::testing
