// The paddock's scan intro effect and its night flare.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio/audio.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/audio/audio_manager.h"
#include "platform/cameras/camera_post_processing.h"
#include "platform/cameras/impulse_source.h"
#include "platform/content/addressables.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/render/camera_projection.h"
#include "platform/render/particle_system.h"
#include "platform/render/volume.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/flare_prefab.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_init_visual_anim.h"
#include "tests/scan/paddock/paddock_fixture.h"

namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::EmberfallPaddockInit;
using ca::zepho::FlarePrefab;
using ca::zepho::PaddockInitVisualAnim;
using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;
using engine::GameObject;
using engine::audio::AudioManager;
using kuvo::testing::kFrame;
using kuvo::testing::PaddockTest;

// Window itself carries the behaviour here; the empty subclass merely gives the template below a
// window component to put on the Loading layer.
class PlainWindow : public ca::zepho::ui::Window {};

// Shared by the intro and the flare tests: it adds to the paddock fixture the sound groups whose
// plays are counted and a loading window that can be opened on demand.
class IntroTest : public PaddockTest {
 protected:
  void SetUp() override {
    PaddockTest::SetUp();
    // The groups are created before a paddock is opened, since the tests later ask for play counts
    // by these names.
    for (const char* g : {"Dinobite", "TailSmash", "Special1", "FlareOpen", "FlareLoop", "FlareClose"})
      AudioManager::CreateSoundGroup(g, {3.f});
    // OpenLoading passes this same key. The builder must set the Loading layer, because the window
    // is looked up by its layer and not by its key.
    engine::content::Addressables::RegisterTemplate(
        "00000000000000000000000000000b01", "Loading", [](GameObject& root) {
          root.AddComponent<engine::ui::RectTransform>();
          root.AddComponent<engine::ui::CanvasGroup>();
          root.AddComponent<ca::zepho::ui::CanvasGroupAnimations>();
          root.AddComponent<PlainWindow>()->SetWindowLayer(WindowLayers::Loading);
        });
  }
  // Opens the window and steps until its layer is filled, for 30 steps at the most. The outcome is
  // not reported, so a window that fails to come shows up later, in the calling test's own checks.
  void OpenLoading() {
    UI::Open(ca::zepho::ui::WindowReference("00000000000000000000000000000b01"), {}, {}, true, false);
    StepUntil([] { return UI::GetWindow(WindowLayers::Loading) != nullptr; }, 30);
  }
  static PaddockInitVisualAnim* Intro() { return GameObject::FindObjectOfType<PaddockInitVisualAnim>(true); }
  // Reads the effect from the profile that the first camera settings hold, not from the authored
  // volume, so the tests see what a camera sees. The list needs at least one entry; missing
  // settings or a missing profile give null, which callers assert against first.
  static engine::render::DepthOfField* DoF(const PaddockInitVisualAnim* intro) {
    auto* post = intro->_settings[0].get();
    return post && post->profile ? post->profile->TryGet<engine::render::DepthOfField>() : nullptr;
  }
};

// Without the final true of OpenPaddock the intro has nothing to play: the copied profile must be
// at zero straight after opening, with no step in between.
TEST_F(IntroTest, OpenedOtherwiseThanFromAScanTheEffectIsNeutralAtOnce) {
  EmberfallPaddockInit* init = OpenPaddock(Dino("Emb_M401", "emberfall"), "Paddock_Volcano");
  ASSERT_EQ(init->_initCount(), 1);
  auto* intro = Intro();
  auto* dof = DoF(intro);
  ASSERT_NE(dof, nullptr);
  EXPECT_FLOAT_EQ(dof->focalLength, 0.f);
  EXPECT_FLOAT_EQ(intro->_vignette->intensity, 0.f);
  EXPECT_EQ(intro->_gain->gain, engine::Vector4::zero());
  EXPECT_EQ(intro->_gain->gamma, engine::Vector4::zero());
  // The depth of field checked above came from settings 0, so this second entry shows that one
  // copy is shared between the cameras.
  EXPECT_EQ(intro->_settings[1]->profile, intro->_profileCopy) << "every camera reads the copy";
  EXPECT_GE(intro->_settings[0]->invalidations(), 1);
  EXPECT_FLOAT_EQ(intro->_volume->TryGet<engine::render::DepthOfField>()->focalLength, 80.f) << "authored untouched";
  EXPECT_FALSE(intro->_canvasGameobject->activeSelf()) << "no overlay";
  EXPECT_TRUE(intro->_effectImages[0]->sprite().empty());
}

// Follows the effect through its phases: waiting behind the loading window, holding at full
// strength, easing to neutral.
TEST_F(IntroTest, AfterAScanTheOverlayWaitsForTheLoadingWindowThenTheEffectEasesOut) {
  // Has to come before the paddock opens, so that the intro finds a loading window to wait for.
  OpenLoading();
  EmberfallPaddockInit* init = OpenPaddock(Dino("Emb_L402", "emberfall"), "Paddock_Volcano", true);
  ASSERT_EQ(init->_revealsPlayed(), 1);
  auto* intro = Intro();
  // At 30 frames a second 20 steps are about 0.67 s, longer than the 0.5 s hold, so an intro that
  // failed to wait would already have its sprites and be easing.
  Step(20);
  EXPECT_TRUE(intro->_canvasGameobject->activeSelf());
  EXPECT_TRUE(intro->_settings[0]->enabled());
  EXPECT_TRUE(intro->_effectImages[0]->sprite().empty()) << "waiting while the loading window is open";
  EXPECT_FALSE(intro->_UIEffectsAnimator->GetCurrentAnimatorStateInfo(0).IsName("Play"));

  UI::CloseInstant(WindowLayers::Loading);
  // Three steps, or 0.1 s, let the intro notice the closed window yet stay well inside the hold,
  // which is why the focal length is still the full 80 below.
  Step(3);
  EXPECT_EQ(intro->_effectImages[0]->sprite(), "fx:claw") << "a carnivore";
  EXPECT_EQ(intro->_effectImages[1]->sprite(), "fx:claw");
  EXPECT_TRUE(intro->_UIEffectsAnimator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
  auto* dof = DoF(intro);
  ASSERT_NE(dof, nullptr);
  EXPECT_FLOAT_EQ(dof->focalLength, 80.f) << "held for the authored time first";
  Step(20);  // past the 0.5 s hold, into the 1.5 s ease
  EXPECT_LT(dof->focalLength, 80.f);
  EXPECT_GT(dof->focalLength, 0.f);
  // That makes 83 steps since the window closed, about 2.8 s, against the 2 s that hold and ease
  // take together.
  Step(60);
  EXPECT_NEAR(dof->focalLength, 0.f, 0.1f) << "back to neutral, up to the last frame's remainder";
  EXPECT_NEAR(intro->_vignette->intensity, 0.f, 0.01f);
  EXPECT_NEAR(intro->_gain->gain.x, 0.f, 0.01f);
}

// Runs a meat eater and a plant eater through the same four claw calls; diet picks the sprite and
// the sound, while the jolts follow the list of velocities in either case.
TEST_F(IntroTest, ClawsJoltTheCameraInTurnAndBiteOrSmashByDiet) {
  struct Case {
    const char* dino;
    const char* line;
    const char* sound;
    const char* sprite;
  } cases[] = {{"Emb_M401", "emberfall", "Dinobite", "fx:claw"}, {"Orv_S102", "orvinet", "TailSmash", "fx:kick"}};
  for (const auto& c : cases) {
    OpenPaddock(Dino(c.dino, c.line), "Paddock_Volcano", true);
    Step(3);
    auto* intro = Intro();
    EXPECT_EQ(intro->_effectImages[0]->sprite(), c.sprite);
    // The count is taken first and subtracted afterwards, so plays from opening the paddock do not
    // matter.
    int sounds = AudioManager::PlayCount(c.sound);
    // OnClaw is called directly instead of waiting for the animation. With three velocities the
    // four calls use entries 0, 1, 2 and then 0 again.
    for (int i = 0; i < 4; ++i) intro->OnClaw();
    EXPECT_EQ(AudioManager::PlayCount(c.sound) - sounds, 4) << c.dino;
    const auto& jolts = intro->_impulseSource->generated();
    ASSERT_EQ(jolts.size(), 4u);
    EXPECT_EQ(jolts[0], intro->_impulseVelocities[0]);
    EXPECT_EQ(jolts[2], intro->_impulseVelocities[2]);
    EXPECT_EQ(jolts[3], intro->_impulseVelocities[0]) << "wraps to the first";
    // The intro is looked up by type, so the first case's paddock, intro and model must be gone
    // before the second opens, or the lookup could return the old one. Destruction is immediate
    // because no step runs between the cases.
    for (auto* root : GameObject::FindObjectsOfType<EmberfallPaddockInit>())
      engine::Object::DestroyImmediate(root->gameObject());
    for (auto* i : GameObject::FindObjectsOfType<PaddockInitVisualAnim>(true))
      engine::Object::DestroyImmediate(i->gameObject());
    if (auto* m = _model.get()) engine::Object::DestroyImmediate(m->gameObject());
  }
}

// Easing the effect writes to the copy, so a component shared with the original would change the
// authored profile for later openings.
TEST_F(IntroTest, TheProfileCopyIsDeep) {
  auto profile = std::make_shared<engine::render::VolumeProfile>();
  profile->Add<engine::render::Vignette>()->intensity = 0.3f;
  profile->Add<engine::render::ChromaticAberration>()->intensity = 0.6f;
  auto copy = PaddockInitVisualAnim::CopyProfile(profile);
  ASSERT_EQ(copy->components.size(), 2u);
  copy->TryGet<engine::render::Vignette>()->intensity = 1.f;
  EXPECT_FLOAT_EQ(profile->TryGet<engine::render::Vignette>()->intensity, 0.3f);
  // Different pointers prove that the second component was cloned too; the value checked next
  // shows that its contents came along.
  EXPECT_NE(copy->components[1], profile->components[1]);
  EXPECT_FLOAT_EQ(copy->TryGet<engine::render::ChromaticAberration>()->intensity, 0.6f);
  EXPECT_EQ(PaddockInitVisualAnim::CopyProfile(nullptr), nullptr);
}

// ---- the night flare ----

class FlareTest : public IntroTest {
 protected:
  // Press and Release build the same single touch with a different phase, so a release ends the
  // touch that the press began.
  void Press(engine::Vector2 at) { engine::Input::SetTouches({{0, at, {}, engine::TouchPhase::Began, 1}}); }
  void Release(engine::Vector2 at) { engine::Input::SetTouches({{0, at, {}, engine::TouchPhase::Ended, 1}}); }
  // Searches the scene by type and not through the flare, so it relies on the flare's sparks being
  // the particle system that is found.
  static engine::render::ParticleSystem* Sparks() {
    return GameObject::FindObjectOfType<engine::render::ParticleSystem>(true);
  }
};

TEST_F(FlareTest, ALockedDinosaursFlareLightsWhileAFingerIsHeld) {
  // The 120 pixels added to the finger's height further down hold for this display height of 1920.
  // The offset test below uses 960 and sees its offset halved.
  engine::device::Screen::Simulate(1080, 1920, 400);
  EmberfallPaddockInit* init = OpenPaddock(Dino("Orv_L103", "orvinet"), "Paddock_Canyon");
  FlarePrefab* flare = init->_flare.get();
  auto* light = flare->_flareOscillation.get();
  auto* main = engine::Camera::main();
  auto stack = main->GetComponent<engine::PipelineCameraData>()->cameraStack();
  ASSERT_FALSE(stack.empty());
  EXPECT_EQ(stack.front(), flare->GetComponent<engine::Camera>()) << "drawn first over the paddock";
  EXPECT_FLOAT_EQ(light->_intensityMinimumValue, 0.5f) << "the placement's own flicker range";
  EXPECT_FLOAT_EQ(light->_intensityMaximumValue, 2.f);

  Press({540, 900});  // before the flare is ready: the press waits
  Step(3);
  EXPECT_FALSE(flare->_isLit());
  // No further touch is sent here: the press made before the flare was ready must still count once
  // it is.
  int frames = StepUntil([&] { return flare->_isLit(); }, 200);
  ASSERT_GT(frames, 0);
  // The three steps already taken are added back, so the time runs from the press. The tolerance
  // accepts about 59 to 65 frames.
  EXPECT_NEAR((frames + 3) * kFrame, 2.0 + 2 * kFrame, 3 * kFrame) << "after the camera's blend";
  EXPECT_TRUE(light->_lightReady());
  EXPECT_TRUE(light->_light->enabled());
  EXPECT_TRUE(Sparks()->isEmitting());
  EXPECT_EQ(AudioManager::PlayCount("FlareOpen"), 1);
  EXPECT_TRUE(_model->GetComponentInChildren<engine::ui::Animator>()->GetBool("Flare"));

  // The light rides on its plane under the finger (plus the offset) and flickers.
  engine::Input::SetTouches({{0, {300, 700}, {-240, -200}, engine::TouchPhase::Moved, 1}});
  // The touch's delta of {-240, -200} is the way from the press at {540, 900} to {300, 700}; one
  // step is enough for the light to follow.
  Step();
  float enter = 0;
  // Repeats the light's own calculation: a ray from the main camera through the raised finger
  // position, cut with the flare's plane.
  auto ray = engine::render::ScreenPointToRay(*main, {300, 700 + 120.f});
  ASSERT_TRUE(light->_flarePlane.Raycast(ray, enter));
  EXPECT_EQ(light->_light->transform()->position(), ray.GetPoint(enter));
  EXPECT_EQ(light->_light->transform()->parent(), nullptr);
  Step(30);
  // The flicker target is random between 0.5 and 2, so no exact intensity can be expected here.
  EXPECT_GT(light->_light->intensity, 0.f);

  Release({300, 700});
  Step();
  EXPECT_FALSE(flare->_isLit()) << "closed on release, even before any loop sound";
  EXPECT_FALSE(light->_light->enabled());
  EXPECT_FALSE(Sparks()->isEmitting());
  EXPECT_EQ(AudioManager::PlayCount("FlareClose"), 1);

  // Day after the card's toggle: the fingers are ignored.
  flare->ToggleDayNight(true);
  Press({540, 900});
  Step(5);
  EXPECT_FALSE(flare->_isLit());
  // True means day and false night. Readiness is checked straight after the call, without a step.
  flare->ToggleDayNight(false);
  EXPECT_TRUE(flare->_flareReady);
}

TEST_F(FlareTest, AnUnlockedDinosaursFlareNeverLights) {
  auto* dino = Dino("Orv_S102", "orvinet");
  // Unlocked before the paddock opens, so that the flare is set up for an unlocked dinosaur.
  DinosaurDatabase::SetUnlocked(dino);
  EmberfallPaddockInit* init = OpenPaddock(dino, "Paddock_Canyon");
  FlarePrefab* flare = init->_flare.get();
  // 90 steps are 3 s, more than the roughly 2 s a locked dinosaur's flare needs, so the press
  // below is not merely too early.
  Step(90);
  Press({540, 900});
  Step(5);
  EXPECT_FALSE(flare->_isLit());
  EXPECT_FALSE(flare->_flareReady);
  EXPECT_EQ(AudioManager::PlayCount("FlareOpen"), 0);

  // The dinosaur of the week counts as unlocked too.
  auto* weekly = Dino("Orv_M101", "orvinet");
  SwitchTo(init, weekly);
  EXPECT_FALSE(flare->_leansBehavior[1]->enabled());
  // At night from the card's toggle it does light.
  flare->ToggleDayNight(false);
  // The press from the first part was never ended. Releasing it, with a step in between, makes the
  // next one a new press.
  Release({540, 900});
  Step();
  Press({540, 900});
  int frames = StepUntil([&] { return flare->_isLit(); }, 200);
  EXPECT_GT(frames, 0);
}

TEST_F(FlareTest, TheFlareCameraIsStackedOnceAndTheOffsetScaledOnce) {
  engine::device::Screen::Simulate(1080, 960, 400);
  EmberfallPaddockInit* init = OpenPaddock(Dino("Orv_L103", "orvinet"), "Paddock_Canyon");
  // Initialises the same paddock and flare for another dinosaur; a second entry in the camera
  // stack would show up in the count below.
  SwitchTo(init, Dino("Orv_S101", "orvinet"));
  auto* main = engine::Camera::main();
  auto stack = main->GetComponent<engine::PipelineCameraData>()->cameraStack();
  EXPECT_EQ(std::count(stack.begin(), stack.end(), init->_flare->GetComponent<engine::Camera>()), 1);

  // The base light scales the authored offset to the display, once per initialisation.
  auto* object = GameObject::Create("PlainLight");
  auto* light = object->AddComponent<ca::zepho::FlareLight>();
  light->_light = object->AddComponent<engine::render::Light>();
  light->_yOffset = 100.f;
  light->Init(3.f, nullptr);
  // The display is 960 high, so 100 becomes 50 at the first call. Scaling again at the second
  // would leave 25.
  light->Init(3.f, nullptr);
  EXPECT_FLOAT_EQ(light->_yOffset, 50.f);
  EXPECT_FLOAT_EQ(light->_light->range, 3.f);
  EXPECT_FLOAT_EQ(light->_light->intensity, 0.f);
}

TEST_F(FlareTest, TheFlickerDrawsANewTargetEachTimeItsTimerPassesTheSpeed) {
  auto* object = GameObject::Create("Flicker");
  auto* light = object->AddComponent<ca::zepho::FlareLight>();
  light->_light = object->AddComponent<engine::render::Light>();
  // Equal bounds take the chance out of the draw: each new target is exactly 1.
  light->_intensityMinimumValue = 1.f;
  light->_intensityMaximumValue = 1.f;
  light->_oscillationSpeed = 1.f;
  light->Init(3.f, nullptr);
  Step(2);
  ASSERT_TRUE(light->_lightReady());
  light->ActivateLight(true);
  // At 30 frames a second the timer grows by 1/3 a frame: 1/3, 2/3, 1, 4/3, then a draw.
  int draws = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    // A draw sets the timer back to zero, so a zero after a step marks a frame with a draw.
    if (light->_oscillationRandomTimer == 0.f) ++draws;
  }
  // Four growing frames and the one that draws make a cycle of five, and 60 / 5 = 12.
  EXPECT_EQ(draws, 12);
  // Each new ease starts from where the light is and the latest one writes last, so the
  // light creeps towards the target.
  EXPECT_GT(light->_light->intensity, 0.5f);
  EXPECT_LT(light->_light->intensity, 1.f);
  light->ActivateLight(false);
  float timer = light->_oscillationRandomTimer;
  Step(5);
  EXPECT_FLOAT_EQ(light->_oscillationRandomTimer, timer) << "a light that is off does not flicker";
}

}  // namespace
