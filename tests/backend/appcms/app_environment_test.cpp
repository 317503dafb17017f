/*
 * Checks how AppEnvironment turns a JSON file and the running app version into an environment, an
 * asset address and a manifest version. Most tests set the application version, parse a text and
 * then read the result through static accessors; the version must be set first, because the
 * entries are matched against it. The parsed state belongs to the class and not to the asset
 * object, so the tests count on starting without leftovers from one another.
 */
#include "backend/appcms/app_environment.h"

#include <gtest/gtest.h>

#include "platform/content/addressables.h"
#include "platform/content/catalog.h"
#include "platform/crashreport/crash_reporter.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho {
namespace {

using Values = AppEnvironment::Values;

// The last three entries probe the edges: 2.0.0_1 has no environment, 2.1.0_1 has no manifest
// version, and 3.0.0_1 has an environment number without a name. The addresses all differ, so a
// wrong choice shows in the value compared.
const char* kFile = R"({
  "_development": "https://dev", "_gcpWorld": "https://world", "_gcpWorldStaging": "https://staging",
  "_awsChina": "https://china", "_privacyStatement": "https://privacy",
  "_appEnvironments": [
    {"_versionAndBuildNumber": "1.2.0_15", "_environment": 0, "_manifestVersion": "3"},
    {"_versionAndBuildNumber": "1.3.0_20", "_environment": 2, "_manifestVersion": "0"},
    {"_versionAndBuildNumber": "2.0.0_1", "_manifestVersion": "7"},
    {"_versionAndBuildNumber": "2.1.0_1", "_environment": 1},
    {"_versionAndBuildNumber": "3.0.0_1", "_environment": 7, "_manifestVersion": "9"}
  ]})";

class AppEnvironmentTest : public kuvo::testing::EngineTest {
 protected:
  // Each call makes a new asset, yet what it parses is read back from the class. The number 42 set
  // here is what the version test expects as the text "42".
  AppEnvironment* Asset() {
    auto* asset = engine::ScriptableObject::CreateInstance<AppEnvironment>();
    asset->_buildNumber = 42;
    return asset;
  }
};

TEST_F(AppEnvironmentTest, TheEntryOfTheAppVersionDecides) {
  struct Case {
    const char* version;
    bool world;
    Values environment;
    std::string name;
    std::string assetUrl;
    std::string manifestVersion;
  };
  // The region flag shows in the Production rows: 1.3.0_20 gives the China address with false and
  // the world address with true. 1.3.0_2 is the beginning of 1.3.0_20 but must not match it, which
  // proves that whole strings are compared.
  const Case cases[] = {
      {"1.3.0_20", false, Values::Production, "Production", "https://china", "0"},
      {"1.3.0_20", true, Values::Production, "Production", "https://world", "0"},
      {"1.2.0_15", true, Values::Development, "Development", "https://dev", "3"},
      // No entry for the version: Production with the newest manifest, in the region.
      {"1.4.0_1", false, Values::Production, "Production", "https://china", "0"},
      {"1.3.0_2", true, Values::Production, "Production", "https://world", "0"},
      // A missing environment means Development; a missing manifest version "0".
      {"2.0.0_1", true, Values::Development, "Development", "https://dev", "7"},
      {"2.1.0_1", true, Values::Staging, "Staging", "https://staging", "0"},
      // A number the app does not know keeps its number and gets the Staging address.
      {"3.0.0_1", true, static_cast<Values>(7), "7", "https://staging", "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.world ? " world" : " china"));
    engine::Application::SetVersion(c.version);
    // Made anew for each row and ahead of the parse, so that it catches the line this row logs.
    engine::LogCapture log;
    EXPECT_EQ(Asset()->ParseVersionJson(kFile, c.world), c.manifestVersion);
    EXPECT_EQ(AppEnvironment::_environment(), c.environment);
    EXPECT_EQ(AppEnvironment::_environmentName(), c.name);
    EXPECT_EQ(AppEnvironment::_dev(), c.environment == Values::Development);
    EXPECT_EQ(AppEnvironment::_assetUrl(), c.assetUrl);
    EXPECT_EQ(AppEnvironment::_world(), c.world);
    EXPECT_EQ(AppEnvironment::_BuildNumber(), "42");
    // The same parse must also reach AppEnvironmentSettings and the crash reporter's options,
    // which have to agree with the accessors above.
    EXPECT_EQ(AppEnvironmentSettings::_assetUrl, c.assetUrl);
    EXPECT_EQ(AppEnvironmentSettings::_environmentName, c.name);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "ENVIRONMENT " + c.name));
    EXPECT_EQ(engine::crashreport::CrashReporter::options().environment, c.name);
  }
}

// Nothing is parsed here, so the checks see the initial static values; state left by another test
// would make them fail.
TEST_F(AppEnvironmentTest, BeforeAnyFileItIsProduction) {
  EXPECT_EQ(AppEnvironment::_environment(), AppEnvironment::_defaultEnvironment);
  EXPECT_EQ(AppEnvironment::_environmentName(), "Production");
  EXPECT_EQ(AppEnvironment::_assetUrl(), "");
  EXPECT_EQ(AppEnvironment::_BuildNumber(), "");
  EXPECT_FALSE(AppEnvironment::_world());
  EXPECT_FALSE(engine::crashreport::CrashReporter::isInitialized());
}

TEST_F(AppEnvironmentTest, MissingKeysTakeTheBuiltInDefaults) {
  engine::Application::SetVersion("9.9.9_9");
  // An empty object is valid input. With no entry for 9.9.9_9 the environment falls back to
  // Production, and the true flag then selects the built-in world address.
  Asset()->ParseVersionJson("{}", true);
  EXPECT_EQ(AppEnvironment::_assetUrl(), AppEnvironment::AppEnvironments::Defaults::gcpWorld);
  // Read directly, without the version lookup: a key that is present replaces its default, while
  // the absent ones keep theirs.
  auto file = AppEnvironment::AppEnvironments::FromJson(R"({"_esrb": "https://esrb"})");
  EXPECT_EQ(file._esrb, "https://esrb");
  EXPECT_EQ(file._termsOfService, AppEnvironment::AppEnvironments::Defaults::termsOfService);
  EXPECT_TRUE(file._appEnvironments.empty());
}

TEST_F(AppEnvironmentTest, AFileThatCannotBeReadChangesNothing) {
  engine::Application::SetVersion("1.2.0_15");
  // A good parse comes first, giving Development and its address as known values that each broken
  // text has to leave alone.
  Asset()->ParseVersionJson(kFile, true);
  // The texts run from no JSON at all, through a wrong root type, to wrong types of fields and
  // entries. The fifth names the running version, so its bad environment belongs to the very entry
  // that would be chosen.
  const char* broken[] = {
      "not json", "[1, 2]", R"({"_gcpWorld": 5})", R"({"_appEnvironments": {}})",
      R"({"_appEnvironments": [{"_versionAndBuildNumber": "1.2.0_15", "_environment": "Production"}]})",
      R"({"_appEnvironments": [7]})",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // The region flag is false here but was true in the good parse, so _world() staying true shows
    // that not even the flag is stored when the text is rejected.
    EXPECT_THROW(Asset()->ParseVersionJson(text, false), std::invalid_argument);
    EXPECT_EQ(AppEnvironment::_environment(), Values::Development);
    EXPECT_EQ(AppEnvironment::_assetUrl(), "https://dev");
    EXPECT_TRUE(AppEnvironment::_world());
  }
}

// The first entry has environment 1 and manifest "5", the second 0 and "6"; the result must be
// Staging with "5". The duplicate is reported as a warning and does not make the parse throw.
TEST_F(AppEnvironmentTest, TwoEntriesForTheVersionTakeTheFirst) {
  engine::Application::SetVersion("1.0.0_1");
  engine::LogCapture log;
  std::string manifest = Asset()->ParseVersionJson(
      R"({"_appEnvironments": [{"_versionAndBuildNumber": "1.0.0_1", "_environment": 1, "_manifestVersion": "5"},
                               {"_versionAndBuildNumber": "1.0.0_1", "_environment": 0, "_manifestVersion": "6"}]})",
      true);
  EXPECT_EQ(manifest, "5");
  EXPECT_EQ(AppEnvironment::_environment(), Values::Staging);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "2 entries for version 1.0.0_1"));
}

TEST_F(AppEnvironmentTest, TheAssetAddressFillsTheContentPlaceholder) {
  engine::Application::SetVersion("1.3.0_20");
  Asset()->ParseVersionJson(kFile, true);
  engine::content::ResourceLocation location;
  location.internalId = "{AssetUrl}/bundles/ui.bundle";
  // The test itself registers nothing with Addressables, so the parse must have made the
  // placeholder resolve. Only {AssetUrl} is replaced; the rest of the path stays as it was.
  EXPECT_EQ(engine::content::Addressables::TransformInternalId(location), "https://world/bundles/ui.bundle");
}

// The file comes from the backend; only the build opens the development tools.
TEST_F(AppEnvironmentTest, DevelopmentToolsFollowTheBuildNotTheFile) {
  struct Case {
    bool editor;
    bool debugBuild;
    int environment;
    bool allowed;
  };
  // In all six rows the expected value equals editor or debugBuild, and environments 0 and 2 give
  // the same answer for the same build.
  const Case cases[] = {
      {false, false, 0, false}, {false, false, 2, false}, {false, true, 0, true},
      {false, true, 2, true},   {true, false, 0, true},   {true, false, 2, true},
  };
  engine::Application::SetVersion("1.0.0_1");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "editor " << c.editor << " debug " << c.debugBuild << " env "
                                    << c.environment);
    engine::Application::SetIsEditor(c.editor);
    engine::Application::SetIsDebugBuild(c.debugBuild);
    Asset()->ParseVersionJson(R"({"_appEnvironments": [{"_versionAndBuildNumber": "1.0.0_1", "_environment": )" +
                                  std::to_string(c.environment) + "}]}",
                              true);
    // This one does follow the file: in the first row _dev() is true while the tools stay closed.
    EXPECT_EQ(AppEnvironment::_dev(), c.environment == 0);
    EXPECT_EQ(AppEnvironment::_developmentToolsAllowed(), c.allowed);
  }
}

}  // namespace
}  // namespace ca::zepho
