// The whole app walked as a user walks it, in-process through the app host against the
// local backend with the sample content, from an empty data folder: the walk that
// data/scripts/acceptance.kuvo runs, then a restart that finds everything kept and
// downloads nothing again.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/progress/game_progress.h"
#include "tests/support/content_host.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

// The walk's commands: the script file's lines without comments and blank lines.
std::vector<std::string> WalkScript() {
  std::ifstream in(SourceDir() / "data" / "scripts" / "acceptance.kuvo");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

class AcceptanceWalkTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    // The content comes from a host that counts what it is asked for.
    _host = std::make_unique<ContentHost>(*_content / "production");
    SetContentUrl(_host->Url());
    StartBackend();
  }
  void TearDown() override {
    _host.reset();
    AppHostFixture::TearDown();
  }

  // The prompt's extra commands: what a restart must find kept.
  HostOptions Walk(std::vector<std::string> script) {
    return Options(script, [](Console& console) {
      console.Register("kept", "kept", [](const std::vector<std::string>&, std::ostream& out) {
        using ca::zepho::GameProgress;
        std::string unlocked;
        for (const auto& [key, serie] : ca::zepho::DinosaurDatabase::_allSeries)
          for (auto* d : serie ? serie->_dinosaurs2() : std::vector<ca::zepho::DinosaurBase*>{})
            if (d && ca::zepho::DinosaurDatabase::GetUnlocked(d)) unlocked += " " + d->name();
        int presses = 0;
        for (const auto& [theme, record] : GameProgress::_soundScapeRecord()) presses += static_cast<int>(record.size());
        int cages = 0;
        for (const auto& [id, cage] : GameProgress::GetCagesData()) cages += cage._unlock;
        // The care badges and truck trophies won, by dinosaur.
        std::string won;
        if (auto* serie = ca::zepho::DinosaurDatabase::_orvinet)
          for (auto* d : serie->_dinosaurs2())
            if (auto* dino = dynamic_cast<ca::zepho::DinosaurOrvinet*>(d)) {
              int badge = static_cast<int>(ca::zepho::DinosaurDatabase::GetNurturingBadge(dino));
              int trophy = static_cast<int>(ca::zepho::DinosaurDatabase::GetOrvinetTrophy(dino));
              if (badge > 0) won += " " + dino->name() + " badge " + std::to_string(badge);
              if (trophy > 0) won += " " + dino->name() + " trophy " + std::to_string(trophy);
            }
        out << "kept: unlocked" << unlocked << ", won" << won << ", tutorial " << (GameProgress::_IsRunnerTutorialDone() ? "done" : "not done")
            << ", tokens " << GameProgress::GetCurrency() << ", cages " << cages << ", recorded presses " << presses
            << "\n";
      });
    });
  }

  std::unique_ptr<ContentHost> _host;
};

TEST_F(AcceptanceWalkTest, TheWholeAppWalkedFromAnEmptyDataFolderThenARestartKeepsEverything) {
  std::vector<std::string> script = WalkScript();
  ASSERT_GT(script.size(), 50u);
  script.insert(script.end() - 1, "kept");
  int code = -1;
  std::string out = Run(Walk(script), &code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(InOrder(out, {"[Middleground] HomeWindow", "kuvo: in the app",
                            // the what's-new chain after the globe intro: the new games, closed
                            "[Popup] NewGameAvailable", "tapped", "[Popup] -",
                            // collection, card, fun facts
                            "[Foreground] Collection", "[Middleground] Card_Serie_Vantelo", "[Foreground] FunFactsUpdated",
                            // wishlist, settings, a language, help, a web page
                            "[Foreground] Wishlist", "[Foreground] Settings", "[Foreground] Languages", "Réglages",
                            "[Foreground] HelpWindow", "[Popup] WebViewWindow",
                            // video gallery
                            "[Middleground] VideoPlayerPanel", "tapped", "Controls/Play",
                            // the scan's unlock
                            R"("event_name":"scan","dino_name":"Raptorix")", "[Middleground] Card_Serie_Wildmere",
                            // another scan's card, its AR lab and photo mode
                            "[Middleground] Card_Serie_Emberfall", "[Middleground] LabWindow", "floor tapped at",
                            "[Middleground] Card_Serie_Emberfall", "[Middleground] DIYRWindow",
                            R"("event_name":"picture","dino_name":"Allosaur")", "[Middleground] Card_Serie_Emberfall",
                            // the soundscape from the games tab, a recording played back
                            "[Foreground] GamesWindow", "[Foreground] SoundScapeInstruction", "[Foreground] SoundScape",
                            "[Popup] RecordWarning", "[Foreground] SoundScapeInstruction", "[Foreground] GamesWindow",
                            // the care game from the tab, to a loss by time, back to the tab
                            "[Background] SetupNurturing", "[Middleground] NurturingInstructions",
                            "[Popup] NurturingStart", "[Popup] NurturingEndPopup", "care: time 0:00",
                            "[Foreground] GamesWindow",
                            // again with Velorap, played to a win, back to the tab
                            "[Background] SetupNurturing", "[Popup] NurturingStart", "missions 3/3",
                            "[Popup] NurturingEndPopup", R"("status":"success")", "[Foreground] GamesWindow",
                            // the truck game from the tab, to a loss by energy, back to the tab
                            "[Background] SetupOrvinet", "[Middleground] OrvinetInstructions", "[Popup] OrvinetStart",
                            "[Popup] OrvinetEndWindow", "orvinet: lost, energy 0/40", "[Foreground] GamesWindow",
                            // again on a seeded world, driven to the trail's end, the cage dropped in time
                            "[Background] SetupOrvinet", "[Popup] OrvinetStart", "orvinet: won",
                            "[Popup] OrvinetQTE", "tapped in time", "[Popup] OrvinetEndWindow",
                            R"("status":"success","trophy")", "[Foreground] GamesWindow",
                            // the runner from the games tab to the scroll map
                            "GameStart", "Tuto", "lives 0", "End", "ScrollMapHUD", "cage 0 costs", "RewardUnlock"}))
      << out;
  ASSERT_NE(out.find("kept: unlocked"), std::string::npos) << out;
  std::string kept = out.substr(out.find("kept: unlocked"));
  kept = kept.substr(0, kept.find('\n'));
  EXPECT_NE(kept.find("tutorial done"), std::string::npos) << kept;
  EXPECT_EQ(kept.find("recorded presses 0"), std::string::npos) << kept;

  EXPECT_NE(kept.find(" Wild_M201"), std::string::npos) << kept;
  // Velorap's care badge and a truck trophy were won.
  EXPECT_NE(kept.find(" Orv_M101 badge 1"), std::string::npos) << kept;
  EXPECT_NE(kept.find(" trophy "), std::string::npos) << kept;

  // A restart: everything kept, nothing fetched again. (The older lines' dinosaurs, which
  // count as unlocked for everybody, may join the list.)
  _host->ResetCounts();
  std::string again = Run(Walk({"kept", "quit"}), &code);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(InOrder(again, {"kuvo: in the app", "kept: unlocked"})) << again;
  EXPECT_EQ(again.find("NewGameAvailable"), std::string::npos) << "the chain's news were told once";
  std::string keptAgain = again.substr(again.find("kept: unlocked"));
  keptAgain = keptAgain.substr(0, keptAgain.find('\n'));
  EXPECT_NE(keptAgain.find(" Wild_M201"), std::string::npos) << keptAgain;
  // The badge, the trophy, the tutorial, tokens, cages and the recording, all as they were.
  EXPECT_EQ(keptAgain.substr(keptAgain.find(", won")), kept.substr(kept.find(", won")));
  EXPECT_EQ(_host->TotalRequests(), 0) << again;
}

}  // namespace
}  // namespace kuvo::testing
