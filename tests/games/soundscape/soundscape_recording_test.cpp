// Recording presses with their spacing, saving them per theme and language, replaying them
// and the controls' states around both.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "tests/games/soundscape/soundscape_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::AudioRecord;
using ca::zepho::GameProgress;

class SoundscapeRecordingTest : public SoundscapeTest {
 protected:
  // Presses button `id` (a user press) after `seconds`.
  void PressAfter(double seconds, int id) {
    StepFor(seconds);
    Sound(id)->OnClick();
  }
  // Frames from now until button `id` starts playing; -1 when it never does.
  int FramesUntilPlays(int id, int maxFrames = 200) {
    int start = AudioManager::PlayCount(Sound(id)->_soundName);
    return StepUntil([&] { return AudioManager::PlayCount(Sound(id)->_soundName) > start; }, maxFrames);
  }
};

TEST_F(SoundscapeRecordingTest, PressesAreRecordedAsDelaysAndSavedUnderTheTranslatedTitle) {
  OpenGame();
  EXPECT_EQ(ControlState(), "10000");  // idle, nothing to play
  StartRecording();
  EXPECT_EQ(ControlState(), "10100");
  PressAfter(0.5, 0);
  PressAfter(1.0, 2);
  PressAfter(0.2, 1);
  auto* recorder = Recorder();
  ASSERT_EQ(recorder->_audioList.size(), 3u);
  const float delays[] = {0.5f, 1.0f, 0.2f};
  const int ids[] = {0, 2, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(recorder->_audioList[i]._time, delays[i], 1e-3) << i;
    EXPECT_EQ(recorder->_audioList[i]._iD, ids[i]) << i;
  }
  recorder->Record();  // stop
  Settle(false);
  EXPECT_FALSE(recorder->_IsRecording());
  EXPECT_TRUE(recorder->_recordSaved);
  EXPECT_EQ(ControlState(), "01000");  // idle, with a recording to play
  auto saved = GameProgress::GetSoundScapeRecord("Jungle Beats");
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[1]._iD, 2);
  EXPECT_EQ(Play()->_AudioList().size(), 3u);
  EXPECT_EQ(game->_tDHelper.get()->_RecordID(), 0);

  // Another language keeps its own recording.
  auto& french = *engine::localization::Localization::Sources().front();
  french.AddLanguage("French", "fr");
  french.SetTranslation(kTitleTerm, "French", "Rythmes de la jungle");
  ASSERT_TRUE(engine::localization::Localization::SetCurrentLanguage("French"));
  UI::CloseInstant(WindowLayers::Middleground);
  Settle(false);
  OpenGame();
  EXPECT_TRUE(Play()->_AudioList().empty());
  EXPECT_EQ(ControlState(), "10000");
}

TEST_F(SoundscapeRecordingTest, ARecordingWithoutPressesOrNeverStoppedKeepsThePreviousOne) {
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{1, 0.25f, 0}});
  OpenGame();
  EXPECT_EQ(ControlState(), "01000");
  StartRecording();
  EXPECT_EQ(ControlState(), "10100");
  Recorder()->Record();
  Settle(false);
  EXPECT_EQ(ControlState(), "01000");
  ASSERT_EQ(Play()->_AudioList().size(), 1u);
  EXPECT_EQ(GameProgress::GetSoundScapeRecord("Jungle Beats").size(), 1u);

  // Recording, pressing, then leaving without stopping saves nothing.
  StartRecording();
  PressAfter(0.2, 0);
  game->BackButton();
  Settle(false);
  auto saved = GameProgress::GetSoundScapeRecord("Jungle Beats");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]._iD, 1);
}

TEST_F(SoundscapeRecordingTest, TheRecordPopupNamesTheThemeOrWarnsOfTheReplacement) {
  OpenGame();
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    Recorder()->_recordSaved = saved;
    Recorder()->Record();
    ASSERT_TRUE(Settle(false));
    auto* popup = UI::GetWindow<RecordWarning>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_logo.get()->sprite(), "JungleLogo");
    EXPECT_EQ(popup->_title.get()->GetParameterValue("Theme"), "Jungle Beats");
    if (saved) {
      EXPECT_EQ(popup->_message.get()->text(), "Your recording will be replaced");
      EXPECT_EQ(popup->_titleText.get()->text(), "Record?");
    } else {
      EXPECT_EQ(popup->_titleText.get()->text(), "");
      EXPECT_EQ(popup->_noRecord.get()->GetParameterValue("Theme"), "Jungle Beats");
    }
    popup->Close();
    ASSERT_TRUE(Settle(false));
    EXPECT_FALSE(Recorder()->_IsRecording());
  }
}

TEST_F(SoundscapeRecordingTest, PlaybackReplaysTheSpacingAndVariationsAndEndsWhenTheSoundsHaveFinished) {
  // Birds "Tweet" (index 1) after 0.5 s, Rain "Pour" after 1.0 s, Roar after 0.2 s.
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{0, 0.5f, 1}, {2, 1.0f, 1}, {1, 0.2f, 0}});
  OpenGame();
  int stopped = 0;
  auto base = Play()->_onPlaylistStopped;
  Play()->_onPlaylistStopped = [&, base] { ++stopped; base(); };
  Play()->TogglePlayList();
  EXPECT_EQ(ControlState(), "00011");
  // Each wait starts the frame after the press before it and ends on a frame boundary.
  int first = FramesUntilPlays(0);
  EXPECT_NEAR(first, 15, 1);
  EXPECT_EQ(Sound(0)->_currentVariation->variationIndex(), 2);  // the second name's first variation
  int second = FramesUntilPlays(2);
  EXPECT_NEAR(second, 30, 1);
  EXPECT_EQ(Sound(2)->_currentVariation->variationIndex(), 1);
  int third = FramesUntilPlays(1);
  EXPECT_NEAR(third, 6, 1);
  EXPECT_EQ(stopped, 0);
  // Birds (3 s from its start), Rain (4 s) and Roar (0.5 s) still play; the end waits for all.
  EXPECT_EQ(Play()->_musiqueButtonOnCount, 3);
  ASSERT_GT(StepUntil([&] { return stopped > 0; }, 200), 0);
  EXPECT_FALSE(Play()->_IsPlaying());
  EXPECT_EQ(game->_tDHelper.get()->_recordCompleted, 1);
  Step(2);
  EXPECT_EQ(ControlState(), "01000");
}

TEST_F(SoundscapeRecordingTest, StoppingPlaybackStopsTheSoundsAndThePressesStillToCome) {
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{0, 0.1f, 0}, {1, 2.0f, 0}});
  OpenGame();
  Play()->TogglePlayList();
  ASSERT_GT(FramesUntilPlays(0), 0);
  Play()->TogglePlayList();
  EXPECT_FALSE(Play()->_IsPlaying());
  EXPECT_TRUE(AudioManager::PlayingSounds().empty());
  EXPECT_EQ(FramesUntilPlays(1, 120), -1);
  Step(2);
  EXPECT_EQ(ControlState(), "01000");
  EXPECT_EQ(game->_tDHelper.get()->_recordStopped, 1);
}

TEST_F(SoundscapeRecordingTest, PlaybackWhoseLastPressPlaysNothingStaysPlaying) {
  // The button's sound group is gone: its presses play nothing, so no finished sound
  // ever ends the playback.
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{1, 0.1f, 0}, {1, 1.0f, 0}});
  OpenGame();
  Sound(1)->_soundGroup = nullptr;
  Sound(1)->_soundName = "Silent";
  Play()->TogglePlayList();
  Step(60);
  AudioManager::StopAllSounds();
  Step(60);
  EXPECT_TRUE(Play()->_IsPlaying());
  EXPECT_TRUE(Controls()->IsPlaying());
}

TEST_F(SoundscapeRecordingTest, ASavedPressOfAButtonTheThemeDoesNotHaveIsSkippedAndLogged) {
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{7, 0.1f, 0}, {-1, 0.1f, 0}, {1, 0.1f, 0}});
  OpenGame();
  engine::LogCapture log;
  Play()->TogglePlayList();
  int frames = FramesUntilPlays(1);
  EXPECT_GT(frames, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no sound button 7"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no sound button -1"));
  ASSERT_GT(StepUntil([&] { return !Play()->_IsPlaying(); }, 100), 0);
}

TEST_F(SoundscapeRecordingTest, SoundsPressedDuringPlaybackAreAwaitedAndLeavingCountsAStop) {
  GameProgress::SaveSoundScapeRecord("Jungle Beats", {{1, 0.1f, 0}, {1, 0.3f, 0}});
  OpenGame();
  Play()->TogglePlayList();
  ASSERT_GT(FramesUntilPlays(1), 0);
  // Pressed before the last entry has played: still playing after it, so awaited too.
  Sound(2)->OnClick();
  ASSERT_GT(FramesUntilPlays(1), 0);
  EXPECT_EQ(Play()->_musiqueButtonOnCount, 2);
  Step(20);  // the roar (0.5 s) is over, the rain is not
  EXPECT_TRUE(Play()->_IsPlaying());
  ASSERT_GT(StepUntil([&] { return !Play()->_IsPlaying(); }, 200), 0);
  EXPECT_EQ(game->_tDHelper.get()->_recordCompleted, 1);

  Step(2);
  Play()->TogglePlayList();
  EXPECT_TRUE(Controls()->IsPlaying());
  game->BackButton();
  EXPECT_EQ(game->_tDHelper.get()->_recordStopped, 1);
  EXPECT_EQ(game->_tDHelper.get()->_recordPlayed, 2);
}

}  // namespace
}  // namespace kuvo::testing
