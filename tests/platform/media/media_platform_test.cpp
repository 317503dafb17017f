/*
 * Steps video players, audio sources and legacy animations frame by frame and checks their
 * playback state and position after each stretch. A test builds a component on a new object, gives
 * it a clip, starts it and moves the engine on in quarter-second frames. Video has extra latency,
 * as preparing and seeking take a set number of frames before they show, while audio and animation
 * advance from the first frame after Play. Clip lengths are whole multiples of the quarter second,
 * so ends and wraps fall exactly on a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/media/audio_source.h"
#include "platform/media/legacy_animation.h"
#include "platform/media/video_player.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using namespace engine::media;
using kuvo::testing::EngineTest;

namespace {

// A quarter second is exact in binary, so positions compare exactly.
constexpr double kQuarter = 0.25;

class MediaPlatformTest : public EngineTest {
 protected:
  // Each call creates its own object, so several components made in one test do not share one.
  template <typename T>
  T* Make() {
    return GameObject::Create("media")->AddComponent<T>();
  }
};

TEST_F(MediaPlatformTest, VideoPreparesAfterItsLatencyAndPlaysRequestedPlayOnceReady) {
  auto* player = Make<VideoPlayer>();
  player->SetPrepareFrames(3);
  // Two seconds are eight quarter-second frames.
  player->SetClip(std::make_shared<VideoClip>(VideoClip{"intro", 2.0}));
  std::vector<std::string> events;
  player->prepareCompleted.Add([&](VideoPlayer*) { events.push_back("prepared"); });
  player->started.Add([&](VideoPlayer*) { events.push_back("started"); });
  player->loopPointReached.Add([&](VideoPlayer*) { events.push_back("end"); });

  player->Play();  // not prepared yet: prepares first
  Step(2, kQuarter);
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
  // The third frame completes the preparation and starts the requested playback, but does not
  // advance it: the time is still 0.
  Step(1, kQuarter);
  EXPECT_TRUE(player->isPrepared());
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->time(), 0.0);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));

  // Seven frames give 7 x 0.25 = 1.75; the eighth reaches the end, where the player stops by
  // itself and stays at 2.0 without rewinding.
  Step(7, kQuarter);
  EXPECT_EQ(player->time(), 1.75);
  Step(1, kQuarter);
  EXPECT_EQ(player->time(), 2.0);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(events.back(), "end");

  // Played to its end, it starts over; a pause and a resume report a start each time.
  player->Play();
  EXPECT_EQ(player->time(), 0.0);
  Step(1, kQuarter);
  player->Pause();
  Step(2, kQuarter);
  EXPECT_EQ(player->time(), 0.25);
  player->Play();
  // The three starts are the first play, the one after the end and the resume after the pause.
  EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 3);
  player->Stop();
  EXPECT_EQ(player->time(), 0.0);
  // Stop rewinds but keeps the preparation.
  EXPECT_TRUE(player->isPrepared());
}

TEST_F(MediaPlatformTest, VideoSeekLandsLaterAndHoldsPlayback) {
  auto* player = Make<VideoPlayer>();
  player->SetPrepareFrames(1);
  player->SetSeekFrames(2);
  player->SetClip(std::make_shared<VideoClip>(VideoClip{"v", 60.0}));
  player->Play();
  Step(1, kQuarter);  // prepared and started
  Step(4, kQuarter);
  // One frame went to preparing, then four frames of 0.25 played.
  ASSERT_EQ(player->time(), 1.0);
  int landed = 0;
  player->seekCompleted.Add([&](VideoPlayer*) { ++landed; });

  player->SetTime(30);
  // SetTime files a request; the reported time keeps its old value until the seek lands.
  EXPECT_EQ(player->time(), 1.0);
  Step(1, kQuarter);
  EXPECT_EQ(player->time(), 1.0);  // still the old position, and not moving
  Step(1, kQuarter);
  // The landing frame shows exactly the target. Playback moves on again from the frame after.
  EXPECT_EQ(player->time(), 30.0);
  EXPECT_EQ(landed, 1);
  Step(1, kQuarter);
  EXPECT_EQ(player->time(), 30.25);

  player->SetTime(100);  // clamped to the clip
  // The clamped seek takes the same two frames as any other here.
  Step(2, kQuarter);
  EXPECT_EQ(player->time(), 60.0);
}

TEST_F(MediaPlatformTest, VideoLoopsAndStreamsHaveNoLength) {
  auto* looping = Make<VideoPlayer>();
  looping->SetPrepareFrames(1);
  looping->SetLooping(true);
  looping->SetClip(std::make_shared<VideoClip>(VideoClip{"loop", 1.0}));
  int ends = 0;
  looping->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
  looping->Play();
  // One frame prepares and five play 1.25 seconds of a one-second clip. That passes the end once
  // and carries the remaining 0.25 into the next round.
  Step(6, kQuarter);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_EQ(looping->time(), 0.25);

  auto* stream = Make<VideoPlayer>();
  stream->SetPrepareFrames(1);
  stream->SetUrl("https://cdn.example/video.m3u8");
  stream->Play();
  // One frame prepares and forty play 40 x 0.25 = 10 seconds. A length of 0 must not be taken for
  // an end already reached.
  Step(41, kQuarter);
  EXPECT_EQ(stream->source(), VideoSource::Url);
  EXPECT_EQ(stream->length(), 0.0);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_EQ(stream->time(), 10.0);
}

TEST_F(MediaPlatformTest, VideoWithoutSourceReportsAnErrorAndNeverPrepares) {
  // Constructed before Prepare so that the warning is caught.
  LogCapture log;
  auto* player = Make<VideoPlayer>();
  std::string error;
  player->errorReceived.Add([&](VideoPlayer*, const std::string& message) { error = message; });
  player->Prepare();
  Step(5);
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(log.Contains(LogType::Warning, "source is empty"));
}

TEST_F(MediaPlatformTest, AudioShowsItsEndForOneFrameThenStopsAndRewinds) {
  auto* source = Make<AudioSource>();
  source->SetClip(std::make_shared<AudioClip>(AudioClip{"song", 1.0f}));
  source->Play();
  // Audio needs no preparing, so all three frames count and the time is 0.75.
  Step(3, kQuarter);
  source->Pause();
  Step(2, kQuarter);
  EXPECT_EQ(source->time(), 0.75f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // continues where it was
  Step(1, kQuarter);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 1.0f);  // the end frame
  Step(1, kQuarter);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);

  source->SetTime(5.f);
  // Clamped to the clip's length of one second.
  EXPECT_EQ(source->time(), 1.0f);
  source->SetLoop(true);
  source->SetTime(0.5f);
  source->Play();
  // From 0.5, three frames lead to 1.25, which wraps to 0.25.
  Step(3, kQuarter);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.25f);
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(MediaPlatformTest, LegacyAnimationWrapModes) {
  struct Case {
    WrapMode mode;
    int steps;
    bool playing;
    float time;
  };
  // The clip lasts four frames. Once shows 1.0 while still playing on the fourth and is rewound on
  // the fifth, Loop wraps 1.25 to 0.25 on the fifth, and ClampForever stays at 1.0 and keeps
  // playing.
  const Case cases[] = {
      {WrapMode::Once, 4, true, 1.0f},          // the end frame
      {WrapMode::Once, 5, false, 0.0f},         // then stopped and rewound
      {WrapMode::Loop, 5, true, 0.25f},
      {WrapMode::ClampForever, 8, true, 1.0f},
  };
  for (const Case& c : cases) {
    auto* animation = Make<Animation>();
    animation->SetClip(std::make_shared<AnimationClip>(AnimationClip{"wave", 1.0f}));
    AnimationState* state = animation->GetState("wave");
    ASSERT_NE(state, nullptr);
    // The wrap mode belongs to the clip's state, which is found by clip name, and not to the
    // component.
    state->SetWrapMode(c.mode);
    ASSERT_TRUE(animation->Play());
    Step(c.steps, kQuarter);
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(animation->isPlaying(), c.playing);
    EXPECT_EQ(state->time(), c.time);
  }
}

TEST_F(MediaPlatformTest, LegacyAnimationPlayKeepsTheTimeAndStopRewinds) {
  auto* animation = Make<Animation>();
  EXPECT_FALSE(animation->Play());  // no default clip
  animation->SetClip(std::make_shared<AnimationClip>(AnimationClip{"walk", 2.0f}));
  EXPECT_EQ(animation->GetState("run"), nullptr);
  AnimationState* state = (*animation)["walk"];
  // Play starts from the state's time: 0.5 plus two frames of 0.25 gives 1.0, which is half of the
  // two-second clip.
  state->SetTime(0.5f);
  animation->Play();
  Step(2, kQuarter);
  EXPECT_EQ(state->time(), 1.0f);
  EXPECT_EQ(state->normalizedTime(), 0.5f);
  EXPECT_TRUE(animation->IsPlaying("walk"));
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(state->time(), 0.0f);
}

}  // namespace
