// The soundscape game window: forcing sounds and music on for the visit, the sound buttons'
// variations, presses and colours, and the music switch.
#include <gtest/gtest.h>

#include "core/analytics/analytics.h"
#include "platform/engine/prefs.h"
#include "tests/games/soundscape/soundscape_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Analytics;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
// OpenGame, Sound, Settle, Step and the theme controller all come from SoundscapeTest.
class SoundscapeWindowTest : public SoundscapeTest {};

TEST_F(SoundscapeWindowTest, OpeningAThemeShowsItsTitleLogoAndButtons) {
  OpenGame();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->_titleName(), "Jungle Beats");
  EXPECT_EQ(game->_ThemeLogo(), "JungleLogo");
  EXPECT_EQ(Analytics::_gameStr, "jungle");
  const char* sounds[] = {"Birds", "Roar", "Rain"};
  const char* icons[] = {"IconBirds", "IconRoar", "IconRain"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Sound(i)->_soundName, sounds[i]);
    EXPECT_EQ(Sound(i)->_id, i);
    EXPECT_EQ(Sound(i)->_icon.get()->sprite(), icons[i]);
    // Blue is the resting colour; a playing button is red, as the press test below checks.
    EXPECT_EQ(Sound(i)->_buttonImage.get()->color(), engine::Color::blue());
  }
  // Opening the window is enough to start its playlist; no button or switch has been touched yet.
  EXPECT_EQ(theme->playlistName(), MMWindow::RUVUDEDOZ_THEME);
  EXPECT_TRUE(theme->isPlaying());
}

// The name is whatever follows the last slash, lower-cased. Without a slash the whole term counts,
// a trailing slash leaves an empty name, and spaces are kept: "Volcano/Lava Flow" gives "lava
// flow".
TEST_F(SoundscapeWindowTest, TheAnalyticsNameIsTheLastPartOfTheTitleTermLowerCased) {
  struct Case { const char* term; const char* name; } cases[] = {
      {"Games/SoundScape/Jungle", "jungle"}, {"OCEAN", "ocean"}, {"a/b/", ""}, {"Volcano/Lava Flow", "lava flow"}};
  for (const auto& c : cases) EXPECT_EQ(MMWindow::AnalyticsName(c.term), c.name) << c.term;
}

TEST_F(SoundscapeWindowTest, SwitchedOffSettingsAreForcedOnForTheVisitOnlyAndNeverStored) {
  // The visit ends by the window's back or by the quit popup's confirmation.
  struct Case { bool soundsOff, musicOff, viaQuit; } cases[] = {
      {true, false, false}, {false, true, false}, {true, true, false}, {false, false, false},
      {true, false, true},  {false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sounds off " << c.soundsOff << ", music off " << c.musicOff
                                      << (c.viaQuit ? ", by the quit popup" : ", by back"));
    // Both keys are removed first, so the HasKey checks after the visit can only find a value that
    // the visit itself stored.
    engine::PlayerPrefs::DeleteKey(Audio::SOUNDS_ENABLED);
    engine::PlayerPrefs::DeleteKey(Audio::PLAYLIST_ENABLED);
    Audio::_soundsEnabled = !c.soundsOff;
    // The mixer's mute has to agree with the sounds flag before the visit, because both are
    // compared with soundsOff again afterwards.
    AudioManager::SetMixerMuted(c.soundsOff);
    Audio::_playlistEnabled = !c.musicOff;
    OpenGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(Audio::_soundsEnabled);
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_EQ(theme->playlistName(), MMWindow::RUVUDEDOZ_THEME);
    Sound(1)->OnClick();
    EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Roar"));

    if (c.viaQuit) {
      // The quit popup opens over the running game, so this path leaves from the popup while the
      // game window is still there.
      UI::Open(WindowReference(kQuitKey));
      ASSERT_TRUE(Settle(false));
      auto* quit = UI::GetWindow<ca::zepho::SSQuit>();
      ASSERT_NE(quit, nullptr);
      quit->BackButton();
    } else {
      game->BackButton();
    }
    ASSERT_TRUE(Settle(false));
    EXPECT_EQ(Audio::_soundsEnabled, !c.soundsOff);
    EXPECT_EQ(AudioManager::mixerMuted(), c.soundsOff);
    // With music off the forced playlist has to stop again; with music on the menu clip has to
    // take over from the theme.
    if (c.musicOff) EXPECT_FALSE(theme->isPlaying());
    else EXPECT_EQ(theme->CurrentClipName(), "MenuTheme");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Audio::SOUNDS_ENABLED));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Audio::PLAYLIST_ENABLED));
    // Leaving a theme shows the theme choices; quitting the instructions' first page.
    auto* instructions = UI::GetWindow<SoundScapeInstruction>();
    ASSERT_NE(instructions, nullptr);
    // Page 2 holds the theme choices and page 0 is the first page, so the index tells which way
    // the visit ended.
    EXPECT_EQ(instructions->index(), c.viaQuit ? 0 : 2);
    EXPECT_EQ(UI::GetWindow(WindowLayers::Loading), nullptr);
    UI::CloseInstant(WindowLayers::Middleground);
    ASSERT_TRUE(Settle(false));
    // Drops the flags this case set, so the next case does not start from them.
    Audio::ResetForTests();
  }
}

// The map numbers distinct names, not the group's variations. For Birds, index 1 is "Tweet"
// although its first variation is number 2 in the group. A lookup that finds nothing gives an
// empty name or -1.
TEST_F(SoundscapeWindowTest, VariationsWithTheSameNameShareOneIndex) {
  OpenGame();
  SSButton* birds = Sound(0);
  EXPECT_EQ(birds->_allVariation, (std::map<std::string, int>{{"Chirp", 0}, {"Tweet", 1}}));
  EXPECT_EQ(birds->GetVariationName(1), "Tweet");
  EXPECT_EQ(birds->GetVariationIndex("Chirp"), 0);
  EXPECT_EQ(birds->GetVariationName(7), "");
  EXPECT_EQ(birds->GetVariationIndex("Nope"), -1);
}

TEST_F(SoundscapeWindowTest, AUserPressIsReportedAndAPressOfAPlayingButtonRestartsIt) {
  OpenGame();
  std::vector<std::tuple<int, int, std::string>> presses;
  SSButton* rain = Sound(2);
  // Replaces the callback that reports user presses, so the list receives exactly what the button
  // would report.
  rain->_record = [&](int id, int variation, const std::string& name) { presses.emplace_back(id, variation, name); };
  // Fixes the random choice of variation, which makes the run repeatable.
  AudioManager::SetRandomSeed(3);
  rain->OnClick();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_TRUE(rain->_IsPlaying());
  EXPECT_EQ(rain->_buttonImage.get()->color(), engine::Color::red());
  // Keeps hold of the first playing sound, because the second press puts another one in
  // _currentVariation.
  auto first = rain->_currentVariation;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::get<1>(presses[0]), first->variationIndex());

  rain->OnClick();
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_FALSE(first->isPlaying());
  EXPECT_NE(rain->_currentVariation, first);
  // A restart stops the old sound before the new one counts, so there is one sound and not two
  // overlapping ones.
  EXPECT_EQ(AudioManager::PlayingSounds().size(), 1u);
  EXPECT_EQ(presses[1], std::make_tuple(2, rain->_currentVariation->variationIndex(), std::string("Rain")));

  // A recorded press plays the named variation and is not reported.
  rain->PlayPlaylist(1);
  EXPECT_EQ(presses.size(), 2u);
  EXPECT_EQ(rain->_currentVariation->variationIndex(), 1);
}

TEST_F(SoundscapeWindowTest, TheColourReturnsAFractionAFrameOnceTheSoundHasFinished) {
  OpenGame();
  SSButton* roar = Sound(1);
  std::vector<int> closed;
  roar->_onMusiqueButtonClosed.Add([&](int id) { closed.push_back(id); });
  roar->OnClick();
  // At 30 frames a second 0.5 s is 15 frames; the sixteenth makes sure the end has been noticed.
  Step(16);  // the roar lasts 0.5 s
  ASSERT_FALSE(roar->_IsPlaying());
  EXPECT_EQ(closed, std::vector<int>{1});
  EXPECT_TRUE(roar->_isFading);
  // The finished sound is let go as soon as it ends, while the colour is still on its way back.
  EXPECT_EQ(roar->_currentVariation, nullptr);
  engine::Color before = roar->_buttonImage.get()->color();
  Step();
  engine::Color after = roar->_buttonImage.get()->color();
  // A thirtieth of the way from red to blue per frame.
  EXPECT_NEAR(after.r, before.r - before.r / 30.f, 1e-4);
  // Each frame covers a thirtieth of the distance that is left, so the steps shrink: blue goes
  // from 0 to 0.033, then to 0.066.
  EXPECT_NEAR(after.b, before.b + (1.f - before.b) / 30.f, 1e-4);
  // The fade only approaches blue. The rest shrinks by 29/30 a frame and falls below 0.001 after
  // about 204 frames, so 600 leave ample room.
  Step(600);
  EXPECT_NEAR(roar->_buttonImage.get()->color().b, 1.f, 1e-3);

  // Stopping puts the colour back at once.
  roar->OnClick();
  // Stopped while still playing, so the colour has to jump to blue without passing through the
  // fade.
  roar->StopAudio();
  EXPECT_FALSE(roar->_IsPlaying());
  EXPECT_EQ(roar->_buttonImage.get()->color(), engine::Color::blue());
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Roar"));
}

TEST_F(SoundscapeWindowTest, TheMusicSwitchMutesUntilSwitchedBackOrTheWindowIsGone) {
  OpenGame();
  auto* toggle = game->GetComponentInChildren<SSToggleTheme>(true);
  ASSERT_NE(toggle, nullptr);
  toggle->OnClick();
  Settle(false);
  EXPECT_FALSE(toggle->_isPlaying);
  // The switch silences the music through the controller's volume, which is the value to restore
  // later.
  EXPECT_EQ(theme->volume(), 0.f);
  EXPECT_TRUE(toggle->_redButton.get()->gameObject()->activeSelf());
  toggle->OnClick();
  Settle(false);
  EXPECT_EQ(theme->volume(), 1.f);
  EXPECT_FALSE(toggle->_redButton.get()->gameObject()->activeSelf());
  EXPECT_TRUE(toggle->_greenButton.get()->gameObject()->activeSelf());
  // Switched off once more and then closed without switching back: closing the window must itself
  // restore the volume, or the music would stay silent elsewhere.
  toggle->OnClick();
  UI::CloseInstant(WindowLayers::Middleground);
  Settle(false);
  EXPECT_EQ(theme->volume(), 1.f);
}

}  // namespace
}  // namespace kuvo::testing
