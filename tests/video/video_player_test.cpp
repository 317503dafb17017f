// The video player window, opened from the menu's Video button or with a list of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/analytics/analytics.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/log.h"
#include "platform/mediaplayer/media_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/windows/instructions_window.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/ingest_server.h"
#include "tests/video/video_fixture.h"
#include "video/ending_video_panel.h"
#include "video/thumbnail_video_gallery.h"
#include "video/thumbnail_video_player.h"
#include "video/video_controller.h"
#include "video/video_player_panel.h"
#include "video/video_templates.h"
#include "video/video_thumbnails_instantiator.h"
#include "video/video_ui.h"

namespace ca::zepho {
namespace {

using engine::device::Device;
using engine::media::MediaPlayer;
using engine::ui::UiDriver;
using kuvo::testing::Png;
using kuvo::testing::VideoService;
using Reach = engine::device::NetworkReachability;

// Takes the place of a dinosaur model and remembers the last mute it was told, starting unmuted.
class ModelSounds : public engine::Behaviour, public ui::IDinosaurSoundEvents {
 public:
  void SetMute(bool mute) override { muted = mute; }
  bool muted = false;
};

// Opens the player window against a local video service and a local analytics server. A test
// starts with the shell open and the English videos V0 to V2 in the controller. The records member
// grows with the analytics events as they come in, so a test that wants just the later ones clears
// it first.
class PlayerTest : public kuvo::testing::ScreensTest {
 protected:
  static inline const std::string kKey = "player-key";

  void SetUp() override {
    ScreensTest::SetUp();
    // The countdown test compares captions made from the first text, where {Time} is replaced by a
    // number, as in "Next in 5".
    Terms({{VideoTerms::REPLAY, "Next in {Time}"},
           {VideoTerms::PLAY_NEXT, "Play next"},
           {VideoTerms::TODAY, "today"},
           {VideoTerms::MONTHS_AGO, "{0} months ago"},
           {VideoTerms::NO_INTERNET_TITLE, "No network"},
           {VideoTerms::NO_INTERNET_RETRY, "Retry"}});
    // This source gets no terms here. It makes French a language that can be chosen, which the
    // reopening test needs.
    auto& french = engine::localization::Localization::AddSource();
    french.AddLanguage("French", "fr");
    RegisterAllSections();
    RegisterVideoTemplates();

    // Gallery builds its addresses from the service's port, so the service has to exist before the
    // answers are set.
    service = std::make_unique<VideoService>(kKey);
    service->Set("/g/en/gallery/", {200, Gallery("V", 3)});
    service->Set("/g/fr/gallery/", {200, Gallery("F", 2)});
    // Three pictures serve both languages, since Gallery numbers its thumbnails from 0 in either
    // list. They are set as open because pictures are served without a key.
    for (int i = 0; i < 3; ++i)
      service->Set("/thumb/" + std::to_string(i) + ".png", VideoService::Answer::Open(Png(64, 64)));

    ingest = std::make_unique<kuvo::testing::IngestServer>();
    std::string url = ingest->url();
    Analytics::SetClientConfiguration([url](engine::analytics::ClientSettings& s) { s.endpoint = url; });
    // The listener is added before Initialize, so that events recorded during that call are
    // collected as well.
    Analytics::_onEventRecorded().Add([this](const nlohmann::ordered_json& r) { records.push_back(r); });
    Analytics::StartTime();
    Analytics::Instance()->Initialize();

    data = engine::ScriptableObject::CreateInstance<UrlVideoData>();
    data->_production = {AppEnvironment::Values::Production, kKey, service->Url("d/"), service->Url("g/")};
    auto* o = engine::GameObject::Create("VideoController");
    controller = o->AddComponent<VideoController>();
    controller->_data = data;
    // The shell opens after the gallery has arrived, so a tap on the Video button finds a list to
    // play.
    ASSERT_TRUE(StepNet([this] { return controller->_galleryVideoList.has_value(); }));
    OpenShell();
  }
  void TearDown() override {
    // The screens go first, while both servers still run, so nothing on screen outlives the server
    // it talks to.
    ScreensTest::TearDown();
    service.reset();
    ingest.reset();
  }

  // Builds a gallery document and, as a side effect, registers each video address as a stream, so
  // the text and the media player agree. Lengths grow by a second per video: Gallery("V", 3) gives
  // 10, 11 and 12 seconds, and Gallery("S", 3, 2) gives 2, 3 and 4. The tags around the
  // description are there to be stripped: "<b>D0</b>" shows as "D0".
  std::string Gallery(const std::string& prefix, int count, double seconds = 10) {
    nlohmann::json results = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      std::string video = service->Url("v/" + prefix + std::to_string(i) + ".mp4");
      MediaPlayer::RegisterStream(video, {seconds + i, true});
      results.push_back({{"title", prefix + std::to_string(i)},
                         {"imageURL", service->Url("thumb/" + std::to_string(i) + ".png")},
                         {"videoURL", video},
                         {"description", "<b>D" + std::to_string(i) + "</b>"},
                         {"publish_date", "01/01/2024"}});
    }
    return nlohmann::json{{"results", results}}.dump();
  }
  std::string Video(const std::string& name) const { return service->Url("v/" + name + ".mp4"); }

  template <typename F>
  static bool StepNet(F done) {
    return kuvo::testing::StepNet(done);
  }
  bool SettleNet() {
    // The result is kept and joined at the end, so the wait for the network runs even when the
    // screens did not settle.
    bool settled = Settle();
    return StepNet([] { return engine::content::WebRequest::ActiveCount() == 0; }) && settled;
  }

  VideoPlayerPanel* OpenFromMenu() {
    // ASSERT_TRUE can't be used in a function that returns a value, so a failed tap is noted here
    // and ending the test is left to the caller.
    EXPECT_TRUE(TapAndSettle("Footer/Video"));
    SettleNet();
    return ui::UI::GetWindow<VideoPlayerPanel>();
  }
  static MediaPlayer* Media(VideoPlayerPanel* p) { return p->_mediaPlayer.get(); }

  // The analytics events of a name, as "video_id" values.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& r : records)
      if (r.value("event_name", "") == name) out.push_back(r.value("video_id", ""));
    return out;
  }
  // Keeps starts and ends in one list in the order they were recorded, which Events can't show
  // because it looks for a single name.
  std::vector<std::string> VideoEvents() const {
    std::vector<std::string> out;
    for (const auto& r : records) {
      std::string name = r.value("event_name", "");
      if (name == "video_start" || name == "video_end") out.push_back(name + " " + r.value("video_id", ""));
    }
    return out;
  }

  std::unique_ptr<VideoService> service;
  std::unique_ptr<kuvo::testing::IngestServer> ingest;
  std::vector<nlohmann::ordered_json> records;
  UrlVideoData* data = nullptr;
  VideoController* controller = nullptr;
};

TEST_F(PlayerTest, TheMenusVideoButtonPlaysTheGallery) {
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Showing(ui::WindowLayers::Middleground), "VideoPlayerPanel");
  EXPECT_EQ(Media(p)->mediaPath(), Video("V0"));
  EXPECT_EQ(UiDriver::ReadText("Infos/Title").value_or(""), "V0");
  EXPECT_EQ(UiDriver::ReadText("Infos/Description/Viewport/Content/Text").value_or(""), "D0");
  EXPECT_EQ(engine::device::Screen::sleepTimeout(), engine::device::SleepTimeout::NeverSleep);
  EXPECT_FALSE(p->_previousButton->activeSelf()) << "no previous video before the first";
  // The start event need not be there when the window has settled, so frames are stepped until it
  // is.
  ASSERT_TRUE(StepNet([this] { return !Events("video_start").empty(); }));
  EXPECT_EQ(Events("video_start"), std::vector<std::string>{Video("V0")});
  // Gallery registered V0 with 10 seconds. The start has to be the newest record for back() to
  // find it.
  EXPECT_EQ(records.back().value("total_video_length", 0), 10);

  // A reference into the window, so the checks after the click read the rows as they are then.
  const auto& rows = p->_videoThumbNail->_thumbnails;
  ASSERT_EQ(rows.size(), 3u);
  // Png writes no pixel data, yet the texture counts as loaded: the header is enough here.
  ASSERT_TRUE(StepNet([&rows] { return rows[2]->_textureLoaded(); }));
  EXPECT_TRUE(rows[0]->_backgroundImage->enabled()) << "the playing video's row is highlighted";
  EXPECT_FALSE(rows[1]->_backgroundImage->enabled());

  // A row plays its own video.
  rows[2]->OnButtonClick();
  SettleNet();
  EXPECT_EQ(Media(p)->mediaPath(), Video("V2"));
  EXPECT_FALSE(rows[0]->_backgroundImage->enabled());
  EXPECT_TRUE(rows[2]->_backgroundImage->enabled());
  EXPECT_TRUE(p->_previousButton->activeSelf());

  // Leaving for Home closes the window: the end is told and the screen may sleep again.
  records.clear();
  ASSERT_TRUE(TapAndSettle("Footer/Home"));
  // The records were cleared after the row click, which had already ended V0, so V2 is the one end
  // left to report.
  EXPECT_EQ(Events("video_end"), std::vector<std::string>{Video("V2")});
  EXPECT_EQ(engine::device::Screen::sleepTimeout(), engine::device::SleepTimeout::SystemSetting);
}

TEST_F(PlayerTest, NextAndPreviousWrapAround) {
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(StepNet([this] { return !Events("video_start").empty(); }));
  // Drops the start of V0 from the opening, so the four events compared at the end begin with V0's
  // end.
  records.clear();
  p->PlayPrevious();
  SettleNet();
  EXPECT_EQ(Media(p)->mediaPath(), Video("V2")) << "previous from the first is the last";
  // The video being left is removed from the cache and its caching cancelled. V2, which now plays,
  // must be in neither list.
  EXPECT_EQ(Media(p)->Cache()->removed(), std::vector<std::string>{Video("V0")});
  EXPECT_EQ(Media(p)->Cache()->cancelled(), std::vector<std::string>{Video("V0")});
  p->PlayNext();
  SettleNet();
  EXPECT_EQ(Media(p)->mediaPath(), Video("V0")) << "next from the last is the first";
  // On a switch the old video's end is recorded before the new one's start, and the order is part
  // of the check.
  EXPECT_EQ(VideoEvents(), (std::vector<std::string>{"video_end " + Video("V0"), "video_start " + Video("V2"),
                                                     "video_end " + Video("V2"), "video_start " + Video("V0")}));
}

TEST_F(PlayerTest, AtTheEndThePanelCountsDownAndPlaysTheNext) {
  // S0 lasts 2 seconds where V0 lasts 10, so its end is reached in fewer frames.
  service->Set("/g/en/gallery/", {200, Gallery("S", 3, 2)});
  controller->RefreshGalleryVideoList();
  // The V list stays in place until the new answer comes, so has_value would be true too early.
  // The first title tells the two lists apart.
  ASSERT_TRUE(StepNet([this] { return (*controller->_galleryVideoList)[0].VideoTitle == "S0"; }));
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  EndingVideoPanel* end = p->_endPanel.get();
  ASSERT_TRUE(StepNet([p] { return p->_WaitingForNext(); }));
  EXPECT_TRUE(end->gameObject()->activeSelf());
  EXPECT_EQ(end->_IndexToPlay(), 1);
  auto* tile = end->gameObject()->GetComponentInChildren<ThumbnailVideoPlayer>();
  EXPECT_EQ(tile->_currentVideoID(), 1) << "the tile shows the next video";

  VideoUI* controls = end->_UI.get();
  EXPECT_FALSE(controls->_canPause);
  // Pausing is off during the countdown. The toggle is called anyway, and the captions below show
  // that the count went on.
  controls->TogglePlayPause();

  std::vector<std::string> captions;
  ASSERT_TRUE(StepNet([&] {
    std::string c = end->_localize->text();
    // A caption is stored when it differs from the last one, so the many frames that show "Next in
    // 5" give one entry. The empty text before the first caption is skipped.
    if (!c.empty() && (captions.empty() || captions.back() != c)) captions.push_back(c);
    return Media(p)->mediaPath() == Video("S1");
  }));
  // No "Next in 0" is seen: after the 1 the next caption check already finds S1 as the media path
  // or the wait is over.
  EXPECT_EQ(captions, (std::vector<std::string>{"Next in 5", "Next in 4", "Next in 3", "Next in 2", "Next in 1"}));
  EXPECT_FALSE(end->gameObject()->activeSelf());
  EXPECT_TRUE(controls->_canPause);
  ASSERT_TRUE(StepNet([this] { return Events("video_start").size() == 2; }));
  // The records were not cleared, so this is the whole run. S0 has a single end, from running out;
  // moving on to S1 adds no second one.
  EXPECT_EQ(VideoEvents(), (std::vector<std::string>{"video_start " + Video("S0"), "video_end " + Video("S0"),
                                                     "video_start " + Video("S1")}));
}

TEST_F(PlayerTest, TheEndPanelsTileAndReplay) {
  service->Set("/g/en/gallery/", {200, Gallery("S", 3, 2)});
  controller->RefreshGalleryVideoList();
  ASSERT_TRUE(StepNet([this] { return (*controller->_galleryVideoList)[0].VideoTitle == "S0"; }));
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_TRUE(StepNet([p] { return p->_WaitingForNext(); }));
  p->_endPanel->Replay();
  SettleNet();
  EXPECT_EQ(Media(p)->mediaPath(), Video("S0")) << "replay plays the same video again";
  EXPECT_FALSE(p->_WaitingForNext());

  // The replayed video runs to its end again and brings the panel back, which the tile needs for
  // its click.
  ASSERT_TRUE(StepNet([p] { return p->_WaitingForNext(); }));
  auto* tile = p->_endPanel->gameObject()->GetComponentInChildren<ThumbnailVideoPlayer>();
  tile->OnButtonClick();
  SettleNet();
  EXPECT_EQ(Media(p)->mediaPath(), Video("S1"));
  EXPECT_EQ(ui::UI::GetWindow<VideoPlayerPanel>(), p) << "the same window plays on";
}

TEST_F(PlayerTest, AChangeOfLanguageReopensTheWindow) {
  VideoPlayerPanel* first = OpenFromMenu();
  ASSERT_NE(first, nullptr);
  // A Ref turns false when its object is destroyed, which a raw pointer can't tell. The wait below
  // asks for the old window to be gone and another to be there, so it can't end on the old one.
  engine::Ref<VideoPlayerPanel> old(first);
  engine::localization::Localization::SetCurrentLanguage("French");
  ASSERT_TRUE(StepNet([&old] { return !old && ui::UI::GetWindow<VideoPlayerPanel>(); }));
  SettleNet();
  EXPECT_EQ(Showing(ui::WindowLayers::Middleground), "VideoPlayerPanel");
  // The French gallery has two videos and the English one three, so the size shows which answer is
  // in the list.
  EXPECT_EQ(controller->_galleryVideoList->size(), 2u) << "the gallery came again in French";
}

TEST_F(PlayerTest, FullScreenTwiceLeavesTheBarsAsAuthored) {
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  auto* bar = p->_mediaBar[0].get();
  // Read once, before the first toggle, and compared in both rounds. If leaving full screen failed
  // to restore the height, doubling would add up from h to 2h to 4h, and the second round would
  // fail.
  float height = bar->sizeDelta().y;
  for (int round = 0; round < 2; ++round) {
    p->ToggleFullScreen();
    EXPECT_TRUE(p->_ToggleFullSceen());
    EXPECT_EQ(p->_videoDisplay->parent(), p->_fullscreen->transform());
    EXPECT_EQ(bar->sizeDelta().y, 2 * height);
    EXPECT_TRUE(p->_inputBlocker->activeSelf());
    EXPECT_FALSE(p->_videoInfos->activeSelf());
    // Forty frames outlast the block on input and also let the change of orientation arrive, which
    // is checked next.
    Step(40);
    EXPECT_FALSE(p->_inputBlocker->activeSelf()) << "input is blocked for a second";
    EXPECT_EQ(mobile::DeviceOrientation::_current(), mobile::Orientation::Landscape);
    p->ToggleFullScreen();
    // The display returns below the first child of the small-screen parent, not directly below the
    // parent.
    EXPECT_EQ(p->_videoDisplay->parent(), p->_smallScreenParent->transform()->GetChild(0));
    EXPECT_EQ(bar->sizeDelta().y, height);
    EXPECT_TRUE(p->_videoInfos->activeSelf());
    Step(40);
    EXPECT_EQ(mobile::DeviceOrientation::_current(), mobile::Orientation::Portrait);
  }
}

TEST_F(PlayerTest, TheDinosaurOnScreenIsSilentExceptForASpecialCard) {
  auto* sounds = engine::GameObject::Create("Model")->AddComponent<ModelSounds>();
  // The muted member is what the model should have been told while the window is open.
  struct Case {
    bool special;
    bool muted;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.special ? "special card" : "dinosaur");
    // The two branches make different pointer types, so one is cast to the shared base for the
    // conditional to compile.
    DinosaurBase* dino =
        c.special ? static_cast<DinosaurBase*>(engine::ScriptableObject::CreateInstance<legacy::DinosaurSpecialCard>())
                  : engine::ScriptableObject::CreateInstance<DinosaurWildmere>();
    DinoSelection::Set(dino);
    // The window is opened directly with an empty list. The std::any has to hold a VideoPlayer
    // itself, since any_cast finds a value by its exact type.
    ui::UI::Open(ui::WindowReference(ui::screens::VIDEO_PLAYER_PANEL.guid), std::any(VideoPlayer(0, {})));
    SettleNet();
    ASSERT_NE(ui::UI::GetWindow<VideoPlayerPanel>(), nullptr);
    EXPECT_EQ(sounds->muted, c.muted);
    ui::UI::CloseInstant(ui::WindowLayers::Middleground);
    SettleNet();
    EXPECT_FALSE(sounds->muted) << "its sound comes back with the window gone";
  }
}

TEST_F(PlayerTest, WithoutNetworkTheVideoAreasHideUntilTheRetryFindsOne) {
  // Set before the window opens, so the window meets a missing network from the start.
  Device::SetInternetReachability(Reach::NotReachable);
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->_videoInfos->activeSelf());
  EXPECT_FALSE(p->_display->activeSelf());
  EXPECT_FALSE(p->_overlay->activeSelf());
  // The playlist is hidden through its alpha, while the areas above are made inactive, so the two
  // need different checks.
  EXPECT_EQ(p->_playlist->alpha(), 0.f);
  EXPECT_EQ(Media(p)->mediaPath(), "");
  ASSERT_NE(ui::UI::GetWindow<ui::InstructionsWindow>(), nullptr);
  EXPECT_EQ(UiDriver::ReadText("Panel/Title").value_or(""), "No network");

  // The network is back before Retry is tapped, so the retry finds it and the gallery's first
  // video plays.
  Device::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(TapAndSettle("Panel/Buttons/Button0"));
  SettleNet();
  EXPECT_EQ(ui::UI::GetWindow<ui::InstructionsWindow>(), nullptr);
  EXPECT_TRUE(p->_display->activeSelf());
  EXPECT_EQ(p->_playlist->alpha(), 1.f);
  EXPECT_EQ(Media(p)->mediaPath(), Video("V0"));
}

TEST_F(PlayerTest, NothingPlaysWithoutAListOrFromAnAddressThatIsNotAStream) {
  controller->_galleryVideoList.reset();  // the gallery request failed
  VideoPlayerPanel* p = OpenFromMenu();
  ASSERT_NE(p, nullptr);
  // The three ways to play are called without a list. They must return without a crash and leave
  // the media path empty.
  p->PlayNext();
  p->PlayPrevious();
  p->PlayByID(0);
  Step(10);
  EXPECT_EQ(Media(p)->mediaPath(), "");
  EXPECT_TRUE(p->_videoThumbNail->_thumbnails.empty());

  VideoData local;
  local.VideoTitle = "Local";
  local.VideoURL = "file:///etc/passwd";
  // The capture starts before the window opens, so a message logged while it opens is caught.
  engine::LogCapture log;
  ui::UI::Open(ui::WindowReference(ui::screens::VIDEO_PLAYER_PANEL.guid), std::any(VideoPlayer(0, {local})), {}, true,
               true);
  SettleNet();
  p = ui::UI::GetWindow<VideoPlayerPanel>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Media(p)->mediaPath(), "");
  EXPECT_TRUE(log.Contains("not an http or https address"));
}

}  // namespace
}  // namespace ca::zepho
