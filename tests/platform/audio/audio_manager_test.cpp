// The audio manager stand-in: sounds and music as state with durations.
#include "platform/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlist_controller.h"
#include "platform/engine/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine::audio;
using kuvo::testing::kFrame;

class AudioManagerTest : public kuvo::testing::EngineTest {
 protected:
  // Roar has two lengths and sits on the "Sound" bus; Click is created without naming one. The bus
  // test relies on that difference.
  void SetUp() override {
    EngineTest::SetUp();
    AudioManager::CreateSoundGroup("Roar", {0.5f, 1.0f}, "Sound");
    AudioManager::CreateSoundGroup("Click", {0.1f});
    AudioManager::CreatePlaylist("Theme", {{"MenuTheme", 2.f}, {"HomeTheme", 3.f}});
  }
  // The object's name is what InstanceByName looks up later. The audio source is added before the
  // controller.
  PlaylistController* Controller(const std::string& name, bool withSource = true) {
    auto* o = engine::GameObject::Create(name);
    if (withSource) o->AddComponent<AudioSource>();
    return o->AddComponent<PlaylistController>();
  }
};

TEST_F(AudioManagerTest, SoundPlaysForItsVariationsLength) {
  // The arguments after the name are volume, delay and variation; variation 1 is the one that
  // lasts 1.0 s.
  auto v = AudioManager::PlaySound("Roar", 1.f, 0.f, 1);
  ASSERT_NE(v, nullptr);
  int finished = 0;
  v->soundFinished().Add([&] { ++finished; });
  EXPECT_TRUE(AudioManager::IsSoundGroupPlaying("Roar"));
  Step(29);  // 0.967 s
  EXPECT_TRUE(v->isPlaying());
  // 31 frames in all, 1.033 s, just past the end.
  Step(2);
  EXPECT_FALSE(v->isPlaying());
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(AudioManager::IsSoundGroupPlaying("Roar"));
  EXPECT_EQ(AudioManager::PlayCount("Roar"), 1);
}

TEST_F(AudioManagerTest, StoppingEndsEveryInstanceOnce) {
  auto a = AudioManager::PlaySound("Roar");
  auto b = AudioManager::PlaySound("Roar");
  auto c = AudioManager::PlaySound("Click");
  int finished = 0;
  for (auto& v : {a, b, c}) v->soundFinished().Add([&] { ++finished; });
  // Ends both roars, whichever variations were picked, and leaves the click alone.
  AudioManager::StopAllOfSound("Roar");
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(c->isPlaying());
  AudioManager::StopAllSounds();
  // A third of a second, longer than the click's 0.1 s, so a second finish call for a stopped
  // sound would show up in the count.
  Step(10);
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(AudioManager::PlayingSounds().empty());
}

TEST_F(AudioManagerTest, UnknownGroupPlaysNothing) {
  engine::LogCapture log;
  EXPECT_EQ(AudioManager::PlaySound("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Nope"));
}

TEST_F(AudioManagerTest, PausedBusFreezesItsSoundsAndMuteSilences) {
  // Variation 0 is chosen by number because the frame counts below rely on its 0.5 s.
  auto roar = AudioManager::PlaySound("Roar", 1.f, 0.f, 0);
  auto click = AudioManager::PlaySound("Click");
  AudioManager::PauseBus("Sound");
  // One second: the roar would have ended long ago if the pause did not hold its time, while the
  // click, not on that bus, has run out.
  Step(30);
  EXPECT_TRUE(roar->isPlaying());
  EXPECT_FALSE(roar->audible());
  EXPECT_FALSE(click->isPlaying());
  AudioManager::UnpauseBus("Sound");
  AudioManager::SetMixerMuted(true);
  auto muted = AudioManager::PlaySound("Click");
  EXPECT_TRUE(muted->isPlaying());
  EXPECT_FALSE(muted->audible());
  // 16 frames are 0.533 s, enough for the whole roar, which used up no time while paused.
  Step(16);
  EXPECT_FALSE(roar->isPlaying()) << "a muted sound still runs to its end";
}

TEST_F(AudioManagerTest, DelayedSoundStartsLater) {
  auto v = AudioManager::PlaySound("Click", 1.f, 0.5f);
  Step(10);
  EXPECT_FALSE(v->audible());
  // Elapsed time does not include the delay: after 0.333 s of a 0.5 s wait it is still zero.
  EXPECT_FLOAT_EQ(v->elapsed(), 0.f);
  // 18 frames are 0.6 s, past the delay. The click lasts only 0.1 s, so a few more frames would
  // find it already over.
  Step(8);
  EXPECT_TRUE(v->audible());
}

TEST_F(AudioManagerTest, PlaylistPlaysClipAfterClipAndFades) {
  auto* c = Controller("Theme");
  EXPECT_EQ(c->CurrentClipName(), "");
  // Starts at the last clip rather than the first, so the next change has to wrap around.
  c->StartPlaylist("Theme", "HomeTheme");
  EXPECT_EQ(c->CurrentClipName(), "HomeTheme");
  Step(91);  // past 3 s: the playlist loops to its first clip
  EXPECT_EQ(c->CurrentClipName(), "MenuTheme");
  c->FadeToVolume(0.f, 1.f);
  // Half of the one-second fade, so about half the volume; the tolerance allows for a frame either
  // way.
  Step(15);
  EXPECT_NEAR(c->volume(), 0.5f, 0.05f);
  Step(16);
  EXPECT_FLOAT_EQ(c->volume(), 0.f);
  EXPECT_FALSE(c->isFading());
  c->StopPlaylist();
  EXPECT_EQ(c->CurrentClipName(), "");
  // Stopping the playlist does not unregister the controller.
  EXPECT_EQ(PlaylistController::InstanceByName("Theme"), c);
}

TEST_F(AudioManagerTest, OutputResetPausesMusicUntilItsSourcePlaysAgain) {
  auto* c = Controller("Theme");
  c->StartPlaylist("Theme");
  // Resetting to the unchanged configuration still counts as a reset and still interrupts the
  // music.
  AudioSettings::Reset(AudioSettings::GetConfiguration());
  EXPECT_FALSE(c->isPlaying());
  float at = c->clipTime();
  Step(10);
  // The clip's position holds still meanwhile, so the music was paused and is not running on
  // unheard.
  EXPECT_FLOAT_EQ(c->clipTime(), at);
  // Playing the controller's own source is enough to resume; the playlist is not started again.
  c->activeAudioSource()->Play();
  EXPECT_TRUE(c->isPlaying());
  EXPECT_EQ(AudioSettings::resetCount(), 1);
}

}  // namespace
