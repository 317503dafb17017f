// A script's time is the app's: `wait` and `await` count frames of app time when the host
// steps fast, so a script ends the same way however loaded the machine is.
#include <regex>
#include <string>
#include <vector>

#include "tests/tools/app_host_fixture.h"

namespace kuvo::testing {
namespace {

// The app times "t=... s" printed, in order.
std::vector<double> Times(const std::string& out) {
  std::vector<double> times;
  static const std::regex time(R"(t=([0-9.]+) s)");
  for (std::sregex_iterator it(out.begin(), out.end(), time), end; it != end; ++it) times.push_back(std::stod((*it)[1]));
  return times;
}

class ScriptedTimeTest : public AppHostFixture {};

TEST_F(ScriptedTimeTest, AnAwaitForAWindowThatNeverShowsGivesUpAfterItsSecondsOfAppTime) {
  // No backend: an empty scene, where nothing ever shows.
  HostOptions options = Options({"step 0", "await NoSuchWindow 2", "step 0", "wait 1.5", "quit"});
  options.backendHost.clear();
  options.backendCa.clear();
  std::string out = Run(options);
  ASSERT_TRUE(InOrder(out, {"not shown: NoSuchWindow"})) << out;
  auto times = Times(out);
  ASSERT_EQ(times.size(), 3u) << out;
  EXPECT_NEAR(times[1] - times[0], 2.0, 0.05) << out;
  EXPECT_NEAR(times[2] - times[1], 1.5, 0.05) << out;
}

}  // namespace
}  // namespace kuvo::testing
