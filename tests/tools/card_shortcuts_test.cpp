// The card's AR shortcuts through the app host: the lab only on the cards of the lines
// whose dinosaurs have a lab, and a card without one still reaching the photo mode.
#include <string>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

// Raptorix (a Wildmere dinosaur: that line has no lab) scanned: its card offers the photo
// mode and no lab shortcut, so nothing on it leads to a dead end.
TEST_F(AppHostTest, ACardOfALineWithoutLabsOffersThePhotoModeAndNoLab) {
  StartBackend();
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium",
                                 "await Card_Serie_Wildmere 60", "tap AR/Lab", "tap AR/Photo",
                                 "await Instructions 10", "tap Button0", "await DIYRWindow 30", "quit"}));
  EXPECT_TRUE(InOrder(out, {"marker 201", "[Middleground] Card_Serie_Wildmere", "AR/Lab' is not shown; nothing tapped",
                            "tapped ca.zepho.ui.UI/Middleground/Card_Serie_Wildmere(Clone)/AR/Photo",
                            "[Middleground] DIYRWindow"}))
      << out;
  EXPECT_EQ(out.find("no scene to open"), std::string::npos) << out;
  EXPECT_EQ(out.find("LabWindow"), std::string::npos) << out;
}

}  // namespace
}  // namespace kuvo::testing
