/*
 * Runs a media bar view against a media controller in simulated quarter-second frames and checks
 * that the two stay in step. A test builds a rig and a bar, joins them with Init, hands clips to
 * the controller and moves time on with Step. Input comes in through the slider's pointer trigger,
 * the buttons or simulated touches. Results are read back from the bar's widgets and from the
 * rig's audio source, animation, video player and captioner. Init comes before SetMediaClips in
 * these tests, so the view is already attached when the clips load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/media/media_view.h"
#include "platform/engine/input.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "tests/framework/media/media_rig.h"

using namespace ca::zepho::media;
using engine::GameObject;
using kuvo::testing::AnimationOf;
using kuvo::testing::AudioOf;
using kuvo::testing::EngineTest;
using kuvo::testing::kQuarter;
using kuvo::testing::MediaRig;
using kuvo::testing::VideoOf;

namespace {

// A media bar as its template lays it out: each button inside a holder object, the caption
// text in its container, a slider and a time text, on a 120-unit-high bar.
struct Bar {
  MediaView* view = nullptr;
  engine::ui::RectTransform* bar = nullptr;
  engine::ui::Button* play = nullptr;
  engine::ui::Button* pause = nullptr;
  engine::ui::Button* cc = nullptr;
  // The caption button shows and hides this object. The text is its child, so its string can go on
  // changing while the captions are hidden.
  GameObject* captionsContainer = nullptr;
  engine::ui::Text* captions = nullptr;
  engine::ui::Slider* slider = nullptr;
  engine::ui::Text* time = nullptr;

  // The widgets are built first and handed over through setters, so the view has all of them
  // before a test calls Init. The bar rests at y 40 and is 120 high, which puts its hidden
  // position at 40 - 120 = -80.
  static Bar Make(bool fade) {
    Bar b;
    auto* root = GameObject::Create("MediaBar");
    b.bar = root->AddComponent<engine::ui::RectTransform>();
    b.bar->SetSizeDelta({800, 120});
    b.bar->SetAnchoredPosition({0, 40});
    auto button = [&](const char* name) {
      auto* holder = GameObject::Create(std::string(name) + "Holder", root->transform());
      return GameObject::Create(name, holder->transform())->AddComponent<engine::ui::Button>();
    };
    b.play = button("Play");
    b.pause = button("Pause");
    b.cc = button("CC");
    b.captionsContainer = GameObject::Create("Captions", root->transform());
    b.captions = GameObject::Create("Text", b.captionsContainer->transform())->AddComponent<engine::ui::Text>();
    b.slider = GameObject::Create("Slider", root->transform())->AddComponent<engine::ui::Slider>();
    b.time = GameObject::Create("Time", root->transform())->AddComponent<engine::ui::Text>();
    b.view = root->AddComponent<MediaView>();
    b.view->SetPlayButton(b.play);
    b.view->SetPauseButton(b.pause);
    b.view->SetClosedCaptionButton(b.cc);
    b.view->SetCaptionsContainer(b.captionsContainer);
    b.view->SetCaptionsText(b.captions);
    b.view->SetTimeSlider(b.slider);
    b.view->SetTimeText(b.time);
    b.view->SetFade(fade);
    b.view->SetMediaBarParent(b.bar);
    return b;
  }

  // Make puts no trigger on the slider, so Press and Release depend on one having been added by
  // then. The tests call them only after Init and SetMediaClips.
  engine::ui::EventTrigger* trigger() const { return slider->GetComponent<engine::ui::EventTrigger>(); }
  void Press() const {
    engine::ui::PointerEventData e;
    trigger()->OnPointerDown(e);
  }
  void Release() const {
    engine::ui::PointerEventData e;
    trigger()->OnPointerUp(e);
  }
  // Visibility is switched on the holder, not on the button itself, so the holder's own active
  // flag is the one to read.
  bool PlayShown() const { return play->gameObject()->parentObject()->activeSelf(); }
  bool PauseShown() const { return pause->gameObject()->parentObject()->activeSelf(); }
};

class MediaViewTest : public EngineTest {};

// The two cues leave a gap from 3 s to 6 s. A position of 2 s falls in the first, 6.5 s and 7 s in
// the second, so a seek across the gap shows up as a changed caption.
const char* const kSubtitles =
    "1\n00:00:01,000 --> 00:00:03,000\nEarly\n\n"
    "2\n00:00:06,000 --> 00:00:09,000\nLate\n";

TEST_F(MediaViewTest, DraggingDuringPlayPausesEverythingAndResumesAtTheReleasedPosition) {
  MediaRig rig = MediaRig::Make();
  Bar bar = Bar::Make(false);
  bar.view->Init(rig.controller);
  rig.controller->SetMediaClips(true, {kSubtitles, AudioOf("a", 10.f), AnimationOf("n", 10.f)});
  rig.controller->Play();
  Step(8, kQuarter);  // 2 s in
  EXPECT_EQ(bar.time->text(), "00:02 / 00:10");
  // 2 s of a 10 s clip is 2 / 10 = 0.2 of the slider.
  EXPECT_FLOAT_EQ(bar.slider->value(), 0.2f);
  EXPECT_EQ(bar.captions->text(), "Early");

  bar.Press();
  EXPECT_TRUE(bar.view->isDragging());
  EXPECT_FALSE(rig.controller->isPlaying());
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_FALSE(rig.legacy->isPlaying());
  EXPECT_FALSE(rig.captioner->isPlaying());
  bar.slider->SetValue(0.7f);
  // A whole second passes with the thumb held, and the slider must not move on its own. 0.7 of 10
  // s is previewed as 00:07.
  Step(4, kQuarter);
  EXPECT_EQ(bar.time->text(), "00:07 / 00:10");  // the time under the thumb
  EXPECT_FLOAT_EQ(bar.slider->value(), 0.7f);    // not pulled back while held
  // The seek waits for the release, so the audio is still where the drag began.
  EXPECT_EQ(rig.source->time(), 2.f);

  bar.Release();
  EXPECT_FALSE(bar.view->isDragging());
  EXPECT_TRUE(rig.controller->isPlaying());
  EXPECT_TRUE(rig.source->isPlaying());
  EXPECT_TRUE(rig.legacy->isPlaying());
  EXPECT_FLOAT_EQ(rig.source->time(), 7.f);
  EXPECT_FLOAT_EQ(rig.legacy->GetState("n")->time(), 7.f);
  // Half a second more gives 7 + 0.5 = 7.5 s, which proves that playback really runs again. The
  // time text drops the fraction and still reads 00:07.
  Step(2, kQuarter);
  EXPECT_FLOAT_EQ(rig.source->time(), 7.5f);
  EXPECT_EQ(bar.captions->text(), "Late");
  EXPECT_EQ(bar.time->text(), "00:07 / 00:10");
}

TEST_F(MediaViewTest, DraggingWhilePausedMovesWithoutPlaying) {
  MediaRig rig = MediaRig::Make();
  Bar bar = Bar::Make(false);
  bar.view->Init(rig.controller);
  rig.controller->SetMediaClips(false, {kSubtitles, AudioOf("a", 10.f)});
  ASSERT_TRUE(bar.view->mediaLoaded());
  bar.Press();
  // 0.65 of 10 s is 6.5 s. That is inside the second cue, and the time text cuts it to 00:06.
  bar.slider->SetValue(0.65f);
  bar.Release();
  Step(4, kQuarter);
  EXPECT_FALSE(rig.controller->isPlaying());
  EXPECT_FALSE(rig.source->isPlaying());
  EXPECT_FLOAT_EQ(rig.source->time(), 6.5f);
  EXPECT_EQ(bar.captions->text(), "Late");
  EXPECT_EQ(bar.time->text(), "00:06 / 00:10");
}

TEST_F(MediaViewTest, ButtonsDriveThePlayStateAndTheCaptions) {
  MediaRig rig = MediaRig::Make();
  Bar bar = Bar::Make(false);
  bar.view->Init(rig.controller);
  rig.controller->SetMediaClips(false, {kSubtitles, VideoOf("v", 4)});
  // The audio clip above is expected to be loaded at once, while the video is given two frames
  // first.
  Step(2, kQuarter);
  ASSERT_TRUE(bar.view->mediaLoaded());

  bar.play->Press();
  EXPECT_FALSE(bar.PlayShown());
  EXPECT_TRUE(bar.PauseShown());
  EXPECT_TRUE(rig.player->isPlaying());
  bar.pause->Press();
  EXPECT_TRUE(bar.PlayShown());
  EXPECT_FALSE(bar.PauseShown());
  EXPECT_FALSE(rig.player->isPlaying());

  EXPECT_FALSE(bar.view->showCaption());
  bar.cc->Press();
  EXPECT_TRUE(bar.captionsContainer->activeSelf());
  bar.cc->Press();
  EXPECT_FALSE(bar.captionsContainer->activeSelf());

  // Played to the end: the bar is reset and offers play again.
  bar.play->Press();
  // No frame ran between the earlier play and pause, so the video starts from 0. Six frames reach
  // 1.5 s, inside the first cue, and ten more reach the end at 4 s.
  Step(6, kQuarter);
  // The container is hidden at this point, yet the text is still updated.
  EXPECT_EQ(bar.captions->text(), "Early");
  Step(10, kQuarter);
  EXPECT_EQ(rig.player->time(), 0.0);
  EXPECT_TRUE(bar.PlayShown());
  EXPECT_FALSE(bar.PauseShown());
  EXPECT_EQ(bar.slider->value(), 0.f);
}

TEST_F(MediaViewTest, TheBarSlidesAwayDuringUntouchedPlayAndBackOnATouch) {
  MediaRig rig = MediaRig::Make();
  Bar bar = Bar::Make(true);
  // The delay is set before Init, and the check after Init finds the same value in the controller.
  bar.view->SetHideDelay(1);
  bar.view->Init(rig.controller);
  EXPECT_EQ(rig.controller->hideDelay(), 1);
  Step(1, kQuarter);  // the bar's positions are taken a frame later
  EXPECT_EQ(bar.view->initPos(), engine::Vector2(0, 40));
  EXPECT_EQ(bar.view->hidingPos(), engine::Vector2(0, -80));

  rig.controller->SetMediaClips(true, {AudioOf("a", 30.f)});
  bar.view->SetFadeDuration(0.5f);
  Step(5, kQuarter);  // 1.25 s of play: hiding starts
  EXPECT_TRUE(bar.view->hidden());
  // Hiding has been decided but the slide has not begun, so the flag is ahead of the position.
  EXPECT_EQ(bar.bar->anchoredPosition(), engine::Vector2(0, 40));
  Step(1, kQuarter);
  // One 0.25 s frame is half of the 0.5 s fade: 40 - 120 * 0.5 = -20.
  EXPECT_EQ(bar.bar->anchoredPosition(), engine::Vector2(0, -20));  // half way
  Step(1, kQuarter);
  EXPECT_EQ(bar.bar->anchoredPosition(), engine::Vector2(0, -80));

  // The touch lasts for a single frame. That is enough to start the way back, which finishes
  // without it.
  engine::Input::SetTouches({engine::Touch{}});
  Step(1, kQuarter);
  engine::Input::SetTouches({});
  EXPECT_FALSE(bar.view->hidden());
  Step(2, kQuarter);
  EXPECT_EQ(bar.bar->anchoredPosition(), engine::Vector2(0, 40));
}

}  // namespace
