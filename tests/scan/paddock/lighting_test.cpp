// The day/night lighting of the paddocks: one combined lightmap array, the switch between
// set-ups, the moon light and the rivers.
#include "platform/render/lighting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/placement.h"
#include "platform/engine/resources.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_dino_moon_light.h"
#include "scan/paddock/paddock_sample_content.h"
#include "scan/paddock/river_lighting_switch.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::LightingSetup;
using ca::zepho::LightingSwitcher;
using ca::zepho::PaddockSampleContent;
using engine::GameObject;
using engine::render::LightmapSettings;
using engine::render::RenderSettings;
using engine::render::Texture;

// Gives each test a main camera with pipeline data, because a lighting switch also selects the
// renderer that this camera uses.
class LightingTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* main = GameObject::Create("MainCamera");
    // The main camera is looked up by this tag, as in Unity.
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    cameraData = main->AddComponent<engine::PipelineCameraData>();
  }
  // Builds a set-up with the given number of colour and direction maps and nothing else changed.
  // The names carry kind and position, such as DayC0 and DayD0, so a test can read the order of
  // the combined array from them.
  static LightingSetup Setup(const std::string& name, int lightmaps) {
    LightingSetup s;
    for (int i = 0; i < lightmaps; ++i) {
      s.LightMapColors.push_back(std::make_shared<Texture>(name + "C" + std::to_string(i), 8, 8));
      s.LightMapDirs.push_back(std::make_shared<Texture>(name + "D" + std::to_string(i), 8, 8));
    }
    return s;
  }
  std::vector<int> raised;
  engine::PipelineCameraData* cameraData = nullptr;
};

// Each set-up owns a run of consecutive entries in the combined array, and a renderer's index is
// its authored index plus the start of the current run.
TEST_F(LightingTest, SetUpsShareOneLightmapArrayAndASwitchMovesEachRendererToItsSlice) {
  auto* object = GameObject::Create("Lighting");
  // Kept inactive until its lists are filled: the switcher builds the combined array when the
  // object wakes, so activating it earlier would find no set-ups.
  object->SetActive(false);
  auto* switcher = object->AddComponent<LightingSwitcher>();
  auto* ground = GameObject::Create("Ground")->AddComponent<engine::render::MeshRenderer>();
  // Ground and terrain start at different indices, so a switch that gave each renderer the same
  // index would be noticed.
  ground->SetLightmapIndex(2);
  auto* unlit = GameObject::Create("Unlit")->AddComponent<engine::render::MeshRenderer>();
  auto* terrain = GameObject::Create("Terrain")->AddComponent<engine::render::Terrain>();
  terrain->SetLightmapIndex(0);
  switcher->_staticRenderers = {ground, unlit};
  switcher->_terrains = {terrain};
  switcher->_lightingSetups = {Setup("Day", 3), Setup("Night", 3)};
  object->SetActive(true);

  // Two set-ups of three maps each make six: Day takes entries 0 to 2 and Night 3 to 5. Asserted,
  // since the loop below indexes up to 5.
  ASSERT_EQ(LightmapSettings::lightmaps.size(), 6u);
  const char* colours[] = {"DayC0", "DayC1", "DayC2", "NightC0", "NightC1", "NightC2"};
  const char* directions[] = {"DayD0", "DayD1", "DayD2", "NightD0", "NightD1", "NightD2"};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(LightmapSettings::lightmaps[i].lightmapColor->name, colours[i]);
    EXPECT_EQ(LightmapSettings::lightmaps[i].lightmapDir->name, directions[i]);
  }
  EXPECT_EQ(switcher->_lightMapsDataPerLightingSetup, 3);
  EXPECT_EQ(switcher->_totalLightMapsCount, 6);

  // Expected indices for Night are the authored ones plus 3, so ground goes from 2 to 5 and
  // terrain from 0 to 3; for Day they are the authored ones again.
  struct Step {
    void (*action)(LightingSwitcher*);
    int ground, terrain;
    bool day;
  } steps[] = {
      {[](LightingSwitcher* s) { s->SetLockedOrUnlocked(false); }, 5, 3, false},
      {[](LightingSwitcher* s) { s->ChangeToNextLightMapIndex(); }, 2, 0, true},
      {[](LightingSwitcher* s) { s->ChangeToNextLightMapIndex(); }, 5, 3, false},
      {[](LightingSwitcher* s) { s->SetLockedOrUnlocked(true); }, 2, 0, true},
  };
  // The actions run on one switcher, so each row starts from the state the row before it left. The
  // third differs from the second although the call is the same, because the next set-up after the
  // last is the first again.
  for (const auto& step : steps) {
    step.action(switcher);
    EXPECT_EQ(ground->lightmapIndex(), step.ground);
    EXPECT_EQ(terrain->lightmapIndex(), step.terrain);
    // Adding the offset blindly would turn -1 into 2 and give this renderer a map that belongs to
    // another.
    EXPECT_EQ(unlit->lightmapIndex(), -1) << "a renderer without a lightmap is given none";
    EXPECT_EQ(switcher->IsDay(), step.day);
  }
}

// Switches from day to night once and checks each thing the set-up controls, then tries indices
// that do not exist.
TEST_F(LightingTest, ASwitchAppliesEveryPartOfTheSetUpAndAnnouncesItBeforeStoringIt) {
  LightingSwitcher* switcher = PaddockSampleContent::BuildLighting();
  auto* torches = GameObject::Find("NightTorches");
  ASSERT_NE(torches, nullptr);
  auto probes = std::make_shared<engine::render::LightProbes>();
  // Two probes in the scene, to match the two sets of coefficients that Night is given below.
  probes->bakedProbes.resize(2);
  LightmapSettings::lightProbes = probes;
  engine::render::SphericalHarmonicsL2 sh;
  sh.coefficients[0] = 0.25f;
  switcher->_lightingSetups[1].LightProbesData = {sh, sh};
  std::vector<std::pair<int, bool>> heard;
  // Notes the index passed along and what IsDay answers at that moment. The event comes before the
  // new index is stored, so a listener must use its argument and not ask the switcher which set-up
  // is current.
  switcher->OnLightingSetupChanged.Add([&](int i) { heard.push_back({i, switcher->IsDay()}); });

  switcher->SetLockedOrUnlocked(false);
  const LightingSetup& night = switcher->_lightingSetups[1];
  EXPECT_EQ(cameraData->rendererIndex(), 1);
  EXPECT_TRUE(torches->activeSelf());
  EXPECT_FALSE(GameObject::Find("DayButterflies"));
  EXPECT_EQ(RenderSettings::skybox->name, "Sky_Night");
  EXPECT_EQ(RenderSettings::ambientMode, engine::render::AmbientMode::Trilight);
  EXPECT_EQ(RenderSettings::ambientSkyColor, night.SkyColor);
  EXPECT_EQ(RenderSettings::ambientEquatorColor, night.EquatorColor);
  EXPECT_EQ(RenderSettings::ambientGroundColor, night.GroundColor);
  EXPECT_EQ(RenderSettings::ambientLight, night.FlatColor);
  auto* sun = switcher->_mixedLights[0].get();
  EXPECT_FLOAT_EQ(sun->intensity, 0.2f);
  EXPECT_FLOAT_EQ(sun->shadowStrength, 0.6f);
  EXPECT_EQ(sun->renderingLayerMask, 2u);
  // Compares the coefficients themselves: the switch has to write Night's stored values into the
  // scene's probes.
  EXPECT_EQ(LightmapSettings::lightProbes->bakedProbes, night.LightProbesData);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 120.f);
  EXPECT_EQ(RenderSettings::fogColor, night.FogColor);
  EXPECT_EQ(switcher->_reflectionProbe->bakedTexture->name, "Night_Reflections");
  EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.2f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::make_pair(1, true)) << "listeners still see the previous set-up";
  EXPECT_FALSE(switcher->IsDay());

  // With two set-ups the valid indices are 0 and 1, so 2 and -1 are the nearest ones outside on
  // either side. Both must return before anything is applied or announced.
  switcher->ChangeLightMapIndex(2);
  switcher->ChangeLightMapIndex(-1);
  EXPECT_EQ(heard.size(), 1u) << "no third set-up: nothing happens";
  EXPECT_EQ(switcher->_currentLightSetupIndex, 1);
  EXPECT_EQ(RenderSettings::skybox->name, "Sky_Night");
}

// The fog and skybox of a set-up are optional, while its ambient colours are applied regardless.
TEST_F(LightingTest, ASetUpWithoutFogOrSkyboxLeavesThePreviousOnes) {
  LightingSwitcher* switcher = PaddockSampleContent::BuildLighting();
  // Goes to Night first, so that there is a known fog and skybox to be left standing when Day
  // comes back.
  switcher->ChangeLightMapIndex(1);
  auto& day = switcher->_lightingSetups[0];
  day.FogEnabled = false;
  day.ChangeSkyboxMaterial = false;
  // A value no other set-up uses: had Day's fog been applied in spite of the flag, the end
  // distance would read 999 and not Night's 120.
  day.FogEnd = 999.f;
  switcher->ChangeLightMapIndex(0);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 120.f);
  EXPECT_EQ(RenderSettings::fogColor, switcher->_lightingSetups[1].FogColor) << "night's fog stays";
  EXPECT_EQ(RenderSettings::skybox->name, "Sky_Night");
  EXPECT_EQ(RenderSettings::ambientSkyColor, day.SkyColor) << "the ambient light follows all the same";
}

// Both ways of switching have to cope with an empty list. Stepping to the next index in particular
// must not divide by a count of zero.
TEST_F(LightingTest, WithoutSetUpsNothingIsInstalledOrSwitched) {
  auto* switcher = GameObject::Create("Empty")->AddComponent<LightingSwitcher>();
  int events = 0;
  switcher->OnLightingSetupChanged.Add([&](int) { ++events; });
  switcher->ChangeToNextLightMapIndex();
  switcher->SetLockedOrUnlocked(false);
  EXPECT_TRUE(LightmapSettings::lightmaps.empty());
  EXPECT_EQ(events, 0);
  // The index stays at its initial 0, which counts as day even when there is no set-up behind it.
  EXPECT_TRUE(switcher->IsDay());
}

TEST_F(LightingTest, TheProbeToolKeepsTheScenesCoefficientsInItsSlot) {
  LightingSwitcher* switcher = PaddockSampleContent::BuildLighting();
  // Filled beforehand, so that the empty result below shows the slot being cleared and not just
  // left alone.
  switcher->_lightingSetups[0].LightProbesData.resize(4);
  switcher->_saveSlotIndex = 0;
  switcher->GetCurrentLightProbesDataFromScene();
  EXPECT_TRUE(switcher->_lightingSetups[0].LightProbesData.empty()) << "the scene has no probes";

  auto probes = std::make_shared<engine::render::LightProbes>();
  probes->bakedProbes.resize(3);
  // Second-order harmonics have 9 coefficients for each of 3 colour channels, 27 in all. Index 26
  // is the last, so a copy that stopped short would differ.
  probes->bakedProbes[2].coefficients[26] = 1.f;
  LightmapSettings::lightProbes = probes;
  switcher->_saveSlotIndex = 1;
  switcher->GetCurrentLightProbesDataFromScene();
  EXPECT_EQ(switcher->_lightingSetups[1].LightProbesData, probes->bakedProbes);
  // Emptying the scene's list afterwards shows that the slot holds its own values and does not
  // share the list.
  probes->bakedProbes.clear();
  EXPECT_EQ(switcher->_lightingSetups[1].LightProbesData.size(), 3u) << "a copy";
  // There are two set-ups, so slot 5 does not exist. The call has no result to check; the test
  // passes if it returns.
  switcher->_saveSlotIndex = 5;
  switcher->GetCurrentLightProbesDataFromScene();
}

// An override replaces the light's rotation outright and is not added to the authored one. A
// missing override, or one as good as zero, leaves the light alone.
TEST_F(LightingTest, TheMoonLightTurnsOnlyForAPlacementThatAsksForIt) {
  auto* moon = GameObject::Create("Moon")->AddComponent<ca::zepho::PaddockDinoMoonLight>();
  // Not the identity, so a light that was wrongly reset would be told apart from one left as
  // authored.
  auto authored = engine::Quaternion::Euler(50, -30, 0);
  moon->transform()->SetRotation(authored);
  struct Case {
    nlohmann::json placement;
    engine::Quaternion expected;
  } cases[] = {
      {{{"name", "Zero"}}, authored},
      {{{"name", "Tiny"}, {"_nightLightRotationOverride", {1e-6, 0, 0}}}, authored},
      {{{"name", "Turned"}, {"_nightLightRotationOverride", {10, 90, 0}}}, engine::Quaternion::Euler(10, 90, 0)},
  };
  for (const auto& c : cases) {
    // Set again for each case, so that a turn made by one placement cannot carry over into the
    // next.
    moon->transform()->SetRotation(authored);
    // The first placement has no override at all and the second has 1e-6 degrees on one axis,
    // which is treated as zero; only the third turns the light.
    moon->Set(engine::Resources::LoadAssetFromJson<ca::zepho::DinosaurPosScene>(c.placement));
    EXPECT_EQ(moon->transform()->rotation(), c.expected) << c.placement.dump();
  }
  // A null placement must be accepted; there is nothing to compare, only that the call returns.
  moon->Set(nullptr);
}

// A river starts listening to the switcher when it is created and stops when it is disabled; its
// changes go to a material instance of its own.
TEST_F(LightingTest, RiversFollowTheSwitchFromTheirCreationUntilDisabled) {
  LightingSwitcher* switcher = PaddockSampleContent::BuildLighting();
  auto* river = GameObject::Find("River")->GetComponent<ca::zepho::RiverLightingSwitch>();
  auto* renderer = river->GetComponent<engine::render::MeshRenderer>();
  using R = ca::zepho::RiverLightingSwitch;
  // Without this the switch would write to a material that nothing draws with.
  EXPECT_EQ(renderer->sharedMaterial(), river->_riverMaterial) << "the renderer uses the instance";

  switcher->ChangeLightMapIndex(1);
  auto& m = *river->_riverMaterial;
  EXPECT_FLOAT_EQ(m.GetFloat(R::Smoothness), 0.4f);
  EXPECT_EQ(m.GetColor(R::Tint), (engine::Color{0.2f, 0.2f, 0.5f, 1.f}));
  EXPECT_FLOAT_EQ(m.GetFloat("_Strength"), 0.5f);
  switcher->ChangeLightMapIndex(0);
  EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.9f);
  EXPECT_EQ(m.GetColor("_Tint"), engine::Color::white());
  EXPECT_FLOAT_EQ(m.GetFloat("_Speed"), 0.3f);

  // A river made after a switch shows its material as authored until the next one.
  switcher->ChangeLightMapIndex(1);
  auto* late = GameObject::Create("LateRiver");
  // Inactive while its material, switcher and night value are assigned, since the river makes its
  // instance and starts to listen when it wakes.
  late->SetActive(false);
  auto asset = std::make_shared<engine::render::Material>("Paddock/River");
  asset->SetFloat("_Smoothness", 0.7f);
  late->AddComponent<engine::render::MeshRenderer>()->SetSharedMaterial(asset);
  auto* lateSwitch = late->AddComponent<R>();
  lateSwitch->_lightingSwitcher = switcher;
  lateSwitch->_smoothnessNight = 0.1f;
  late->SetActive(true);
  // The switcher is already at night, yet the new river keeps the authored 0.7 and not its night
  // value of 0.1: joining does not replay the current set-up.
  EXPECT_FLOAT_EQ(lateSwitch->_riverMaterial->GetFloat("_Smoothness"), 0.7f);
  // Index 1 is already current. Choosing it again still announces a change, and that is what
  // brings the late river up to date.
  switcher->ChangeLightMapIndex(1);
  EXPECT_FLOAT_EQ(lateSwitch->_riverMaterial->GetFloat("_Smoothness"), 0.1f);
  EXPECT_FLOAT_EQ(asset->GetFloat("_Smoothness"), 0.7f) << "the authored material is untouched";

  river->SetEnabled(false);
  // Still listening, the river would take its day smoothness of 0.9 here; it keeps the 0.4 of the
  // last night.
  switcher->ChangeLightMapIndex(0);
  EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.4f) << "a disabled river no longer listens";
  river->SetEnabled(true);
  // Night alone would prove nothing, as its value is the 0.4 already there. The switch to day
  // after it would give 0.9 if enabling had made the river listen again.
  switcher->ChangeLightMapIndex(1);
  switcher->ChangeLightMapIndex(0);
  EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.4f) << "nor after it is enabled again";
}

}  // namespace
