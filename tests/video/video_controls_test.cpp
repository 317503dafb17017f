// The controls over the video, the info bar and the playlist's scroll view.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/mobile/device_orientation.h"
#include "platform/mediaplayer/media_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "video/scroll_playlist.h"
#include "video/video_infos.h"
#include "video/video_ui.h"

namespace ca::zepho {
namespace {

using engine::media::MediaPlayer;
using engine::media::MediaPlayerOverlay;

// Builds a player by hand and wires VideoUI to it as a template would. The tests then act through
// the pointer triggers, the slider or VideoUI's methods, let frames pass, and read the result from
// the media player and the widgets.
class ControlsTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The number is the length in seconds, which the first test reads back as "00:20". The flag
    // says whether the stream has sound, and that decides whether a pause fades or comes at once.
    MediaPlayer::RegisterStream("https://v/a.mp4", {20, true});
    MediaPlayer::RegisterStream("https://v/b.mp4", {30, true});
    MediaPlayer::RegisterStream("https://v/mute.mp4", {30, false});
    auto* root = engine::GameObject::Create("Player");
    root->AddComponent<engine::ui::RectTransform>();
    media = root->AddComponent<MediaPlayer>();
    // Looping is switched on so that the first test can show VideoUI turning it off. The end of a
    // video, which the last test of this group waits for, depends on that.
    media->SetLooping(true);
    auto group = [root](const char* name) {
      auto* o = engine::GameObject::Create(name, root->transform());
      o->AddComponent<engine::ui::RectTransform>();
      return o->AddComponent<engine::ui::CanvasGroup>();
    };
    controls = group("Controls");
    skip = group("Skip");
    auto* sliderObject = engine::GameObject::Create("Time", controls->transform());
    sliderObject->AddComponent<engine::ui::RectTransform>();
    slider = sliderObject->AddComponent<engine::ui::Slider>();
    // No field hands this trigger to VideoUI, unlike the touch area below. It sits on the slider's
    // own object, and the drag test works through it.
    sliderTrigger = sliderObject->AddComponent<engine::ui::EventTrigger>();
    auto* touchObject = engine::GameObject::Create("Touch", root->transform());
    touchObject->AddComponent<engine::ui::RectTransform>();
    touch = touchObject->AddComponent<engine::ui::EventTrigger>();
    auto* textObject = engine::GameObject::Create("TimeText", controls->transform());
    textObject->AddComponent<engine::ui::RectTransform>();
    text = textObject->AddComponent<engine::ui::Text>();
    auto* buttonObject = engine::GameObject::Create("Play", controls->transform());
    buttonObject->AddComponent<engine::ui::RectTransform>();
    button = buttonObject->AddComponent<engine::ui::Image>();
    overlay = root->AddComponent<MediaPlayerOverlay>();

    ui = root->AddComponent<VideoUI>();
    ui->_mediaPlayer = media;
    ui->_overlayManager = overlay;
    ui->_sliderTime = slider;
    ui->_videoTouch = touch;
    ui->_controlsGroup = controls;
    ui->_previousAndSkipGroup = skip;
    ui->_textTimeDuration = text;
    ui->_playButton = button;
    ui->_playSprite = "play";
    ui->_stopSprite = "stop";
    ui->_userInactiveDuration = 2;
    ui->Awake();  // the fields above are what a template sets before its copy wakes
  }

  // Gives the video up to 30 frames to start and returns as soon as it plays. It asserts nothing,
  // so a video that did not start shows up in the test's own checks.
  void Open(const std::string& url) {
    media->OpenMedia(url, true);
    StepUntil([this] { return media->IsPlaying(); }, 30);
  }
  // The event carries default data. Position plays no part in these tests: a drag is a pointer
  // down, a slider value set directly, and a pointer up.
  void PointerUp(engine::ui::EventTrigger* trigger) {
    engine::ui::PointerEventData e;
    trigger->OnPointerUp(e);
  }
  void PointerDown(engine::ui::EventTrigger* trigger) {
    engine::ui::PointerEventData e;
    trigger->OnPointerDown(e);
  }

  MediaPlayer* media = nullptr;
  VideoUI* ui = nullptr;
  engine::ui::CanvasGroup *controls = nullptr, *skip = nullptr;
  engine::ui::Slider* slider = nullptr;
  engine::ui::EventTrigger *sliderTrigger = nullptr, *touch = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Image* button = nullptr;
  MediaPlayerOverlay* overlay = nullptr;
};

TEST_F(ControlsTest, TheTimeReadsMinutesAndSecondsAndHoursFromOneHourOn) {
  // Fractions are cut off, not rounded, so 9.9 reads 00:09. Hours appear at exactly 3600 and are
  // not padded: 36062 is 10 hours, 1 minute and 2 seconds, or 10:01:02. A negative time reads as
  // zero.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00"},      {9.9, "00:09"},           {65, "01:05"}, {3599, "59:59"}, {3600, "1:00:00"},
               {3661, "1:01:01"}, {36000 + 62, "10:01:02"}, {-3, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(VideoUI::FormatTime(c.seconds), c.text) << c.seconds;

  EXPECT_FALSE(media->looping()) << "the controls turn looping off";
  Open("https://v/a.mp4");
  Step(30);
  EXPECT_EQ(text->text(), "00:01 / 00:20");
  // The slider runs from 0 to 1 over the video, so its value is the current time divided by the 20
  // seconds of a.mp4.
  EXPECT_NEAR(slider->value(), media->CurrentTime() / 20.0, 1e-4);
}

TEST_F(ControlsTest, ControlsFadeOutAfterInactivityAndATapThenDoesNotPause) {
  Open("https://v/a.mp4");
  EXPECT_FLOAT_EQ(controls->alpha(), 1.f);
  // Inactive for the authored time, then about a third of a second to fade out.
  ASSERT_GT(StepUntil([this] { return controls->alpha() < 1.f; }, 200), 0);
  // The count starts after the frame in which the alpha first dropped, and that frame already
  // belongs to the fade, hence frames + 1 below. The tolerance of one and a half frames allows for
  // the fade starting or ending between two frames.
  int frames = StepUntil([this] { return !controls->gameObject()->activeSelf(); }, 200);
  ASSERT_GT(frames, 0);
  EXPECT_NEAR((frames + 1) * kuvo::testing::kFrame, 1.0 / 3.0, 1.5 * kuvo::testing::kFrame);
  EXPECT_FALSE(skip->gameObject()->activeSelf());
  EXPECT_EQ(controls->alpha(), 0.f);

  // Releasing the touch area while the controls are hidden neither pauses the video nor brings
  // them back. ShowControls below does bring them back, and after that the same release pauses.
  PointerUp(touch);
  Step();
  EXPECT_TRUE(media->IsPlaying()) << "a tap on the hidden controls does not pause";
  Step(30);
  EXPECT_FALSE(controls->gameObject()->activeSelf()) << "they stay hidden without a touch";

  ui->ShowControls();
  EXPECT_TRUE(controls->gameObject()->activeSelf());
  Step();
  // The fade-in goes fast, but the alpha follows the fifth power: nearly invisible at first.
  float fade = ui->_ControlsFade();
  // With a fade of 0.6 the alpha is 0.6 to the fifth, about 0.078. The two checks below hold
  // together for a fade between 0.5 and roughly 0.63, so a change to the fade speed can break them
  // even if the curve is untouched.
  EXPECT_NEAR(controls->alpha(), std::pow(fade, 5.f), 1e-6);
  EXPECT_LT(controls->alpha(), 0.1f);
  EXPECT_GT(fade, 0.5f);
  Step(10);
  EXPECT_FLOAT_EQ(controls->alpha(), 1.f);
  PointerUp(touch);
  // The pause comes after the sound has faded out, so a check right after the release would still
  // find the video playing.
  Step(10);
  EXPECT_FALSE(media->IsPlaying()) << "a tap on the visible controls pauses";
}

TEST_F(ControlsTest, PlayAndPauseFadeTheSoundAndANewVideoFadesIn) {
  Open("https://v/a.mp4");
  Step(10);
  EXPECT_FLOAT_EQ(media->audioVolume(), 1.f) << "the first video faded in";
  // The overlay shows the pause at once, while the player itself stops later: after 3 frames it
  // still plays with a falling volume, and after 9 it has stopped.
  ui->TogglePlayPause();
  EXPECT_EQ(overlay->lastFeedback(), MediaPlayerOverlay::Feedback::Pause);
  Step(3);
  EXPECT_TRUE(media->IsPlaying()) << "the pause waits for the fade";
  EXPECT_LT(media->audioVolume(), 1.f);
  Step(6);
  EXPECT_FALSE(media->IsPlaying());
  // The sprite shows what a press would do next, so a paused video has the play sprite.
  EXPECT_EQ(button->sprite(), "play");

  // The next video opens playing and fades in: the pause above does not carry over.
  Open("https://v/b.mp4");
  Step(2);
  EXPECT_TRUE(media->IsPlaying());
  EXPECT_GT(media->audioVolume(), 0.f);
  Step(10);
  EXPECT_TRUE(media->IsPlaying());
  EXPECT_FLOAT_EQ(media->audioVolume(), 1.f);

  // While this is off, the toggle is dropped and not kept for later: the video still plays ten
  // frames on. It is switched back on because the rest of the test toggles again.
  ui->_canPause = false;  // the end panel is open
  ui->TogglePlayPause();
  Step(10);
  EXPECT_TRUE(media->IsPlaying());
  ui->_canPause = true;

  // Without sound there is no fade: the pause comes at once.
  Open("https://v/mute.mp4");
  // No frame is stepped between the toggle and the check, which is what proves that a silent
  // stream skips the fade.
  ui->TogglePlayPause();
  EXPECT_FALSE(media->IsPlaying());
  ui->TogglePlayPause();
  EXPECT_TRUE(media->IsPlaying());
  EXPECT_EQ(button->sprite(), "stop");
}

TEST_F(ControlsTest, DraggingTheSliderSeeksAndKeepsThePlayState) {
  Open("https://v/a.mp4");
  // Paused on the player directly, so there is no fade to wait for before the drag begins.
  media->Pause();
  PointerDown(sliderTrigger);
  slider->SetValue(0.5f);
  PointerUp(sliderTrigger);
  Step(5);
  EXPECT_FALSE(media->IsPlaying()) << "a paused video stays paused";
  // Half of 20 seconds is 10. The video is paused and does not run on after the seek, so the
  // tolerance can be this tight.
  EXPECT_NEAR(media->CurrentTime(), 10.0, 1e-6);

  media->Play();
  Step();
  PointerDown(sliderTrigger);
  EXPECT_FALSE(media->IsPlaying()) << "paused while dragged";
  slider->SetValue(0.25f);
  Step(3);
  // The seek to 0.25 * 20 = 5 seconds is already done while the finger is still down; the release
  // below only starts the video again.
  EXPECT_NEAR(media->CurrentTime(), 5.0, 1e-6);
  PointerUp(sliderTrigger);
  Step();
  EXPECT_TRUE(media->IsPlaying());
  // Without a pointer down the value is ignored. Had it counted as a seek, the time would be 0.9 *
  // 20 = 18 seconds, well over the limit of 10 below.
  slider->SetValue(0.9f);  // not a drag
  Step(3);
  EXPECT_LT(media->CurrentTime(), 10.0);
}

TEST_F(ControlsTest, TheEndPausesThePlayer) {
  Open("https://v/a.mp4");
  // Starts a tenth of a second before the end of the 20 seconds, so the end arrives within the 30
  // frames allowed.
  media->Seek(19.9);
  StepUntil([this] { return media->IsFinished(); }, 30);
  Step();
  EXPECT_FALSE(media->IsPlaying());
  EXPECT_EQ(button->sprite(), "play");
  EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

// ---- the info bar and the playlist ----

class InfoBarTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = engine::GameObject::Create("Root");
    auto* rt = root->AddComponent<engine::ui::RectTransform>();
    rt->SetRootSize({1080, 1920});
    // Both anchors are at the parent's centre, so the size delta is the size itself. The tests'
    // numbers come from these sizes: the bar is 200 high, the viewport 400 and the HUD bar 100.
    auto rect = [](engine::GameObject* parent, const char* name, engine::Vector2 size) {
      auto* o = engine::GameObject::Create(name, parent->transform());
      auto* r = o->AddComponent<engine::ui::RectTransform>();
      r->SetAnchorMin({0.5f, 0.5f});
      r->SetAnchorMax({0.5f, 0.5f});
      r->SetSizeDelta(size);
      return o;
    };
    auto* bar = rect(root, "Infos", {1080, 200});
    layout = bar->AddComponent<engine::ui::VerticalLayoutGroup>();
    auto* mask = rect(bar, "Mask", {1080, 400});
    viewport = rect(mask, "Viewport", {1080, 400})->GetComponent<engine::ui::RectTransform>();
    content = rect(viewport->gameObject(), "Content", {1080, 800})->GetComponent<engine::ui::RectTransform>();
    hudBar = rect(root, "HudBar", {1080, 100})->GetComponent<engine::ui::RectTransform>();
    opened = rect(mask, "Opened", {10, 10})->AddComponent<engine::ui::CanvasGroup>();
    closed = rect(bar, "Closed", {10, 10})->AddComponent<engine::ui::CanvasGroup>();
    infos = bar->AddComponent<VideoInfos>();
    infos->_activesOnOpen = {opened};
    infos->_activesOnClose = {closed};
    infos->_maskRectTransform = mask->GetComponent<engine::ui::RectTransform>();
    infos->_viewportRectTransform = viewport;
    infos->_hudBarRectTransform = hudBar;
    infos->_scrollContent = content;
    infos->_videoBarLayoutGroup = layout;
    infos->_transitionDuration = 0.5f;
    infos->_descriptionTransitionDuration = 0.3f;
    infos->_buttonFadeTransitionDuration = 0.1f;
    // A few frames let the components start and take up their closed positions, which the first
    // test checks before it touches anything.
    Step(3);
  }
  engine::ui::VerticalLayoutGroup* layout = nullptr;
  engine::ui::RectTransform *viewport = nullptr, *content = nullptr, *hudBar = nullptr;
  engine::ui::CanvasGroup *opened = nullptr, *closed = nullptr;
  VideoInfos* infos = nullptr;
};

TEST_F(InfoBarTest, TheBarFoldsByItsPaddingAndASecondToggleStartsWhereTheFirstWas) {
  // Closed, the description lies its own height plus that of the HUD bar below its open place: 400
  // + 100 = 500.
  EXPECT_EQ(viewport->anchoredPosition().y, -400.f - 100.f) << "the description starts closed";
  EXPECT_EQ(opened->alpha(), 0.f);
  infos->ToggleVideoInfoBar(true);  // already open: nothing
  EXPECT_TRUE(infos->_VideoBarOpened());
  infos->ToggleVideoInfoBar(false);
  Step(30);
  EXPECT_FALSE(infos->_VideoBarOpened());
  // The last frame below the duration stays: close to, not exactly at, -(200) - 20 and 20.
  EXPECT_GT(layout->padding().top, -220);
  EXPECT_LE(layout->padding().top, -200);
  EXPECT_NEAR(layout->padding().bottom, 20, 2);

  infos->ToggleVideoInfoBar(true);
  // Five frames are well short of the half second, so the bar is caught between folded and open.
  Step(5);
  int midway = layout->padding().top;
  EXPECT_GT(midway, -220);
  EXPECT_LT(midway, 0);
  infos->ToggleVideoInfoBar(false);  // before the first is over
  Step(1);
  // Had the second animation begun from the open padding, its first frame would be near 0 and so
  // above midway. The check after it rules out a jump straight to the folded end.
  EXPECT_LE(layout->padding().top, midway) << "the new animation starts from the current padding";
  EXPECT_GT(layout->padding().top, -220);
}

TEST_F(InfoBarTest, TheDescriptionSlidesOpenAndIsPulledShut) {
  infos->ToggleVideoDescription();
  EXPECT_TRUE(infos->_VideoDescriptionOpened());
  // Twenty frames cover the 0.3 seconds of the slide. Unlike the bar's padding, the description
  // ends exactly on its targets, so these checks use equality.
  Step(20);
  EXPECT_FALSE(infos->_DescriptionAnimating());
  EXPECT_EQ(viewport->anchoredPosition().y, 0.f);
  EXPECT_EQ(infos->_maskRectTransform->offsetMin().y, 400.f);
  EXPECT_EQ(opened->alpha(), 1.f);
  EXPECT_EQ(closed->alpha(), 0.f);
  EXPECT_TRUE(opened->interactable());

  // Both calls pass the same scroll value, so it is the content's position that decides: pulled
  // down by 20 it stays open, by 200 it closes.
  content->SetAnchoredPosition({0, -20});  // within the tolerance
  infos->OnDescriptionScrollValueChanged({0, 1});
  EXPECT_TRUE(infos->_VideoDescriptionOpened());
  content->SetAnchoredPosition({0, -200});
  infos->OnDescriptionScrollValueChanged({0, 1});
  EXPECT_FALSE(infos->_VideoDescriptionOpened());
  Step(20);
  EXPECT_EQ(viewport->anchoredPosition().y, -500.f);
  // The mask's lower edge travels as far as the viewport does, from 400 when open to -100 when
  // closed, again 500.
  EXPECT_EQ(infos->_maskRectTransform->offsetMin().y, -100.f);
  EXPECT_EQ(closed->alpha(), 1.f);
}

TEST_F(InfoBarTest, ScrollingThePlaylistDownFoldsTheBarInPortrait) {
  auto* o = engine::GameObject::Create("Playlist");
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  rt->SetRootSize({1080, 900});
  auto* c = engine::GameObject::Create("Content", o->transform());
  auto* crt = c->AddComponent<engine::ui::RectTransform>();
  // The content hangs from the top edge, so its anchored y is the distance scrolled down. With
  // 3000 of content in a view of 900, the scroll range is 2100.
  crt->SetAnchorMin({0, 1});
  crt->SetAnchorMax({1, 1});
  crt->SetSizeDelta({0, 3000});
  auto* scroll = o->AddComponent<engine::ui::ScrollRect>();
  scroll->SetContent(crt);
  auto* playlist = o->AddComponent<ScrollPlaylist>();
  playlist->_scrollRect = scroll;
  playlist->_videoInfos = infos;
  playlist->_onDragThreshold = 0.1f;
  playlist->_elementsHeight = 300;
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
  Step(2);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.f);

  // From the top at 1, this is a move of 0.05 and below the threshold of 0.1. The next position,
  // 0.85, is 0.15 away and folds the bar; going back up by as much opens it.
  scroll->SetVerticalNormalizedPosition(0.95f);
  Step();
  EXPECT_TRUE(infos->_VideoBarOpened());
  scroll->SetVerticalNormalizedPosition(0.85f);
  Step();
  EXPECT_FALSE(infos->_VideoBarOpened());
  scroll->SetVerticalNormalizedPosition(1.f);
  Step();
  EXPECT_TRUE(infos->_VideoBarOpened());

  // Scrolled to a row: the content sits at its height, and that is the new reference.
  playlist->ScrollToRectFraction(3);
  // Row 3 times the row height of 300 is 900, and 1 - 900 / 2100 is about 0.571. The reference
  // moves along with it, so later scrolling is measured from this row and not from the top.
  EXPECT_NEAR(crt->anchoredPosition().y, 900.f, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - 900.f / 2100.f, 1e-5);
  EXPECT_NEAR(playlist->_StartScrollPosY(), 1.f - 900.f / 2100.f, 1e-5);
}

}  // namespace
}  // namespace ca::zepho
