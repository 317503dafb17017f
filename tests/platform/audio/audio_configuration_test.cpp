// The authored audio configuration, and the sample one the app ships.
#include "platform/audio/audio_configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio_manager.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/files.h"
#include "platform/engine/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::audio;

// A non-empty KUVO_SOURCE_DIR wins. Otherwise the path climbs four levels from this source file:
// audio, platform, tests, then the root that holds data. Moving this file to another depth means
// changing the number of parent_path calls.
std::filesystem::path Source() {
  if (const char* env = std::getenv("KUVO_SOURCE_DIR"); env && *env) return env;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

class AudioConfigurationTest : public kuvo::testing::EngineTest {};

TEST_F(AudioConfigurationTest, SampleHoldsEveryGroupTheAppNames) {
  auto doc = nlohmann::json::parse(engine::files::ReadAllText(Source() / "data/audio/audio_config.json"));
  AudioConfigurationFile::Apply(doc);
  for (auto name :
       {"General",     "Brain",      "Option",     "Wishlist",    "ScreenShot",    "Scan",          "Appears",
        "DinoAppears", "Roar",       "Grunts",     "Feed",        "Clean",         "Desinfect",     "Shard",
        "DropShard",   "CollectEgg", "GoodAnswer", "WrongAnswer", "MeterIncrease", "MeterDecrease", "EnterThermo",
        "ExitThermo",  "ThermoLoop", "FlareLoop",  "DoorOpen",    "CageHit",       "CageRattle"}) {
    EXPECT_TRUE(AudioManager::HasSoundGroup(name)) << name;
  }
  // An assertion that ends the test, because the next lines dereference the playlist.
  ASSERT_NE(AudioManager::FindPlaylist("Theme"), nullptr);
  EXPECT_GE(AudioManager::FindPlaylist("Theme")->IndexOf("HomeTheme"), 0);
  EXPECT_GE(AudioManager::FindPlaylist("Theme")->IndexOf("MenuTheme"), 0);
  // Apply creates groups and playlists; the controllers need this second call on the same
  // document.
  auto controllers = AudioConfigurationFile::CreatePlaylistControllers(doc);
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_EQ(PlaylistController::InstanceByName("Theme"), controllers[0]);
  EXPECT_FALSE(controllers[0]->isPlaying());
  // The controller's object belongs to the persistent scene, not to whichever scene is active.
  EXPECT_EQ(controllers[0]->gameObject()->scene(), engine::SceneManager::PersistentScene());
}

// Each text is well-formed JSON, so parsing succeeds and the exception comes from Apply. The first
// is the telling case: group "A" is valid and the nameless group after it is not, yet "A" must not
// exist either. The others have no variations, a negative length, a clip without a length, and an
// array at the top.
TEST_F(AudioConfigurationTest, MalformedDocumentCreatesNothing) {
  for (const char* text : {R"({"soundGroups": [{"name": "A", "variations": [1]}, {"variations": [1]}]})",
                           R"({"soundGroups": [{"name": "A", "variations": []}]})",
                           R"({"soundGroups": [{"name": "A", "variations": [-1]}]})",
                           R"({"playlists": [{"name": "P", "clips": [{"name": "c"}]}]})", R"([1])"}) {
    EXPECT_THROW(AudioConfigurationFile::Apply(nlohmann::json::parse(text)), std::invalid_argument) << text;
    EXPECT_FALSE(AudioManager::HasSoundGroup("A")) << text;
  }
}

}  // namespace
