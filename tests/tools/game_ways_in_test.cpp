// Ways into a mini-game in the running app, through the app host in-process: a toy's marker
// in the scan view opens its game's set-up, and leaving it leaves the menu shell usable.
#include <string>
#include <vector>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

class GameWaysInTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }
};

TEST_F(GameWaysInTest, AToysMarkerInTheScanViewOpensItsGameAndLeavingItLeavesNothingOfTheGameBehind) {
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 450 Vobo3_Medium", "await SetupOrvinet 60",
                                 "wait 2", "scan none", "windows", "back", "await shell 60", "wait 2", "windows",
                                 "tap Footer/Scan", "await ScanWindow 60", "quit"}));
  EXPECT_TRUE(InOrder(out, {"shown: ScanWindow", "marker 450", "[Popup] AssetDownload", "[Loading] OrvinetLoading",
                            "[Background] SetupOrvinet", "shown: SetupOrvinet",
                            "Middleground: OrvinetInstructions", "back", "[HUD] MenuHUD", "shown: shell",
                            // Nothing of the game stays behind the menu, and the menu works.
                            "Middleground: -", "tapped", "Footer/Scan", "shown: ScanWindow"}))
      << out;
}

}  // namespace
}  // namespace kuvo::testing
