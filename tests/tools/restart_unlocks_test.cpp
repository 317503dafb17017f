// What a restart finds unlocked, through the app host in-process from an empty data
// folder: exactly the dinosaurs the user scanned, at every later start, and none of the
// older lines' dinosaurs that nobody unlocked.
#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::DinosaurBase;
using ca::zepho::DinosaurDatabase;

class RestartUnlocksTest : public AppHostFixture {
 protected:
  void SetUp() override {
    AppHostFixture::SetUp();
    StartBackend();
  }

  // The prompt's extra command "listed": every loaded dinosaur stored unlocked, sorted.
  HostOptions Listing(const std::vector<std::string>& script) {
    return Options(script, [](Console& console) {
      console.Register("listed", "listed", [](const std::vector<std::string>&, std::ostream& out) {
        std::vector<std::string> names;
        for (const auto& [key, serie] : DinosaurDatabase::_allSeries)
          for (DinosaurBase* d : serie ? serie->_dinosaurs2() : std::vector<DinosaurBase*>{})
            if (d && DinosaurDatabase::GetUnlocked(d)) names.push_back(d->name());
        std::sort(names.begin(), names.end());
        out << "listed:";
        for (const auto& n : names) out << " " << n;
        out << "\n";
      });
    });
  }

  // The line "listed" printed last in `out`.
  static std::string LastListing(const std::string& out) {
    auto at = out.rfind("listed:");
    if (at == std::string::npos) return "<no listing>";
    return out.substr(at, out.find('\n', at) - at);
  }
};

TEST_F(RestartUnlocksTest, ARestartAfterOneScanListsExactlyWhatWasUnlocked) {
  int code = -1;
  std::string first = Run(Listing({"listed", "tap Footer/Scan", "await ScanWindow 60", "scan 201 Vobo22_Medium",
                                   "await Card_Serie_Wildmere 60", "listed", "quit"}),
                          &code);
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(InOrder(first, {"kuvo: in the app", "listed:\n", "listed: Wild_M201\n"})) << first;

  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    std::string again = Run(Listing({"listed", "quit"}), &code);
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(InOrder(again, {"kuvo: in the app", "listed:"})) << again;
    EXPECT_EQ(LastListing(again), "listed: Wild_M201");
  }
}

}  // namespace
}  // namespace kuvo::testing
