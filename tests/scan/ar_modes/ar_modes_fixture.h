#pragma once
// The AR lab and photo scenes as the app registers them (ArScenes::Register over the
// sample content catalogue), entered with the sample catalogue's dinosaurs on a simulated
// phone of 1080 x 1920 with the camera granted and ground anchors supported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "platform/ar/ar_session.h"
#include "platform/content/addressables.h"
#include "platform/device/screen.h"
#include "platform/engine/scene.h"
#include "scan/ar/ar_scenes.h"
#include "scan/ar/vuforia_diyr.h"
#include "scan/ar/vuforia_lab.h"
#include "tests/scan/flow/scan_flow_fixture.h"

namespace kuvo::testing {

class ArModesTest : public ScanFlowTest {
 protected:
  void SetUp() override {
    ScanFlowTest::SetUp();
    engine::device::Screen::Simulate(1080, 1920, 420);
    RegisterSampleContent();
    ASSERT_GT(ca::zepho::ArScenes::Register(nlohmann::json::parse(ReadSourceFile("data/catalogue/content_catalog.json"))),
              1);
    GrantCamera();
    ASSERT_NE(OpenShell(), nullptr);
  }

  // Makes the dinosaur current (owned or not) and loads a scene by its content key, as the
  // card's shortcut does; steps until the scene is set up.
  template <typename TScene>
  TScene* Enter(const std::string& asset, const std::string& line, const engine::content::AssetReference& sceneRef,
                bool owned = true) {
    auto* dino = Dino(asset, line);
    EXPECT_NE(dino, nullptr);
    if (!dino) return nullptr;
    if (owned) ca::zepho::DinosaurDatabase::SetUnlocked(dino);
    ca::zepho::DinoSelection::Set(dino);
    engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(sceneRef), engine::LoadSceneMode::Single,
                                                  true);
    TScene* scene = nullptr;
    StepUntil(
        [&] {
          scene = engine::GameObject::FindObjectOfType<TScene>();
          return scene && scene->_SceneRdy();
        },
        600);
    EXPECT_NE(scene, nullptr);
    EXPECT_TRUE(scene && scene->_SceneRdy());
    return scene;
  }

  ca::zepho::VuforiaLab* EnterLab(const std::string& asset = "Emb_M401", const std::string& line = "emberfall") {
    auto* dino = dynamic_cast<ca::zepho::DinosaurLab*>(Dino(asset, line));
    EXPECT_NE(dino, nullptr);
    return dino ? Enter<ca::zepho::VuforiaLab>(asset, line, dino->_labScene) : nullptr;
  }

  ca::zepho::diyr::VuforiaDIYR* EnterPhoto(const std::string& asset = "Emb_M401", const std::string& line = "emberfall",
                                           bool owned = true) {
    return Enter<ca::zepho::diyr::VuforiaDIYR>(asset, line,
                                               engine::content::AssetReference(ca::zepho::ArScenes::DIYR_SCENE.guid),
                                               owned);
  }

  // A tap on a detected floor at that point; the frames for it to arrive.
  static void TapFloor(engine::Vector3 at) {
    engine::ar::ArSession::TapPlane(at);
    Step(2);
  }

  static engine::GameObject* InWindow(const std::string& path) {
    auto* window = UI::GetWindow(WindowLayers::Middleground);
    auto* found = window ? window->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
  }
};

}  // namespace kuvo::testing
