/*
 * Runs the host-driven CMS fetch on loopback addresses and checks its result, its printed report
 * and whether it asks the app to quit. One test blocks in the run call while a backend serves a
 * full production set; the other starts a runner with no backend and steps frames until it ends.
 */
#include "backend/appcms/cms_fetch_host.h"

#include <gtest/gtest.h>

#include <sstream>

#include "backend/update/ota.h"
#include "platform/engine/application.h"
#include "tests/backend/appcms/appcms_fixture.h"

namespace kuvo::testing {
namespace {

class CmsFetchHostTest : public CmsTest {};

TEST_F(CmsFetchHostTest, FetchesFromTheGivenBackendAndPrintsWhatItFetched) {
  _channels.PutProductionSet("A");
  auto& backend = StartBackend(_channels, {kWorld});
  // The static port is made useless first, so the fetch can succeed only if options.port takes its
  // place.
  Zorlek::Ota::PORT = "1";  // the options name the port

  ca::zepho::CmsFetchOptions options;
  options.worldHost = kWorld;
  options.port = std::to_string(backend.port());
  options.trustedRootsFile = backend.authorityFile();
  options.buildNumber = 20;
  std::ostringstream out;
  EXPECT_EQ(ca::zepho::RunCmsFetchFromHost(options, out, 60, false), 0);
  const std::string text = out.str();
  EXPECT_NE(text.find("CMS fetch complete on _worldHost (1 host attempt)"), std::string::npos) << text;
  EXPECT_NE(text.find("environment Production, manifest version 0, asset URL https://world.example/A"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("release production-kuvo-dino-list 1"), std::string::npos) << text;
  EXPECT_NE(text.find("release production-kuvo-primary-channel 1"), std::string::npos) << text;
  EXPECT_EQ(text.find("missing"), std::string::npos) << text;
  // The blocking call reports through its return value, 0 here, and leaves no quit request behind.
  EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(CmsFetchHostTest, AFailedFetchAsksTheAppToQuitWithOne) {
  ca::zepho::CmsFetchOptions options;
  options.worldHost = kWorld;  // nothing listens there
  options.port = std::to_string(_port);
  std::ostringstream out;
  auto* runner = ca::zepho::StartCmsFetchFromHost(options, out);
  ASSERT_TRUE(Pump([&] { return runner->ended(); }, 60));
  EXPECT_FALSE(runner->completed());
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(engine::Application::exitCode(), 1);
  // The test sets only worldHost, yet the move to _chinaHost still counts as the second attempt.
  EXPECT_NE(out.str().find("CMS fetch FAILED on _chinaHost (2 host attempts)"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("kuvo-app-environment     missing"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace kuvo::testing
