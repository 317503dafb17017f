// The audio facade: themes, scene music, and the two switches kept in the preferences.
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "core/audio/button_sounds.h"
#include "core/audio/playlist_helper.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/prefs.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace ca::zepho;
using namespace engine::audio;
using engine::PlayerPrefs;

// Gives each test a small set of sounds and playlists and one theme controller. Nothing is stored
// in the preferences, so a test that needs a saved switch writes it before calling SetAudio.
class AudioFacadeTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The numbers are clip lengths in seconds. A group with two of them, such as Scan, has two
    // variations, and ThermoLoop is long enough to still be playing when a test looks at it.
    AudioManager::CreateSoundGroup("General", {0.2f});
    AudioManager::CreateSoundGroup("Scan", {1.f, 1.5f});
    AudioManager::CreateSoundGroup("ThermoLoop", {30.f}, "Sound");
    AudioManager::CreatePlaylist("Theme", {{"MenuTheme", 60.f}, {"HomeTheme", 90.f}});
    AudioManager::CreatePlaylist("Paddock", {{"Forest", 40.f}});
    AudioManager::CreatePlaylist("PaddockLocked", {{"Gloom", 40.f}});
    AudioManager::CreatePlaylist("Ambience", {{"Birds", 20.f}});
    // Tests that step through a fade count on this one second.
    AudioManager::SetCrossFadeTime(1.f);
    auto* o = engine::GameObject::Create("Theme");
    o->AddComponent<AudioSource>();
    _theme = o->AddComponent<PlaylistController>();
  }
  // Builds scene music with an open and a locked playlist, plus an added one with a controller of
  // its own. Play(true) picks Paddock and Play(false) picks PaddockLocked. Nothing sounds until a
  // test calls Play, so fields can still be changed after this returns.
  PlaylistHelper* SceneMusic() {
    auto* helper = engine::GameObject::Create("PaddockMusic")->AddComponent<PlaylistHelper>();
    helper->_playlist = "Paddock";
    helper->_playlistLock = "PaddockLocked";
    helper->_addPlaylist = true;
    helper->_addedPlaylist = "Ambience";
    return helper;
  }
  PlaylistController* _theme = nullptr;
};

// With no stored value both switches count as on, yet SetAudio neither starts music nor writes the
// default back for the sounds.
TEST_F(AudioFacadeTest, FirstStartUpKeepsBothSwitchesOnAndStartsNothing) {
  Audio::SetAudio();
  EXPECT_TRUE(Audio::_soundsEnabled);
  EXPECT_TRUE(Audio::_playlistEnabled);
  EXPECT_FALSE(_theme->isPlaying());
  EXPECT_FALSE(PlayerPrefs::HasKey(Audio::SOUNDS_ENABLED));
}

TEST_F(AudioFacadeTest, StoredOnSwitchPlaysTheHomeTheme) {
  // A stored 1 is not the same as a missing key: here SetAudio also starts the home theme.
  PlayerPrefs::SetInt(Audio::PLAYLIST_ENABLED, 1);
  Audio::SetAudio();
  EXPECT_EQ(_theme->CurrentClipName(), "HomeTheme");
}

TEST_F(AudioFacadeTest, MusicOffAtStartUpKeepsLaterThemesSilent) {
  PlayerPrefs::SetInt(Audio::PLAYLIST_ENABLED, 0);
  // Music is running before SetAudio, to show that a stored 0 stops it and doesn't just prevent a
  // later start.
  _theme->StartPlaylist("Theme", "MenuTheme");
  Audio::SetAudio();
  EXPECT_FALSE(Audio::_playlistEnabled);
  EXPECT_FALSE(_theme->isPlaying());
  EXPECT_EQ(PlayerPrefs::GetInt(Audio::PLAYLIST_ENABLED, -1), 0);
  Audio::PlayTheme("Theme", "HomeTheme", false, {});
  EXPECT_FALSE(_theme->isPlaying());
  // The request stays silent but its name is still remembered as the current theme.
  EXPECT_EQ(Audio::_currentThemeSound(), "HomeTheme");
}

TEST_F(AudioFacadeTest, SoundsOffMutesEffectsAndIsStored) {
  // Started before the switch is read, so the test can see that SetAudio stops running effects.
  auto loop = AudioManager::PlaySound("ThermoLoop");
  PlayerPrefs::SetInt(Audio::SOUNDS_ENABLED, 0);
  Audio::SetAudio();
  EXPECT_FALSE(Audio::_soundsEnabled);
  EXPECT_FALSE(loop->isPlaying()) << "playing effects stop";
  EXPECT_EQ(PlayerPrefs::GetInt(Audio::SOUNDS_ENABLED, -1), 0);
  // While sounds are off an effect still starts and is listed, but muted. The stopped loop has
  // left the list, so this is its one entry.
  Audio::PlayGeneralBtn();
  auto playing = AudioManager::PlayingSounds();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_FALSE(playing[0]->audible()) << "effects started while off are not heard";

  Audio::ToggleMixer(true);  // on again, without saving
  EXPECT_TRUE(Audio::_soundsEnabled);
  // The switch is on for this run while the stored 0 stays, because ToggleMixer does not save.
  EXPECT_EQ(PlayerPrefs::GetInt(Audio::SOUNDS_ENABLED, -1), 0);
  Audio::PlayGeneralBtn();
  // The newest sound is last in the list; the one started while muted may still be before it.
  EXPECT_TRUE(AudioManager::PlayingSounds().back()->audible());
}

TEST_F(AudioFacadeTest, ThemeAlreadyPlayingChangesNothing) {
  Audio::PlayTheme("Theme", "HomeTheme", false, {});
  int ended = 0;
  Audio::PlayTheme("Theme", "HomeTheme", false, [&] { ++ended; });
  // The repeated request is dropped together with its end action, so stopping later has nothing to
  // run.
  EXPECT_FALSE(Audio::HasCallback());
  Audio::StopPlaylist();
  EXPECT_EQ(ended, 0);
}

TEST_F(AudioFacadeTest, SavedThemeEndsThePreviousSceneMusic) {
  int ended = 0;
  // Paddock has a single clip, so an empty clip name leads to Forest.
  Audio::PlayTheme("Paddock", "", false, [&] { ++ended; });
  EXPECT_EQ(_theme->CurrentClipName(), "Forest");
  Audio::PlayTheme("Paddock", "", true, {});  // a switch without saving keeps the end action
  EXPECT_EQ(ended, 0);
  // Starting the menu theme runs the waiting end action of the scene music before it is forgotten.
  Audio::PlayMenuTheme();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(_theme->CurrentClipName(), "MenuTheme");
  EXPECT_EQ(Audio::_currentThemeSound(), "MenuTheme");
  Audio::StopPlaylist();
  // Still 1: the action was cleared when it ran, so stopping doesn't run it twice.
  EXPECT_EQ(ended, 1);
}

TEST_F(AudioFacadeTest, SceneMusicFadesOutAndRemovesItselfWhenTheNextThemeStarts) {
  auto* helper = SceneMusic();
  helper->Play(true);
  auto* extra = helper->_playlistController.get();
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->CurrentClipName(), "Birds");
  EXPECT_EQ(_theme->CurrentClipName(), "Forest");
  // The helper leaves its scene, so that unloading the scene can't cut the music off before it has
  // faded.
  EXPECT_EQ(helper->gameObject()->scene(), engine::SceneManager::PersistentScene());

  // A Ref compares equal to null once its object is destroyed, where the plain helper pointer
  // would dangle.
  engine::Ref<engine::GameObject> object(helper->gameObject());
  Audio::PlayMenuTheme();
  // Half of the one-second fade: 15 steps bring the volume to about 0.5.
  Step(15);
  EXPECT_TRUE(extra->isFading());
  EXPECT_NEAR(extra->volume(), 0.5f, 0.05f);
  // 32 steps in all are just past the second, so the object has removed itself; helper and extra
  // must not be used from here on.
  Step(17);
  EXPECT_EQ(object, nullptr) << "removed after the cross-fade time";
  EXPECT_EQ(_theme->CurrentClipName(), "MenuTheme");
}

TEST_F(AudioFacadeTest, SceneMusicSwitchesVariantsWithoutLosingItsEnd) {
  auto* helper = SceneMusic();
  helper->_addPlaylist = false;
  helper->Play(false);
  EXPECT_EQ(_theme->CurrentClipName(), "Gloom");
  // Going from the locked to the open variant must not count as the end of the scene music, so its
  // end action is still waiting afterwards.
  helper->Replay(true);
  EXPECT_EQ(_theme->CurrentClipName(), "Forest");
  EXPECT_TRUE(Audio::HasCallback());
}

TEST_F(AudioFacadeTest, MusicBackOnPlaysTheMenuThemeButRemembersTheHomeTheme) {
  Audio::PlayTheme("Theme", "HomeTheme", false, {});
  Audio::TogglePlaylist();
  EXPECT_FALSE(_theme->isPlaying());
  EXPECT_EQ(PlayerPrefs::GetInt(Audio::PLAYLIST_ENABLED, -1), 0);
  // Switching music back on plays MenuTheme without touching the remembered HomeTheme, which
  // ReplayPlaylist then goes back to.
  Audio::TogglePlaylist();
  EXPECT_EQ(_theme->CurrentClipName(), "MenuTheme");
  EXPECT_EQ(Audio::_currentThemeSound(), "HomeTheme");
  Audio::ReplayPlaylist();
  EXPECT_EQ(_theme->CurrentClipName(), "HomeTheme");
}

TEST_F(AudioFacadeTest, SoundCallbackRunsWhenTheVariationEnds) {
  bool done = false;
  Audio::PlaySound("Scan", [&] { done = true; });
  EXPECT_TRUE(Audio::IsSoundPlaying("Scan"));
  // 50 steps last longer than 1.5 seconds, the longer variation of Scan, so the callback is due
  // whichever one was picked.
  Step(50);
  EXPECT_TRUE(done);
  Audio::PlaySound("Scan");
  Audio::StopSound("Scan");
  EXPECT_FALSE(Audio::IsSoundPlaying("Scan"));
}

TEST_F(AudioFacadeTest, FadesAndBus) {
  auto* other = SceneMusic();
  other->Play(true);
  // Fades the scene's added controller and leaves the main theme at its volume, while FadePlaylist
  // below acts on the main theme.
  Audio::HeaderHUD();
  EXPECT_TRUE(other->_playlistController->isFading());
  EXPECT_FALSE(_theme->isFading());
  Audio::FadePlaylist(0.2f);
  EXPECT_TRUE(_theme->isFading());
  EXPECT_FLOAT_EQ(_theme->fadeTarget(), 0.2f);
  Audio::ToggleBus("Sound", true);
  EXPECT_TRUE(AudioManager::IsBusPaused("Sound"));
  Audio::ToggleBus("Sound", false);
  EXPECT_FALSE(AudioManager::IsBusPaused("Sound"));
}

TEST_F(AudioFacadeTest, MusicResumesAfterTheOutputDeviceChanges) {
  auto* helper = SceneMusic();
  helper->Play(true);
  Step();  // AudioReset starts
  auto* extra = helper->_playlistController.get();
  ASSERT_TRUE(extra->isPlaying());
  // The change of device silences both controllers; a component on the scene music then starts its
  // own again within this call.
  AudioSettings::SimulateConfigurationChange(true, "headset");
  EXPECT_EQ(AudioSettings::resetCount(), 1);
  EXPECT_TRUE(extra->isPlaying());
  EXPECT_FALSE(_theme->isPlaying()) << "only the scene's own controller is restarted";
}

TEST_F(AudioFacadeTest, DetachingAControllerMovesItToTheRoot) {
  auto* parent = engine::GameObject::Create("Model");
  auto* child = engine::GameObject::Create("Controller", parent->transform());
  child->AddComponent<ControllerParentNull>()->Init();
  EXPECT_EQ(child->transform()->parent(), nullptr);
}

TEST_F(AudioFacadeTest, CustomButtonsPlayOnlyTheirOwnSound) {
  AudioManager::CreateSoundGroup("Wishlist", {0.3f});
  auto* panel = engine::GameObject::Create("Panel");
  auto* plain = engine::GameObject::Create("Plain", panel->transform())->AddComponent<engine::ui::Button>();
  auto* custom = engine::GameObject::Create("Heart", panel->transform())->AddComponent<engine::ui::Button>();
  auto* closed = engine::GameObject::Create("Closed", panel->transform());
  auto* closedBtn = closed->AddComponent<engine::ui::Button>();
  // Inactive when the components start, so the panel's normal search for buttons is not what gives
  // it a sound; the _closedBtn list is.
  closed->SetActive(false);
  auto* sounds = panel->AddComponent<CustomBtnSound>();
  sounds->_customSoundName = "Wishlist";
  sounds->_customAudionBtn = {engine::Ref<engine::ui::Button>(custom)};
  sounds->_closedBtn = {engine::Ref<engine::ui::Button>(closedBtn)};
  auto* own = engine::GameObject::Create("Own")->AddComponent<engine::ui::Button>();
  own->gameObject()->AddComponent<GnrlBtnAudio>();
  // The click sounds are attached when the components start, so a press before this step would be
  // silent.
  Step();  // the components start

  custom->Press();
  EXPECT_EQ(AudioManager::PlayCount("Wishlist"), 1);
  EXPECT_EQ(AudioManager::PlayCount("General"), 0);
  plain->Press();
  own->Press();
  // One click comes from the panel's component for the plain button, the other from the component
  // on Own itself.
  EXPECT_EQ(AudioManager::PlayCount("General"), 2);
  closed->SetActive(true);
  closedBtn->Press();
  EXPECT_EQ(AudioManager::PlayCount("General"), 3) << "an inactive button listed as closed gets the click too";
  EXPECT_EQ(CustomBtnSound::_CustomSoundName(), (std::vector<std::string>{"Option", "Wishlist", "ScreenShot"}));
}

TEST_F(AudioFacadeTest, SelectedButtonsOnlyAndThePulse) {
  AudioManager::CreateSoundGroup("Brain", {0.5f});
  auto* panel = engine::GameObject::Create("Panel");
  auto* listed = engine::GameObject::Create("Listed", panel->transform())->AddComponent<engine::ui::Button>();
  auto* other = engine::GameObject::Create("Other", panel->transform())->AddComponent<engine::ui::Button>();
  // The reverse of CustomBtnSound: buttons that are not listed stay silent, and listed ones get
  // the General click.
  panel->AddComponent<SelectedBtnSound>()->_customAudionBtn = {engine::Ref<engine::ui::Button>(listed)};
  Step();
  other->Press();
  EXPECT_EQ(AudioManager::PlayCount("General"), 0);
  listed->Press();
  EXPECT_EQ(AudioManager::PlayCount("General"), 1);
  // Called directly, so no step is needed for the component to start.
  panel->AddComponent<PlayPulse>()->PlainBrainPulse();
  EXPECT_EQ(AudioManager::PlayCount("Brain"), 1);
}

}  // namespace
