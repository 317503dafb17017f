/*
 * Drives a media controller and its handlers through play, pause, seek and end, with one rig per
 * scenario. A test hands a list of clips to SetMediaClips, advances the engine in quarter-second
 * frames, then compares the controller's answers with those of the underlying players. Events are
 * gathered by lambdas added to the controller, so both their number and their order can be
 * checked. Video needs two frames to prepare and two to land a seek, and many step counts below
 * include them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/media/media_controller.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "tests/framework/media/media_rig.h"

using namespace ca::zepho::media;
using kuvo::testing::AnimationOf;
using kuvo::testing::AudioOf;
using kuvo::testing::EngineTest;
using kuvo::testing::kQuarter;
using kuvo::testing::MediaRig;
using kuvo::testing::VideoOf;

namespace {

class MediaControllerTest : public EngineTest {
 protected:
  // Sets the whole touch state to one finger or none. It stays that way over later frames until
  // the next call.
  static void Touch(bool down) {
    engine::Input::SetTouches(down ? std::vector<engine::Touch>{engine::Touch{}} : std::vector<engine::Touch>{});
  }
};

TEST_F(MediaControllerTest, ThePrimaryIsTheVideoElseTheAnimationElseTheAudio) {
  enum Kind { Video, Audio, Anim };
  struct Case {
    std::vector<Kind> order;
    Kind primary;
  };
  // The order in the list does not decide: {Anim, Video} gives the video, although the animation
  // comes first.
  const Case cases[] = {
      {{Audio, Video}, Video}, {{Audio, Anim}, Anim}, {{Anim, Audio}, Anim},
      {{Audio}, Audio},        {{Anim, Video}, Video}, {{Video, Anim, Audio}, Video},
  };
  for (const Case& c : cases) {
    MediaRig rig = MediaRig::Make();
    std::vector<MediaClip> clips;
    for (Kind k : c.order) {
      if (k == Video) clips.emplace_back(VideoOf("v", 10));
      if (k == Audio) clips.emplace_back(AudioOf("a", 20));
      if (k == Anim) clips.emplace_back(AnimationOf("n", 30));
    }
    rig.controller->SetMediaClips(false, clips);
    // The handlers are of different classes, so each branch is cast to the shared interface to
    // give the conditional one type.
    IMediaPlayer* expected = c.primary == Video ? static_cast<IMediaPlayer*>(rig.video)
                             : c.primary == Audio ? static_cast<IMediaPlayer*>(rig.audio)
                                                  : static_cast<IMediaPlayer*>(rig.animation);
    EXPECT_EQ(rig.controller->primary(), expected) << "case with " << c.order.size() << " parts";
    // Removes this rig before the next pass, so two controllers never run side by side.
    engine::Object::DestroyImmediate(rig.root);
  }
}

TEST_F(MediaControllerTest, EmptyPartsAndMissingHandlersAreSkipped) {
  engine::LogCapture log;
  MediaRig rig = MediaRig::Make({.video = false, .audio = true, .animation = true, .captions = true});
  // An empty part, an empty text and a null clip come first, and the usable ones must still be
  // reached. The video has no handler in this rig, so it costs a warning and the sound becomes the
  // primary.
  rig.controller->SetMediaClips(false, {std::monostate{}, std::string(), std::shared_ptr<const engine::media::AudioClip>(),
                                        VideoOf("v", 10), AudioOf("a", 20)});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "VideoHandler"));
  EXPECT_EQ(rig.controller->primary(), rig.audio);
  EXPECT_EQ(rig.controller->Duration(), 20.f);
  Step(1);
  EXPECT_TRUE(rig.captioner->captionTimes().empty());
  EXPECT_EQ(rig.controller->Captions(), "");
  // Without a primary there is no time and no length; the ratio stays a number.
  MediaRig bare = MediaRig::Make({.video = false, .audio = false, .animation = false, .captions = false});
  EXPECT_EQ(bare.controller->Duration(), 0.f);
  EXPECT_EQ(bare.controller->GetCurrentTimeRatio(), 0.f);
}

TEST_F(MediaControllerTest, TimeTexts) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Only minutes and seconds are shown, and whole hours drop out: 3725 s is 1 h 2 min 5 s and
  // gives "02:05". 59.9996 s reads as a full minute, so the value is rounded and not just cut. NaN
  // must give zeros, not a conversion of an undefined number.
  const Case cases[] = {{0.f, "00:00"},    {75.4f, "01:15"},  {200.f, "03:20"},  {59.9996f, "01:00"},
                        {3599.f, "59:59"}, {3600.f, "00:00"}, {3725.f, "02:05"}, {NAN, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(MediaController::GetTimeStringFromSecond(c.seconds), c.text) << c.seconds;

  MediaRig rig = MediaRig::Make();
  rig.controller->SetMediaClips(false, {AudioOf("a", 200.f)});
  rig.source->SetTime(75.4f);
  EXPECT_EQ(rig.controller->GetFormatedTime(), "01:15 / 03:20");
  // With a ratio, the text describes that point, 0.5 * 200 = 100 s, and does not move the sound.
  // The ratio read next still comes from 75.4 s.
  EXPECT_EQ(rig.controller->GetFormatedTime(0.5f), "01:40 / 03:20");
  EXPECT_FLOAT_EQ(rig.controller->GetCurrentTimeRatio(), 75.4f / 200.f);
}

TEST_F(MediaControllerTest, TheBarHidesAfterMoreThanTheDelayOfUntouchedPlay) {
  MediaRig rig = MediaRig::Make();
  // Holds each event's argument in order: true when the bar hides, false when it shows.
  std::vector<bool> hides;
  rig.controller->HideUI.Add([&](bool h) { hides.push_back(h); });
  rig.controller->SetMediaClips(true, {AudioOf("a", 60.f)});
  ASSERT_TRUE(rig.controller->isPlaying());

  Step(8, kQuarter);  // exactly 2 s: not more than the delay
  EXPECT_TRUE(hides.empty());
  // The ninth frame brings the count to 2.25 s, the first value above the 2 s delay.
  Step(1, kQuarter);
  EXPECT_EQ(hides, std::vector<bool>{true});
  EXPECT_TRUE(rig.controller->hidden());

  Touch(true);
  Step(1, kQuarter);
  EXPECT_EQ(hides, (std::vector<bool>{true, false}));
  Step(8, kQuarter);  // a finger resting on the screen keeps the bar
  Touch(false);
  Step(7, kQuarter);  // the count restarted in the last touched frame, which counts too
  EXPECT_EQ(hides.size(), 2u);
  // The last touched frame gave 0.25 s and the seven after it brought the count to exactly 2 s.
  // This frame makes it 2.25 s, so the bar hides again.
  Step(1, kQuarter);
  EXPECT_EQ(hides, (std::vector<bool>{true, false, true}));

  // A pause shows the bar and stops the count.
  rig.controller->Pause();
  EXPECT_EQ(hides.back(), false);
  // Five seconds pass, well over the delay, but a paused controller adds no further event to the
  // four so far.
  Step(20, kQuarter);
  EXPECT_EQ(hides.size(), 4u);
}

TEST_F(MediaControllerTest, VideoAutoPlaysOncePreparedAndReportsTheSeekTargetAtOnce) {
  engine::LogCapture log;
  MediaRig rig = MediaRig::Make();
  int loaded = 0, started = 0;
  rig.controller->OnMediaLoaded.Add([&] { ++loaded; });
  rig.controller->OnMediaStarted.Add([&] { ++started; });
  rig.controller->SetMediaClips(true, {VideoOf("v", 120)});
  // Auto-play was asked for, but the clip is not prepared until two frames have passed.
  EXPECT_FALSE(rig.controller->isPlaying());
  Step(2, kQuarter);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(rig.controller->isPlaying());
  // No cover: the warning, and auto-play still started.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Missing a blocker ref to do the fade out"));

  Step(40, kQuarter);
  // Exactly 40 * 0.25 s: play time is counted from the prepared frame, not from the call that set
  // the clip.
  ASSERT_EQ(rig.player->time(), 10.0);
  rig.controller->Seek();
  rig.controller->SetMediaTo(0.25f);  // 30 s
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_EQ(rig.player->time(), 10.0);  // the player has not landed yet
  // While the seek is under way the controller reports the target, 0.25 * 120 = 30 s. Reading the
  // player instead would make a progress bar jump back to 10 s.
  EXPECT_EQ(rig.controller->CurrentTime(), 30.f);
  Step(1, kQuarter);
  EXPECT_EQ(rig.controller->CurrentTime(), 30.f);
  Step(1, kQuarter);
  EXPECT_EQ(rig.player->time(), 30.0);
  EXPECT_EQ(rig.controller->CurrentTime(), 30.f);
  rig.controller->Play();
  // Play goes on from the target: 30 + 2 * 0.25 = 30.5 s.
  Step(2, kQuarter);
  EXPECT_EQ(rig.controller->CurrentTime(), 30.5f);
  EXPECT_EQ(started, 2);
}

TEST_F(MediaControllerTest, TheEndStopsRewindsAndShowsTheBar) {
  MediaRig rig = MediaRig::Make();
  std::vector<std::string> events;
  rig.controller->OnMediaEnded.Add([&] { events.push_back("ended"); });
  rig.controller->HideUI.Add([&](bool h) { events.push_back(h ? "hide" : "show"); });
  rig.controller->SetMediaClips(true, {VideoOf("v", 4), AudioOf("a", 4.f), AnimationOf("n", 4.f)});
  rig.controller->Play();  // the animation never starts on its own
  Step(2, kQuarter);       // the video is prepared and starts
  ASSERT_TRUE(rig.player->isPlaying());
  // Sixteen quarter seconds are the full 4 s of the clips. The bar hides on the way, after more
  // than 2 s of untouched play.
  Step(16, kQuarter);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "hide");
  auto ended = std::count(events.begin(), events.end(), "ended");
  EXPECT_EQ(ended, 1);
  // "ended" comes last, so the bar is already back on screen when listeners hear of the end.
  EXPECT_EQ(events.back(), "ended");
  EXPECT_FALSE(rig.controller->isPlaying());
  EXPECT_FALSE(rig.controller->hidden());
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_FALSE(rig.legacy->isPlaying());
  // All three players go back to the start, not just the video that leads as primary.
  EXPECT_EQ(rig.player->time(), 0.0);
  EXPECT_EQ(rig.source->time(), 0.f);
  EXPECT_EQ(rig.legacy->GetState("n")->time(), 0.f);
  Step(10, kQuarter);
  EXPECT_EQ(std::count(events.begin(), events.end(), "ended"), ended);  // nothing ends twice
}

TEST_F(MediaControllerTest, AudioAndAnimationSeeTheirOwnEnd) {
  struct Case {
    const char* name;
    bool audio;
  };
  for (const Case& c : {Case{"audio", true}, Case{"animation", false}}) {
    SCOPED_TRACE(c.name);
    MediaRig rig = MediaRig::Make();
    int ended = 0;
    rig.controller->OnMediaEnded.Add([&] { ++ended; });
    if (c.audio) rig.controller->SetMediaClips(true, {AudioOf("a", 1.f)});
    else rig.controller->SetMediaClips(true, {AnimationOf("n", 1.f)});
    // Sound is already playing through auto-play, but an animation waits for this call.
    rig.controller->Play();
    Step(4, kQuarter);
    Step(1, kQuarter);  // the frame that shows the end
    EXPECT_EQ(ended, 1);
    Step(8, kQuarter);
    EXPECT_EQ(ended, 1);
    // The rewind leaves the time at 0 while playback stays stopped, which is why two more seconds
    // add no second end.
    EXPECT_EQ(rig.controller->CurrentTime(), 0.f);
    engine::Object::DestroyImmediate(rig.root);
  }
}

TEST_F(MediaControllerTest, APauseKeepsTheAnimationWhereItWas) {
  MediaRig rig = MediaRig::Make();
  rig.controller->SetMediaClips(false, {AnimationOf("n", 10.f)});
  rig.controller->Play();
  Step(8, kQuarter);
  rig.controller->Pause();
  EXPECT_FALSE(rig.legacy->isPlaying());
  EXPECT_EQ(rig.controller->CurrentTime(), 2.f);
  rig.controller->Play();
  Step(2, kQuarter);
  // 2 s before the pause plus two frames. An animation restarted from its beginning would show 0.5
  // s here.
  EXPECT_EQ(rig.controller->CurrentTime(), 2.5f);
  rig.controller->Seek();
  rig.controller->SetMediaTo(0.75f);
  EXPECT_EQ(rig.controller->CurrentTime(), 7.5f);
}

TEST_F(MediaControllerTest, AStreamWithoutKnownLengthNeverDividesByZero) {
  MediaRig rig = MediaRig::Make();
  std::vector<float> moves;
  rig.controller->OnFrameChanged.Add([&](float t) { moves.push_back(t); });
  rig.controller->SetMediaClips(true, {StreamVideoClip(nullptr, "https://cdn.example/live.m3u8")});
  // Two frames prepare the stream and the other 48 play 12 s of it.
  Step(2 + 48, kQuarter);
  ASSERT_TRUE(rig.player->isPlaying());
  EXPECT_EQ(rig.controller->Duration(), 0.f);
  EXPECT_EQ(rig.controller->GetCurrentTimeRatio(), 0.f);
  EXPECT_EQ(rig.controller->GetFormatedTime(), "00:12 / 00:00");
  // Half of an unknown length counts as 0, so the preview shows zeros although 12 s have played.
  EXPECT_EQ(rig.controller->GetFormatedTime(0.5f), "00:00 / 00:00");
  rig.controller->SetMediaTo(0.5f);  // no length, so nowhere to go: the stream is not rewound
  // OnFrameChanged must stay silent too, as a reported move would suggest that the stream had gone
  // somewhere.
  EXPECT_TRUE(moves.empty());
  Step(1, kQuarter);
  EXPECT_EQ(rig.player->time(), 12.25);
}

TEST_F(MediaControllerTest, TheCoverFadesOutOnceTheVideoIsReady) {
  for (bool fadeOut : {true, false}) {
    SCOPED_TRACE(fadeOut);
    MediaRig rig = MediaRig::Make();
    auto* cover = engine::GameObject::Create("Cover", rig.root->transform())->AddComponent<engine::ui::Image>();
    cover->SetColor(engine::Color(0, 0, 0, 1));
    rig.video->SetBlocker(cover);
    rig.video->SetFadeOut(fadeOut);
    rig.video->SetFadeDuration(1.f);
    rig.controller->SetMediaClips(true, {VideoOf("v", 60)});
    // Without a fade the cover goes during SetMediaClips, before any frame runs and before the
    // video is prepared.
    if (!fadeOut) {
      EXPECT_FALSE(cover->gameObject()->activeSelf());  // hidden at once
      engine::Object::DestroyImmediate(rig.root);
      continue;
    }
    Step(2, kQuarter);  // prepared: the fade starts
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    Step(2, kQuarter);
    // Two quarter-second frames are half of the one-second fade, so the alpha has gone from 1 to
    // 0.5.
    EXPECT_FLOAT_EQ(cover->color().a, 0.5f);
    Step(2, kQuarter);
    EXPECT_FLOAT_EQ(cover->color().a, 0.f);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    // The handler turns its own fade setting off once the cover is gone, so the value set above
    // does not last.
    EXPECT_FALSE(rig.video->fadeOut());
    EXPECT_TRUE(rig.controller->isPlaying());
    engine::Object::DestroyImmediate(rig.root);
  }
}

TEST_F(MediaControllerTest, DestroyingTheVideoHandlerReleasesItsTexture) {
  MediaRig rig = MediaRig::Make();
  // The test holds its own pointer, so the texture object outlives the handler and can still be
  // asked whether its surface exists.
  auto texture = std::make_shared<engine::media::RenderTexture>(1920, 1080);
  rig.player->SetTargetTexture(texture);
  rig.controller->SetMediaClips(true, {VideoOf("v", 60)});
  Step(2, kQuarter);
  ASSERT_TRUE(texture->IsCreated());
  engine::Object::Destroy(rig.video);
  // Destroy is given one frame to take effect before the checks, unlike the DestroyImmediate calls
  // elsewhere.
  Step(1);
  EXPECT_FALSE(texture->IsCreated());
  // The controller no longer has a primary to ask.
  EXPECT_EQ(rig.controller->primary(), nullptr);
  EXPECT_EQ(rig.controller->Duration(), 0.f);
}

TEST_F(MediaControllerTest, SettingUpTwiceDoesNotDoubleTheListeners) {
  MediaRig rig = MediaRig::Make();
  rig.controller->SetMediaClips(false, {AudioOf("a", 10.f), std::string("00:00:00,000 --> 00:00:01,000\nx\n")});
  rig.controller->SetMediaClips(false, {AudioOf("b", 10.f), std::string("00:00:00,000 --> 00:00:01,000\ny\n")});
  int started = 0;
  rig.controller->OnMediaStarted.Add([&] { ++started; });
  rig.controller->Play();
  EXPECT_EQ(started, 1);
  // Listeners left over from the first setup would raise this count above two.
  EXPECT_EQ(rig.controller->OnMediaPause.Count(), 2u);  // the audio handler and the captioner
  Step(1, kQuarter);
  EXPECT_EQ(rig.controller->Captions(), "y");
}

}  // namespace
