#pragma once
// The dinosaur cards over the sample paddocks: the menu shell open, stand-in section
// screens, the card templates under the series addresses, and a card opened the way every
// path into a dinosaur opens it.
#include <memory>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "platform/ui/ui_driver.h"
#include "screens/cards/card_templates.h"
#include "screens/cards/dino_window_orvinet.h"
#include "screens/cards/dino_window_updated.h"
#include "tests/screens/collection/collection_fixture.h"
#include "tests/support/ingest_server.h"

namespace kuvo::testing {

using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;
using ca::zepho::DinoSelection;
using ca::zepho::DinoWindowOrvinet;
using ca::zepho::DinoWindowUpdated;
using engine::ui::UiDriver;

class CardTest : public CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    UseSampleContent();
    // Over the fixture's plain stand-ins.
    ca::zepho::ui::RegisterCardTemplates();
    RegisterAllSections();
    hud = OpenShell();
    ASSERT_NE(hud, nullptr);
  }

  DinoWindowUpdated* OpenCard(DinosaurBase* dino) {
    engine::LogCapture log;
    // As every way into a paddock does: the shell is blocked until the card shows.
    MenuHUD::Block();
    ca::zepho::PaddockOpening::OpenPaddock(dino, false);
    EXPECT_TRUE(Settle());
    if (!dynamic_cast<DinoWindowUpdated*>(UI::GetWindow(WindowLayers::Middleground)))
      ADD_FAILURE() << "layers: " << Layers() << " scene: " << engine::SceneManager::GetActiveScene()->name()
                    << " current: " << (DinoSelection::_current() ? DinoSelection::_current()->name() : "none");
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "could not be instantiated"));
    return dynamic_cast<DinoWindowUpdated*>(UI::GetWindow(WindowLayers::Middleground));
  }

  static bool Shown(const std::string& path) {
    auto* o = UiDriver::Find(path);
    return o && o->activeSelf();
  }
  static engine::ui::Button* ButtonAt(const std::string& path) {
    auto* o = UiDriver::Find(path);
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
  }

  // An Orvinet dinosaur neither of the week nor on the mission of the week.
  static ca::zepho::DinosaurOrvinet* NotWeeklyOrvinet() {
    const auto& mission = ca::zepho::MissionOfTheWeek::Current();
    for (const char* name : {"Orv_L103", "Orv_M101", "Orv_M102", "Orv_S101", "Orv_S102"}) {
      auto* d = Orv(name);
      if (d && d != ca::zepho::DinoOfTheWeek::Current() &&
          std::find(mission.begin(), mission.end(), d) == mission.end())
        return d;
    }
    return nullptr;
  }

  // Records the given analytics events as "<event> <status>".
  void RecordEvents(std::vector<std::string> names) {
    _ingest = std::make_unique<IngestServer>();
    std::string url = _ingest->url();
    ca::zepho::Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    ca::zepho::Analytics::_onEventRecorded().Add([this, names](const nlohmann::ordered_json& r) {
      std::string name = r.value("event_name", "");
      if (std::find(names.begin(), names.end(), name) == names.end()) return;
      events.push_back(name + " " + r.value("status", ""));
    });
    ca::zepho::Analytics::StartTime();
    ca::zepho::Analytics::Instance()->Initialize();
  }

  MenuHUD* hud = nullptr;
  std::vector<std::string> events;

 private:
  std::unique_ptr<IngestServer> _ingest;
};

}  // namespace kuvo::testing
