// The paddock scenes' set-up: waiting for the model, the current lines' and the legacy
// initialisers, and the shadow distances.
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "core/catalogue/placement.h"
#include "platform/cameras/camera_input.h"
#include "platform/engine/input.h"
#include "platform/render/pipeline.h"
#include "platform/ui/animator.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "scan/paddock/dinosaur_prefab_legacy.h"
#include "scan/paddock/flare_prefab.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_dino_moon_light.h"
#include "scan/paddock/paddock_init_shadow_data.h"
#include "scan/paddock/shadow_distance_switcher.h"
#include "tests/scan/paddock/paddock_fixture.h"

namespace {

using ca::zepho::DinosaurDatabase;
using ca::zepho::EmberfallPaddockInit;
using ca::zepho::ShadowDistanceSwitcher;
using engine::GameObject;
using engine::render::PipelineSettings;
using kuvo::testing::PaddockTest;

// Looks the pipeline up at every call, so once the switcher has installed its own copy the tests
// read that copy and not the built asset.
float ShadowDistance() { return PipelineSettings::currentRenderPipeline()->shadowDistance; }
int Cascades() { return PipelineSettings::currentRenderPipeline()->shadowCascadeCount; }

// ---- waiting for the model ----

struct CountingInit : ca::zepho::PaddockInitializer {
  // Stores the frame number of each call, so a test can check both how often the model was handed
  // over and on exactly which frame.
  void Init(ca::zepho::DinosaurPrefab* dino) override {
    BeginInit(dino);
    frames.push_back(engine::Time::frameCount());
  }
  std::vector<std::uint64_t> frames;
};

// Runs on the bare engine fixture, without the catalogue, the music or a selected dinosaur:
// waiting for a model and setting shadow distances must work without them.
class WaitingTest : public kuvo::testing::EngineTest {};

TEST_F(WaitingTest, TheSceneInitialisesOnceOnTheFrameAfterTheModelFirstExists) {
  auto* init = GameObject::Create("Paddock")->AddComponent<CountingInit>();
  Step(5);
  EXPECT_TRUE(init->frames.empty());
  auto* model = GameObject::Create("Model")->AddComponent<ca::zepho::DinosaurPrefab>();
  Step();  // the model exists from this frame on
  // Read after the step, this is the number of the frame that step ran. The initialiser is
  // expected one later, so the model gets a whole frame of its own before it is set up.
  std::uint64_t firstSeen = engine::Time::frameCount();
  EXPECT_TRUE(init->frames.empty());
  // Far more frames than the single one needed, so an initialiser that kept looking for a model
  // would leave a second entry in the list.
  Step(10);
  ASSERT_EQ(init->frames.size(), 1u);
  EXPECT_EQ(init->frames[0], firstSeen + 1);
  EXPECT_EQ(init->_dino(), model);

  // A model there before the scene starts: the frame after the start.
  auto* early = GameObject::Create("Paddock2")->AddComponent<CountingInit>();
  Step();  // start
  std::uint64_t started = engine::Time::frameCount();
  Step(3);
  // The model from the first half is still alive, so here the scene's own start is what the
  // initialiser waits for. The delay is again one frame.
  ASSERT_EQ(early->frames.size(), 1u);
  EXPECT_EQ(early->frames[0], started + 1);
}

// ---- shadows ----

TEST_F(WaitingTest, ShadowDistancesGoToTheAppsOwnCopyOfThePipelineSettings) {
  // Taken before the first switch, while it can still be the current pipeline. The checks at the
  // end compare against this pointer and this distance.
  auto built = PipelineSettings::builtAsset();
  float builtDistance = built->shadowDistance;
  struct Case {
    void (*apply)();
    float distance;
  } cases[] = {
      {[] { ShadowDistanceSwitcher::SwitchToStandardShadowDistance(); }, 20.f},
      {[] { ShadowDistanceSwitcher::SwitchToLabShadowDistance(); }, 1.8f},
      {[] { ShadowDistanceSwitcher::SwitchToDIYRShadowDistance(2.f); }, 7.f},
      {[] { ShadowDistanceSwitcher::SwitchToDistance(33.f, 1); }, 33.f},
  };
  // Every row expects one cascade, also the named distances that take no cascade count.
  for (const auto& c : cases) {
    c.apply();
    EXPECT_FLOAT_EQ(ShadowDistance(), c.distance);
    EXPECT_EQ(Cascades(), 1);
  }
  ShadowDistanceSwitcher::SwitchToDistance(5.f, 3);
  EXPECT_EQ(Cascades(), 3);
  auto copy = PipelineSettings::currentRenderPipeline();
  // The copy has to sit in all three places, current, default and quality. If one still pointed to
  // the built asset, reading the settings through it would give the old distance.
  EXPECT_NE(copy, built);
  EXPECT_EQ(PipelineSettings::defaultRenderPipeline(), copy);
  EXPECT_EQ(PipelineSettings::qualityRenderPipeline(), copy);
  EXPECT_FLOAT_EQ(built->shadowDistance, builtDistance) << "the carried asset is never touched";
  ShadowDistanceSwitcher::SwitchToLabShadowDistance();
  EXPECT_EQ(PipelineSettings::currentRenderPipeline(), copy) << "cloned once";
}

TEST_F(WaitingTest, ThePaddockShadowCoversTheCameraOrbitAndStart) {
  // The expected distance is the larger of the orbit's reach and the start point's distance, times
  // 1.4 (1.8 under water), but at least `min`. In the last row the model's y of 1 raises the
  // height from 3 to 4, so the reach is sqrt(9 + 16) = 5 and the result 7. Were its x and z
  // counted too, the start would be sqrt(51) away and give about 10.
  struct Case {
    engine::Vector3 camStart, dino;
    float radius, height;
    bool underwater;
    float min, expected;
  } cases[] = {
      {{2, 0, 0}, {0, 0, 0}, 3, 4, false, 0, 7.f},    // sqrt(9 + 16) = 5, x 1.4
      {{2, 0, 0}, {0, 0, 0}, 3, 4, false, 10, 10.f},  // the paddock's minimum wins
      {{2, 0, 0}, {0, 0, 0}, 3, 4, true, 0, 9.f},     // under water x 1.8
      {{0, 0, 10}, {0, 0, 0}, 3, 4, false, 0, 14.f},  // the start point is further out
      {{0, 0, 0}, {5, 1, 5}, 3, 3, false, 0, 7.f},    // only the model's height counts
  };
  for (const auto& c : cases) {
    ShadowDistanceSwitcher::SwitchToPaddockShadowDistance(c.camStart, c.dino, c.radius, c.height, c.underwater, c.min);
    EXPECT_NEAR(ShadowDistance(), c.expected, 1e-4f);
    EXPECT_EQ(Cascades(), 1);
  }
}

TEST_F(WaitingTest, ShadowDataGivesTheFirstMatchingPaddocksMinimum) {
  // The volcano is listed twice with different minimums, so the lookup shows its order: 12 comes
  // back, not the later 3.
  auto* data = engine::Resources::LoadAssetFromJson<ca::zepho::PaddockInitShadowData>(
      {{"name", "Shadows"},
       {"_pairs",
        {{{"String", "Paddock_Volcano"}, {"Float", 12}},
         {{"String", "Paddock_Volcano"}, {"Float", 3}},
         {{"String", "Paddock_Swamp"}, {"Float", 6.5}}}}});
  EXPECT_FLOAT_EQ(data->Get("Paddock_Volcano"), 12.f);
  EXPECT_FLOAT_EQ(data->Get("Paddock_Swamp"), 6.5f);
  EXPECT_FLOAT_EQ(data->Get("paddock_swamp"), 0.f) << "exact names only";
  // A name without an entry gives 0, which as a minimum leaves the computed distance as it is.
  EXPECT_FLOAT_EQ(data->Get(""), 0.f);
  // A number where the list of pairs belongs fails while loading, instead of passing as a table
  // without entries.
  EXPECT_THROW(engine::Resources::LoadAssetFromJson<ca::zepho::PaddockInitShadowData>({{"_pairs", 3}}), std::exception);
}

// ---- the current lines ----

TEST_F(PaddockTest, AnUnlockedDinosaurIsPlacedFilmedAndShownByDay) {
  auto* dino = Dino("Emb_L402", "emberfall");
  // Has to happen before the paddock opens, because the initialiser picks the playlist, the light,
  // the flare and the animator's flags from this state while it runs.
  DinosaurDatabase::SetUnlocked(dino);
  EmberfallPaddockInit* init = OpenPaddock(dino, "Paddock_Volcano");
  ASSERT_EQ(init->_initCount(), 1);
  auto* model = init->_dinoPrefab.get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model, _model.get());

  EXPECT_EQ(model->transform()->localPosition(), (engine::Vector3{0, 0, 1.5f}));
  EXPECT_EQ(model->transform()->localRotation(), engine::Quaternion::Euler(0, 180, 0));
  // The reach of 8.38 times 1.4 is about 11.7, just under the volcano's minimum of 12. A small
  // change to the sample's radius or height could turn this result around.
  EXPECT_FLOAT_EQ(ShadowDistance(), 12.f) << "the volcano's minimum beats 1.4 x 8.38";
  // The controller tells what is heard, `_currentPlaylist` what the audio layer remembers. They
  // agree after a normal opening but part after a switch inside the paddock.
  EXPECT_EQ(_theme->playlistName(), "Paddock");
  EXPECT_EQ(ca::zepho::Audio::_currentPlaylist(), "Paddock");
  EXPECT_TRUE(init->_isInit);

  auto* animator = model->_animator();
  ASSERT_NE(animator, nullptr) << "the model was initialised after the camera";
  EXPECT_TRUE(animator->GetBool("Unlocked"));
  auto* camera = init->_emberfallPaddockCamera.get();
  EXPECT_EQ(camera->_freelook->follow(), model->transform());
  EXPECT_FLOAT_EQ(camera->_freelook->orbits[1].radius, 8.f);
  EXPECT_TRUE(init->_lightingSwitcher->IsDay());
  EXPECT_FALSE(init->_flare->_leansBehavior[0]->enabled()) << "no flare for an unlocked dinosaur";
  auto* moon = GameObject::FindObjectOfType<ca::zepho::PaddockDinoMoonLight>();
  EXPECT_EQ(moon->transform()->rotation(), engine::Quaternion::Euler(50, -30, 0));

  // Input on: a drag turns the camera once it orbits.
  Step(2);
  float heading = camera->_freelook->xAxis.value;
  engine::Input::SetTouches({{0, {300, 300}, {50, 0}, engine::TouchPhase::Moved, 1}});
  Step();
  EXPECT_NE(camera->_freelook->xAxis.value, heading);
}

TEST_F(PaddockTest, APaddockDinosaursClipsPlayTheirSoundsAsTheyReachThem) {
  using engine::audio::AudioManager;
  // The groups must exist before the clips run, since their play counts are what this test
  // measures.
  for (const char* group : {"RoarShort", "Footsteps"}) AudioManager::CreateSoundGroup(group, {1.f});
  auto* dino = Dino("Emb_L402", "emberfall");
  DinosaurDatabase::SetUnlocked(dino);
  OpenPaddock(dino, "Paddock_Volcano");
  ASSERT_NE(_model.get(), nullptr);
  auto* animator = _model->GetComponentInChildren<engine::ui::Animator>();
  ASSERT_NE(animator, nullptr);
  // Play counts add up over time, so the later checks compare with this starting value rather than
  // with zero.
  int roars = AudioManager::PlayCount("RoarShort");
  animator->Play("Roar");
  Step(3);  // the roar's sound comes 0.2 s into the clip
  EXPECT_EQ(AudioManager::PlayCount("RoarShort"), roars);
  Step(5);
  EXPECT_EQ(AudioManager::PlayCount("RoarShort"), roars + 1);
  // Twenty more frames show that the event fires once when the clip reaches it, and not on every
  // frame after that point.
  Step(20);
  EXPECT_EQ(AudioManager::PlayCount("RoarShort"), roars + 1);
  // A muted model stays silent.
  int steps = AudioManager::PlayCount("Footsteps");
  // Muted before the walk starts, so that no footstep can sound in between.
  _model->GetComponentInChildren<ca::zepho::DinosaurAudioEvents>()->SetMute(true);
  animator->Play("Walk");
  Step(40);
  EXPECT_EQ(AudioManager::PlayCount("Footsteps"), steps);
}

TEST_F(PaddockTest, ALockedDinosaurIsShownAtNightUnderItsOwnMoonWithoutInput) {
  auto* dino = Dino<ca::zepho::DinosaurUpdated>("Orv_L103", "orvinet");
  // Written before the paddock opens, because the moon is turned during initialisation. The
  // dinosaur is never unlocked here, which makes it the locked case.
  dino->_dinosaurPos->FromJson({{"_nightLightRotationOverride", {20, 45, 0}}});
  EmberfallPaddockInit* init = OpenPaddock(dino, "Paddock_Canyon");
  auto* model = init->_dinoPrefab.get();
  // The same reach as in the volcano test, sqrt(64 + 6.25) = 8.38, gives about 11.73 here because
  // no minimum lifts it to 12.
  EXPECT_NEAR(ShadowDistance(), 1.4f * std::sqrt(64.f + 6.25f), 1e-3f) << "no minimum for the canyon";
  EXPECT_EQ(_theme->playlistName(), "PaddockLocked");
  EXPECT_FALSE(model->_animator()->GetBool("Unlocked"));
  EXPECT_FALSE(model->_animator()->GetBool("Action"));
  EXPECT_FALSE(init->_lightingSwitcher->IsDay());
  auto* moon = GameObject::FindObjectOfType<ca::zepho::PaddockDinoMoonLight>();
  EXPECT_EQ(moon->transform()->rotation(), engine::Quaternion::Euler(20, 45, 0));
  EXPECT_TRUE(init->_flare->_leansBehavior[0]->enabled()) << "the flare waits for a finger";

  auto* camera = init->_emberfallPaddockCamera.get();
  // The same wait and the same 50 px drag as in the unlocked test, so the two headings can be
  // compared directly.
  Step(2);
  float heading = camera->_freelook->xAxis.value;
  engine::Input::SetTouches({{0, {300, 300}, {50, 0}, engine::TouchPhase::Moved, 1}});
  Step();
  EXPECT_FLOAT_EQ(camera->_freelook->xAxis.value, heading) << "locked: no input";
}

TEST_F(PaddockTest, SwitchingDinosaursInThePaddockReplaysTheMusicForTheNewState) {
  auto* owned = Dino("Orv_S102", "orvinet");
  DinosaurDatabase::SetUnlocked(owned);
  EmberfallPaddockInit* init = OpenPaddock(owned, "Paddock_Canyon");
  EXPECT_EQ(_theme->playlistName(), "Paddock");
  EXPECT_TRUE(init->_lightingSwitcher->IsDay());

  // Selects the second dinosaur, destroys the first model at once and calls `Init` directly from a
  // frame's update. The same initialiser therefore counts 2 and must replace everything it set for
  // the unlocked dinosaur.
  SwitchTo(init, Dino("Orv_S101", "orvinet"));
  EXPECT_EQ(init->_initCount(), 2);
  EXPECT_EQ(_theme->playlistName(), "PaddockLocked") << "the locked playlist, replayed";
  EXPECT_EQ(ca::zepho::Audio::_currentPlaylist(), "Paddock") << "a replay is not remembered";
  EXPECT_FALSE(init->_lightingSwitcher->IsDay());
  EXPECT_EQ(init->_revealsPlayed(), 0);
  EXPECT_EQ(init->_dinoPrefab.get(), _model.get());
  EXPECT_FALSE(init->_dinoPrefab->_animator()->GetBool("Unlocked"));
  Step(2);
  // A locked dinosaur loses the input, not the camera: the free look has to run again after the
  // swap.
  EXPECT_TRUE(init->_emberfallPaddockCamera->_freelook->enabled());
}

TEST_F(PaddockTest, TheScanFlagLastsOneInitialisation) {
  // The flag is set before the scene's first step, so the first initialisation already sees it,
  // plays the reveal and clears it.
  EmberfallPaddockInit* init = OpenPaddock(Dino("Emb_M401", "emberfall"), "Paddock_Volcano", true);
  EXPECT_EQ(init->_revealsPlayed(), 1);
  EXPECT_FALSE(init->_fromScan);
  EXPECT_FALSE(init->fromScan) << "one flag under both names";
  // Were the flag still set, this second initialisation would raise the reveal count to 2.
  SwitchTo(init, Dino("Emb_S403", "emberfall"));
  EXPECT_EQ(init->_revealsPlayed(), 1);
}

TEST_F(PaddockTest, WithoutItsPartsOrAPlacementTheSceneStillInitialises) {
  // Missing parts skip their steps; a legacy dinosaur in a current-line paddock (content
  // error) is neither placed nor filmed.
  ca::zepho::DinoSelection::Set(Dino("Leg_005", "legacy"));
  auto* root = GameObject::Create("BarePaddock");
  // Added to an empty object, so the camera, the lighting switcher and the flare are all unset
  // when it runs.
  auto* init = root->AddComponent<EmberfallPaddockInit>();
  auto* model = MakeModel("Leg_005");
  Step(3);
  EXPECT_EQ(init->_initCount(), 1);
  // The typed reference stays empty for a legacy model, while `_dino()` still holds it. Code that
  // uses `_dinoPrefab` must therefore expect null even after a finished initialisation.
  EXPECT_EQ(init->_dinoPrefab.get(), nullptr);
  EXPECT_EQ(init->_dino(), model);
  EXPECT_TRUE(init->_isInit);
}

// ---- the legacy lines ----

TEST_F(PaddockTest, LegacyPaddocksFilmEachModelWithItsFixedCameraMadeOnce) {
  auto* root = GameObject::Create("Legacy");
  auto* init = root->AddComponent<ca::zepho::LegacyPaddocksInit>();
  // Starts from 1.8, so the 20 checked in the loop can only come from the initialiser.
  ShadowDistanceSwitcher::SwitchToLabShadowDistance();
  struct Case {
    const char* asset;
    bool revealed;
  } cases[] = {{"Leg_005", true}, {"Leg_009", false}, {"Leg_007", true}};
  engine::Camera* first = nullptr;
  for (const auto& c : cases) {
    ca::zepho::DinoSelection::Set(Dino(c.asset, "legacy"));
    // The old model goes before the new one is made, so only one is alive at a time. In the first
    // round there is none yet.
    if (auto* old = _model.get()) engine::Object::DestroyImmediate(old->gameObject());
    auto* model = MakeModel(c.asset);
    _model = model;
    kuvo::testing::InFrame::Run([init, model] { init->Init(model); });
    EXPECT_FLOAT_EQ(ShadowDistance(), 20.f);
    auto* animator = model->GetComponentInChildren<engine::ui::Animator>();
    EXPECT_EQ(animator->GetBool("BoolReveal"), c.revealed) << c.asset;
    EXPECT_EQ(_theme->playlistName(), "") << "the legacy paddock of the sample has no music";
    auto* camera = init->_camera.get();
    ASSERT_NE(camera, nullptr);
    // The first round makes the camera and later rounds must return the same pointer, although the
    // model it was placed for is gone.
    if (!first) first = camera;
    EXPECT_EQ(camera, first) << "one camera, reused";
    EXPECT_EQ(camera->gameObject()->name(), "MainCamera");
    EXPECT_EQ(camera->gameObject()->tag(), "MainCamera");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 200.f);
    // Each model carries its own end point, so the reused camera has to be moved again at every
    // initialisation.
    auto* end = model->transform()->Find("CamEnd");
    EXPECT_EQ(camera->transform()->position(), end->position());
  }
  // Counted over the whole scene, because equal pointers alone would not reveal a second camera
  // left behind.
  int cameras = 0;
  for (auto* c : GameObject::FindObjectsOfType<engine::Camera>())
    if (c->gameObject()->name() == "MainCamera") ++cameras;
  EXPECT_EQ(cameras, 1);
}

}  // namespace
