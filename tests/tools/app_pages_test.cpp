// The pages of the menu shell's header and of a card, reached as a user reaches them in the
// app host: settings with its languages, help and web pages, the wishlist, and a card's fun
// facts.
#include <string>
#include <vector>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

class AppPagesTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }
};

TEST_F(AppPagesTest, TheHeaderPagesOpenFromTheShellAndLeadToTheirPages) {
  std::string out = Run(Options(NewsClosedFirst({"tap Header/Settings", "await Settings 30", "text Version",
                                 "tap Languages", "await Languages 30", "tap List/French", "wait 1",
                                 "back", "await Settings 30", "text Settings(Clone)/Title",
                                 "tap Help", "await HelpWindow 30", "tap Main/Scan", "wait 1",
                                 "back", "wait 1", "back", "await Settings 30",
                                 "tap Privacy", "wait 1", "back", "wait 1",
                                 "back", "wait 2", "tap Header/Wishlist", "await Wishlist 30", "wait 1", "quit"})));
  EXPECT_TRUE(InOrder(out, {"kuvo: in the app", "[Foreground] Settings", "_Production", "[Foreground] Languages",
                            "[Foreground] Settings", "Réglages", "[Foreground] HelpWindow", "[Popup] Instructions",
                            "[Foreground] Settings", "[Popup] WebViewWindow", "[Foreground] Wishlist",
                            // An empty wishlist shows its instructions.
                            "[Popup] Instructions"}));
}

// A header page opened over the home view closes with the back key, and the user is
// recorded as back on the home view, which was under it all along (no layer shows it anew).
TEST_F(AppPagesTest, BackClosesAHeaderPageAndTheScreenUnderItIsVisitedAgain) {
  std::string out = Run(Options(NewsClosedFirst({"tap Header/Settings", "await Settings 30", "back", "wait 2", "tap Header/Wishlist",
                                 "await Wishlist 30", "back", "wait 2", "back", "wait 2", "windows", "quit"})));
  EXPECT_TRUE(InOrder(out, {"[Middleground] HomeWindow", "kuvo: in the app", "[Foreground] Settings",
                            // the what's-new popup closed just before was the last window shown
                            R"("location_from":"NewGameAvailable","location_to":"Settings")", "back", "[Foreground] -",
                            R"("location_from":"Settings","location_to":"HomeWindow")", "[Foreground] Wishlist",
                            // The first back closes the empty wishlist's instructions, the second the page.
                            "[Popup] Instructions", "back", "[Popup] -", "back", "[Foreground] -",
                            R"("location_from":"Wishlist","location_to":"HomeWindow")", "Middleground: HomeWindow",
                            "Foreground: -"}));
}

TEST_F(AppPagesTest, ACardsFunFactsOpenOverItAndCloseBackToIt) {
  std::string out = Run(Options({"tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium",
                                 "await Card_Serie_Wildmere 60",
                                 "tap FunFacts", "await FunFactsUpdated 30", "wait 3", "back", "wait 1", "quit"}));
  EXPECT_TRUE(InOrder(out, {"[Middleground] Card_Serie_Wildmere", "[Foreground] FunFactsUpdated",
                            "[Foreground] -"}));
}

}  // namespace
}  // namespace kuvo::testing
