/*
 * Checks how a downloaded localization table gets into the engine's Localization, when the import
 * waits, and which terms survive it. The fixture plants the two things the updater looks for, a
 * release record and a CSV file, which share a file name in different folders. UpdateLocalization
 * creates a game object that works over the next frames, so those tests find it by name and step
 * the engine. UpdateFromCSV imports directly, without the object or any frame.
 */
#include "backend/appcms/localization_updater.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "backend/appcms/app_environment.h"
#include "backend/appcms/vobo_cms.h"
#include "backend/cms/release_record.h"
#include "framework/ui/file_helper.h"
#include "platform/engine/application.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho {
namespace {

namespace fs = std::filesystem;
using engine::localization::LanguageSource;
using engine::localization::Localization;

// The table holds the awkward cases: Menu/Quit has an empty French cell, and both Card/Facts cells
// are quoted because they contain a comma and a line break.
const char* kTable =
    "Term,English (en),Français (fr)\n"
    "Menu/Play,Play,Jouer\n"
    "Menu/Quit,Quit,\n"
    "Card/Facts,\"One, two\nthree\",\"Un, deux\ntrois\"\n";

class LocalizationUpdaterTest : public kuvo::testing::EngineTest {
 protected:
  fs::path File() const { return VoboCMS::_persistentPath() / LocalizationUpdater::FILENAME; }
  fs::path Record() const { return VoboCMS::_releasesPath() / LocalizationUpdater::FILENAME; }
  // The record is what marks the file as received; a CSV without it is not imported.
  void PutRecord() { Zorlek::CMS::ReleaseInfoResponseObject("production-kuvo-localization", "1").Write(Record()); }
  void PutFile(const std::string& text) { engine::files::WriteAllBytesAtomic(File(), text); }
  static engine::GameObject* Updater() { return engine::GameObject::Find("LocalizationUpdater"); }
  // Parses an environment file naming `environment` for this app version.
  static void SetEnvironment(int environment) {
    // The version must equal the _versionAndBuildNumber of the entry below, since the environment
    // is looked up by the app's version.
    engine::Application::SetVersion("1.0.0_1");
    engine::ScriptableObject::CreateInstance<AppEnvironment>()->ParseVersionJson(
        R"({"_appEnvironments":[{"_versionAndBuildNumber":"1.0.0_1","_environment":)" + std::to_string(environment) +
            "}]}",
        true);
  }
};

TEST_F(LocalizationUpdaterTest, ImportsTheChannelFileAndGoesAway) {
  struct Case {
    int environment;
    std::string quitInFrench;
  };
  // Menu/Quit has no French text, so the environment decides what is shown: 2 and 1 fall back to
  // the English "Quit", while 0 shows a warning naming the term and the language.
  const Case cases[] = {
      {2, "Quit"},  // the fallback language's text
      {1, "Quit"},
      {0, LanguageSource::MissingWarning("Menu/Quit", "Français")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    // Localization is static state; without the reset a case would still see the terms and
    // language of the one before.
    Localization::ResetForTests();
    SetEnvironment(c.environment);
    PutRecord();
    PutFile(kTable);
    LocalizationUpdater::UpdateLocalization(false);
    // The object exists as soon as the call returns and must be gone within two frames, so its
    // absence later means it finished, not that it never started.
    ASSERT_NE(Updater(), nullptr);
    Step(2);
    EXPECT_EQ(Updater(), nullptr);
    ASSERT_TRUE(Localization::SetCurrentLanguage("Français"));
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Jouer");
    EXPECT_EQ(Localization::GetTranslation("Card/Facts"), "Un, deux\ntrois");
    EXPECT_EQ(Localization::GetTranslation("Menu/Quit"), c.quitInFrench);
  }
}

TEST_F(LocalizationUpdaterTest, ReplacesTheBuiltInTermsOfTheFirstSource) {
  // The reference is used again after the import, which therefore has to refill this source in
  // place rather than add a second one; the final count of 1 checks the same.
  auto& builtIn = Localization::AddSource();
  builtIn.SetTranslation("Old/Term", "English", "old");
  PutRecord();
  PutFile(kTable);
  LocalizationUpdater::UpdateFromCSV(File());
  EXPECT_FALSE(builtIn.HasTerm("Old/Term"));
  EXPECT_TRUE(builtIn.HasTerm("Menu/Play"));
  EXPECT_EQ(Localization::Sources().size(), 1u);
}

TEST_F(LocalizationUpdaterTest, NothingToImport) {
  // No release received: nothing imported, the object is gone after its first frame.
  PutFile(kTable);
  LocalizationUpdater::UpdateLocalization(false);
  Step();
  EXPECT_EQ(Updater(), nullptr);
  EXPECT_FALSE(Localization::HasSources());

  // A release, but no file: no wait.
  fs::remove(File());
  PutRecord();
  LocalizationUpdater::UpdateLocalization(false);
  Step();
  EXPECT_EQ(Updater(), nullptr);
  EXPECT_FALSE(Localization::HasSources());

  // The start-up skips the CMS: nothing at all.
  LocalizationUpdater::UpdateLocalization(true);
  EXPECT_EQ(Updater(), nullptr);
}

TEST_F(LocalizationUpdaterTest, WaitsWhileAnotherPartyHoldsTheFile) {
  PutRecord();
  PutFile(kTable);
  // A flock lock belongs to the open file description, so a second open of the file conflicts with
  // this one even inside the same process.
  int fd = ::open(File().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_TRUE(FileHelper::IsFileLocked(File()));

  LocalizationUpdater::UpdateLocalization(false);
  // Several frames pass to show that the updater keeps waiting instead of giving up or reading the
  // locked file.
  Step(5);
  EXPECT_NE(Updater(), nullptr);
  EXPECT_FALSE(Localization::HasSources());

  ::flock(fd, LOCK_UN);
  ::close(fd);
  EXPECT_FALSE(FileHelper::IsFileLocked(File()));
  Step(2);
  EXPECT_EQ(Updater(), nullptr);
  EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Play");
}

TEST_F(LocalizationUpdaterTest, ABrokenFileIsLoggedAndKeepsTheTerms) {
  auto& source = Localization::AddSource();
  source.SetTranslation("Kept/Term", "English", "kept");
  PutRecord();
  // The quote in the second row is never closed, so the table cannot be parsed, and the existing
  // source must not have been emptied by then.
  PutFile("Term,English\nA,\"never closed\n");
  engine::LogCapture log;
  LocalizationUpdater::UpdateFromCSV(File());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Localization update from"));
  EXPECT_EQ(Localization::GetTranslation("Kept/Term"), "kept");
}

}  // namespace
}  // namespace ca::zepho
