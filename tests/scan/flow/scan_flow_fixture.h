#pragma once
// The scan flow on the sample catalogue: the main scene with its real home scan view, the
// scan window, the sample paddocks and models as built-in content, the download
// controller, the dinosaur cards and the toys' windows as logging templates, the "Scan"
// sound group, and the analytics facade recording into a local ingest server.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/assets_controller.h"
#include "content/assets_controllers_holder.h"
#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/startup/main.h"
#include "framework/ui/kuvo_ui_content.h"
#include "platform/audio/audio_manager.h"
#include "platform/content/addressables.h"
#include "scan/paddock/paddock_sample_content.h"
#include "scan/scan_home.h"
#include "scan/scan_views.h"
#include "tests/scan/scan_fixture.h"
#include "tests/support/ingest_server.h"

namespace kuvo::testing {

// What the logging windows were opened with, in order: "<name> <parameter>".
inline std::vector<std::string>& OpenedWindows() {
  static std::vector<std::string> opened;
  return opened;
}

class LoggingWindow : public Window {
 public:
  void Init(const std::any& parameter) override {
    std::string text = "-";
    if (auto* b = std::any_cast<bool>(&parameter)) text = *b ? "true" : "false";
    OpenedWindows().push_back(NameOf(this) + " " + text);
  }
};

class ScanFlowTest : public ScanTest {
 protected:
  static inline const char* kToyLoading = "878e5283d93eef7477c1bade13e34027";
  static inline const char* kToyWindow = "f2d9f72feb4765cceb4a598aa9e3c65d";
  static inline const char* kOutpostLoading = "ba2d55fdd8c6d2bc29b02ec8556a5c66";
  static inline const char* kOutpostWindow = "8b0c023392944077cb561a06fb14b01c";

  void SetUp() override {
    ScanTest::SetUp();
    OpenedWindows().clear();
    events.clear();
    ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
    RegisterAllSections();
    ca::zepho::ScanViews::RegisterScanTemplates();
    for (auto& [key, serie] : ca::zepho::DinosaurDatabase::_allSeries)
      Logging(serie->_dinoWindowRef.RuntimeKey(), "Card_" + serie->name(), WindowLayers::Middleground);
    for (auto* serie : ca::zepho::DinosaurDatabase::_legacySeries)
      Logging(serie->_dinoWindowRef.RuntimeKey(), "Card_" + serie->name(), WindowLayers::Middleground);
    Logging(kToyLoading, "VehicleLoading", WindowLayers::Loading);
    Logging(kToyWindow, "VehicleGame", WindowLayers::Popup);
    Logging(kOutpostLoading, "OutpostLoading", WindowLayers::Loading);
    Logging(kOutpostWindow, "OutpostGame", WindowLayers::Popup);
    engine::content::Addressables::RegisterTemplate("game-vehicle", "VehicleContent", [](engine::GameObject&) {});
    engine::content::Addressables::RegisterTemplate("game-outpost", "OutpostContent", [](engine::GameObject&) {});
    engine::content::Addressables::RegisterScene(screens::MAIN_SCENE.guid, "Main", [](engine::Scene&) {
      auto* root = engine::GameObject::Create("Main");
      root->SetActive(false);
      auto* main = root->AddComponent<ca::zepho::Main>();
      main->_default = engine::GameObject::Create("Default", root->transform());
      main->_home = engine::GameObject::Create("Home", root->transform());
      auto* scan = engine::GameObject::Create("Scan", root->transform());
      main->_scan = scan;
      main->_home->SetActive(false);
      scan->SetActive(false);
      ca::zepho::ScanViews::BuildHomeScanView(*scan, main);
      root->SetActive(true);
    });
    auto* holder = engine::GameObject::Create("AssetsControllers");
    holder->AddComponent<ca::zepho::assets::AssetsControllersHolder>();
    holder->AddComponent<ca::zepho::assets::AssetsController>();
    engine::audio::AudioManager::CreateSoundGroup(ca::zepho::ScanBehaviourBase::Scan, {0.5f});
    StartAnalytics();
  }
  void TearDown() override {
    OpenedWindows().clear();
    ScanTest::TearDown();
    _ingest.reset();
  }

  // A fresh test world for the next case of a table, camera granted.
  void FreshRun(bool withContent = true) {
    TearDown();
    SetUp();
    if (withContent) RegisterSampleContent();
    GrantCamera();
  }

  // The sample paddock scenes and models, built in: nothing needs downloading.
  void RegisterSampleContent() {
    ASSERT_GT(ca::zepho::PaddockSampleContent::Register(
                  nlohmann::json::parse(ReadSourceFile("data/catalogue/content_catalog.json"))),
              0);
  }

  static WindowReference Logging(const std::string& key, const std::string& name, WindowLayers layer) {
    engine::content::Addressables::RegisterTemplate(key, name, [layer](engine::GameObject& root) {
      ca::zepho::ui::templates::MakeWindowRoot<LoggingWindow>(root, {layer, Window::BackBehaviour::Close, false, true});
    });
    return WindowReference(key);
  }

  void StartAnalytics() {
    _ingest = std::make_unique<IngestServer>();
    std::string url = _ingest->url();
    ca::zepho::Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    ca::zepho::Analytics::_onEventRecorded().Add([this](const nlohmann::ordered_json& r) {
      std::string name = r.value("event_name", "");
      if (name != "scan" && name != "wishlist") return;
      std::string text = name + " " + r.value("dino_name", "") + " " + r.value("status", "");
      if (r.contains("detail")) text += " " + r["detail"].get<std::string>();
      events.push_back(text);
    });
    ca::zepho::Analytics::StartTime();
    ca::zepho::Analytics::Instance()->Initialize();
  }

  // The shell on its home section, the scan view entered through its button.
  ca::zepho::ScanHome* EnterScan() {
    MenuHUD* hud = OpenShell();
    EXPECT_NE(hud, nullptr);
    EXPECT_TRUE(TapAndSettle("Footer/Scan"));
    return HomeScan();
  }
  static ca::zepho::ScanHome* HomeScan() { return engine::GameObject::FindObjectOfType<ca::zepho::ScanHome>(true); }
  static bool Scanning(ca::zepho::ScanHome* scan) { return scan && !scan->_Working() && !scan->_VumarkFound(); }

  // The marker comes into view and the camera reports it at the next frame.
  static void Show(std::uint64_t id, const std::string& templateName) {
    engine::ar::ArSession::ShowMarker(id, templateName);
    Step();
  }
  static int ScanSounds() { return engine::audio::AudioManager::PlayCount(ca::zepho::ScanBehaviourBase::Scan); }
  static std::string ActiveScene() {
    auto* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }

  std::vector<std::string> events;
  std::unique_ptr<IngestServer> _ingest;
};

}  // namespace kuvo::testing
