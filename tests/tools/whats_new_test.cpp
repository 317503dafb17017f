// The what's-new chain in the running app: after the globe intro of a fresh start the update
// check finds the version current and the new-games popup shows; closing it with back goes on
// through the chain's silent steps. What the chain saw is kept in the preferences, so a
// restart with the same data folder shows no popup.
#include <string>
#include <vector>

#include "platform/engine/files.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

class WhatsNewHostTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }
  nlohmann::json Prefs() { return nlohmann::json::parse(engine::files::ReadAllText(root() / "data" / "prefs.json")); }
};

TEST_F(WhatsNewHostTest, AFreshStartShowsTheNewGamesAndARestartShowsNothingAgain) {
  const std::vector<std::string> script{"await HomeWindow 30", "await NewGameAvailable 30", "windows",
                                        "back",  "wait 3", "windows", "quit"};
  std::string first = Run(Options(script));
  EXPECT_TRUE(InOrder(first, {"[Middleground] HomeWindow", "kuvo: in the app", "[Popup] NewGameAvailable",
                              "Popup: NewGameAvailable", "back", "[Popup] -", "Middleground: HomeWindow",
                              "Popup: -"}));
  EXPECT_EQ(first.find("UpdateWindow"), std::string::npos) << "the sample announces no newer version";
  EXPECT_EQ(first.find("NewDinosAvailable"), std::string::npos) << "a first start counts the dinosaurs silently";
  // What the chain saw is kept: the release's games and the number of dinosaurs.
  const nlohmann::json kept = Prefs().value("values", nlohmann::json::object());
  EXPECT_EQ(kept.value("/AvailableGames/value"_json_pointer, ""), "nurturing/orvinet/runner/soundscape") << kept;
  EXPECT_GT(kept.value("/DinoCount/value"_json_pointer, 0), 0) << kept;

  std::string second = Run(Options({"await HomeWindow 30", "wait 10", "windows", "quit"}));
  EXPECT_TRUE(InOrder(second, {"[Middleground] HomeWindow", "kuvo: in the app", "Popup: -"}));
  EXPECT_EQ(second.find("NewGameAvailable"), std::string::npos) << second;
}

// The popup's own button takes the player to its section, and the chain ends there.
TEST_F(WhatsNewHostTest, ThePopupsButtonGoesToTheGamesTab) {
  std::string out = Run(Options({"await HomeWindow 30", "await NewGameAvailable 30", "tap Panel/Go",
                                 "await GamesWindow 30", "wait 3", "windows", "quit"}));
  EXPECT_TRUE(InOrder(out, {"[Popup] NewGameAvailable", "[Foreground] GamesWindow", "Popup: -"}));
}

}  // namespace
}  // namespace kuvo::testing
