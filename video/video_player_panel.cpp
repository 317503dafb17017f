/*
 * Runs a playback cycle: an index into the video list is chosen, ManageError asks the gate,
 * PlayVideo fills the texts and opens the stream, and Update watches for the end and opens the end
 * panel with the next index. Init supplies the list and must run before Update does any work.
 * PlayByID changes the index, and it reports and drops the outgoing video before the index moves.
 * OnEnable fades the music, mutes the dinosaur and keeps the screen on; OnDisable and OnDestroy
 * undo that.
 */
#include "video/video_player_panel.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "core/catalogue/legacy_content.h"
#include "core/selection/dino_selection.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/screen.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/canvas_scaler.h"
#include "screens/menu/dinosaur_sound_events.h"
#include "screens/menu/menu_hud.h"
#include "video/ending_video_panel.h"
#include "video/manage_internet_error.h"
#include "video/release_date.h"
#include "video/scroll_playlist.h"
#include "video/video_controller.h"
#include "video/video_thumbnails_instantiator.h"

namespace ca::zepho {

using engine::device::Screen;
using engine::device::SleepTimeout;
using engine::localization::Localization;
using mobile::DeviceOrientation;
using mobile::Orientation;

namespace {

// Matches the scheme at position 0 only and is case-sensitive, so an empty address, a local path
// or an upper-case scheme is refused.
bool StreamAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
  if (auto* g = o.get()) g->SetActive(active);
}

}  // namespace

void VideoPlayerPanel::OnEnable() {
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Audio::FadePlaylist(0);
  if (!_scrollPlaylist || !_controller) {
    if (auto* scroll = _scrollRect.get()) _scrollPlaylist = scroll->GetComponentInParent<ScrollPlaylist>(true);
    _controller = VideoController::Instance();
  }
  if (!ui::MenuHUD::IsBackgroundOpenStatic()) {
    if (const ui::WindowPrefab* background = ui::MenuHUD::GetBackgroundStatic()) ui::UI::OpenFromPrefab(background);
  }
  DinosaurBase* dino = DinoSelection::_current();
  if (dino && !dynamic_cast<legacy::DinosaurSpecialCard*>(dino)) {
    if (auto* sounds = engine::GameObject::FindObjectOfType<ui::IDinosaurSoundEvents>()) {
      sounds->SetMute(true);
      _dinoSound = dynamic_cast<engine::Component*>(sounds);
    }
  }
}

void VideoPlayerPanel::Init(const std::any& parameter) {
  Audio::FadePlaylist(0);
  // Init runs again on the same window (the end panel's tile): one subscription only.
  if (!_listening) {
    engine::Ref<VideoPlayerPanel> self(this);
    _orientationListener = DeviceOrientation::_onOrientationChanged().AddScoped(this, [self](Orientation o) {
      if (auto* p = self.get()) p->OnOrientationChanged(o);
    });
    _listening = true;
  }
  _currentLanguage = Localization::CurrentLanguage();
  _manageInternetError = gameObject()->GetComponent<ManageInternetError>();
  if (auto* end = _endPanel.get()) end->gameObject()->SetActive(false);
  // The pointer form of any_cast gives null rather than throwing when the parameter is empty or
  // holds another type. The gallery then plays from index 0, or an empty list is used when there
  // is none.
  if (const auto* player = std::any_cast<VideoPlayer>(&parameter)) {
    _videoPlayerData = *player;
  } else {
    VideoController* controller = VideoController::Instance();
    std::vector<VideoData> gallery;
    if (controller && controller->_galleryVideoList) gallery = *controller->_galleryVideoList;
    _videoPlayerData = VideoPlayer(0, std::move(gallery));
  }
  _lastVideoIndex = _videoPlayerData->_indexVideo;
  ManageError();
  _init = true;
}

const std::vector<VideoData>* VideoPlayerPanel::List() const {
  return _videoPlayerData ? &_videoPlayerData->_videoDatas : nullptr;
}

// The result points into _videoPlayerData, so it must not be kept once Init has replaced the list.
// Null covers no list, an empty one and an index out of range.
const VideoData* VideoPlayerPanel::Current() const {
  const auto* list = List();
  if (!list) return nullptr;
  int index = _videoPlayerData->_indexVideo;
  if (index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(index)];
}

// Wraps round: with 3 videos, index 1 gives 2 and index 2 gives 0; a single video is its own next.
int VideoPlayerPanel::NextIndex() const {
  const auto* list = List();
  if (!list || list->empty()) return 0;
  int next = _videoPlayerData->_indexVideo + 1;
  return next >= static_cast<int>(list->size()) ? 0 : next;
}

void VideoPlayerPanel::ShowVideoAreas(bool shown) {
  if (auto* playlist = _playlist.get()) playlist->SetAlpha(shown ? 1.f : 0.f);
  SetActive(_overlay, shown);
  SetActive(_videoInfos, shown);
  SetActive(_display, shown);
}

// Both callbacks hold a Ref and test it when called, so a late answer from the gate does nothing
// once the window has gone. Without a gate the video plays straight away.
void VideoPlayerPanel::ManageError() {
  engine::Ref<VideoPlayerPanel> self(this);
  auto play = [self] {
    if (auto* p = self.get()) p->PlayVideo();
  };
  auto noInternet = [self] {
    if (auto* p = self.get()) p->ShowVideoAreas(false);
  };
  if (auto* gate = _manageInternetError.get())
    gate->Init(play, noInternet);
  else
    play();
}

// _videoLoading starts true and is cleared by the callback, so Update asks for no further page
// until a load has answered.
void VideoPlayerPanel::LoadNextPage() {
  auto* thumbnails = _videoThumbNail.get();
  const auto* list = List();
  if (!thumbnails || !list) return;
  engine::Ref<VideoPlayerPanel> self(this);
  thumbnails->LoadThumbnails(*list, [self] {
    if (auto* p = self.get()) p->OnThumbnailLoaded();
  });
}

void VideoPlayerPanel::PlayVideo() {
  ShowVideoAreas(true);
  LoadNextPage();
  const VideoData* video = Current();
  if (video) {
    auto* small = _smallScreenParent.get();
    if (small && small->activeSelf()) {
      int index = _videoPlayerData->_indexVideo;
      if (auto* date = _releaseDate.get()) date->SetReleaseDate(video->PublishedDate);
      if (auto* title = _title.get()) title->SetText(video->VideoTitle);
      if (auto* description = _description.get()) description->SetText(video->DescriptionURL());
      if (auto* scroll = _scrollPlaylist.get()) scroll->ScrollToRectFraction(index);
      SetActive(_previousButton, index != 0);
      if (auto* thumbnails = _videoThumbNail.get()) {
        // The reset comes before the highlight: right after Init both indexes name the same row,
        // and the other order would leave it unlit. The bounds checks cover a video whose row does
        // not exist yet.
        const auto& rows = thumbnails->_thumbnails;
        if (_lastVideoIndex >= 0 && _lastVideoIndex < static_cast<int>(rows.size()))
          if (auto* row = rows[static_cast<size_t>(_lastVideoIndex)].get()) row->ResetHighlight();
        if (index < static_cast<int>(rows.size()))
          if (auto* row = rows[static_cast<size_t>(index)].get()) row->Highlight();
      }
      // The earlier wait must end here, or it could report the previous title with the new video's
      // duration.
      StopCoroutine(_fetchTime);
      if (!StreamAddress(video->VideoURL)) {
        engine::Debug::LogWarningFormat("VideoPlayerPanel: \"{}\" is not an http or https address; not played",
                                        video->VideoURL);
      } else if (auto* media = _mediaPlayer.get()) {
        media->OpenMedia(video->VideoURL, true);
        _fetchTime = StartCoroutine(DelayToFetchVideoTime(video->VideoURL, video->VideoTitle));
      }
    } else if (_toggleFullSceen) {
      ToggleFullScreen();
    }
  }
  if (auto* end = _endPanel.get()) end->ResetPanel();
  _waitingForNext = false;
}

// Polls once a frame, taking a duration of 0 or less as not known yet. The strings are copies
// because the routine outlives the call and Init may replace the list meanwhile. A duration of
// 93.7 is sent as 93.
engine::Routine VideoPlayerPanel::DelayToFetchVideoTime(std::string url, std::string title) {
  while (true) {
    auto* media = _mediaPlayer.get();
    if (!media) co_return;
    double duration = media->Duration();
    if (duration > 0) {
      Analytics::VideoStart(url, title, static_cast<std::int32_t>(duration));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void VideoPlayerPanel::SendVideoEndData() {
  auto* media = _mediaPlayer.get();
  const VideoData* video = Current();
  if (!media || !video || !media->HasMediaInfo()) return;
  Analytics::VideoEnd(video->VideoURL, video->VideoTitle, static_cast<std::int32_t>(media->Duration()));
}

// An id outside the list changes nothing, so the current video goes on. The end event and the
// cache clean-up both read Current(), so they must come before _indexVideo changes.
void VideoPlayerPanel::PlayByID(int id) {
  const auto* list = List();
  if (!list || id < 0 || id >= static_cast<int>(list->size())) return;
  SendVideoEndData();
  auto* media = _mediaPlayer.get();
  if (const VideoData* video = Current(); media && video) {
    if (engine::media::MediaCache* cache = media->Cache()) {
      cache->CancelDownloadToCache(video->VideoURL);
      cache->RemoveFromCache(video->VideoURL);
    }
  }
  _lastVideoIndex = _videoPlayerData->_indexVideo;
  _videoPlayerData->_indexVideo = id;
  ManageError();
}

void VideoPlayerPanel::PlayNext() {
  const auto* list = List();
  if (!list || list->empty()) return;
  PlayByID(NextIndex());
}

void VideoPlayerPanel::PlayPrevious() {
  const auto* list = List();
  if (!list || list->empty()) return;
  int previous = _videoPlayerData->_indexVideo - 1;
  PlayByID(previous < 0 ? static_cast<int>(list->size()) - 1 : previous);
}

void VideoPlayerPanel::Update() {
  if (!_init) return;
  std::string language = Localization::CurrentLanguage();
  if (language != _currentLanguage) {
    // The routine runs on the window manager because OnDestroy stops this window's own routines,
    // which would cut the reopening off. Storing the language next keeps the reset to one per
    // change.
    if (auto* manager = ui::UI::Instance()) manager->StartCoroutine(ResetRoutine(_selfRef));
    _currentLanguage = language;
  }
  // The position runs from 1 at the top to 0 at the bottom, so a page is asked for in the last 2
  // percent.
  if (auto* scroll = _scrollRect.get();
      scroll && scroll->verticalNormalizedPosition() <= PLAYLIST_BOTTOM && !_videoLoading) {
    _videoLoading = true;
    LoadNextPage();
  }
  const auto* list = List();
  auto* media = _mediaPlayer.get();
  // The player can stay finished for many frames; _waitingForNext keeps the end panel from being
  // opened again until PlayVideo clears it.
  if (list && !list->empty() && !_waitingForNext && media && media->IsFinished()) {
    _waitingForNext = true;
    if (auto* end = _endPanel.get()) end->Open(_timeBeforeReplay, NextIndex(), *_videoPlayerData);
  }
}

// Works from its own copy of the reference and touches no member, so it can go on after the window
// is destroyed.
engine::Routine VideoPlayerPanel::ResetRoutine(ui::WindowReference self) {
  ui::WindowHandlePtr closing = ui::UI::CloseInstant(ui::WindowLayers::Middleground);
  co_await closing;
  co_await engine::NextFrame();
  ui::UI::Open(self);
}

void VideoPlayerPanel::ToggleFullScreen() {
  _toggleFullSceen = !_toggleFullSceen;
  SetActive(_fullscreen, _toggleFullSceen);
  StartCoroutine(BlockInput());
  SetActive(_videoInfos, !_toggleFullSceen);
  // The factors cancel out: a bar 60 high becomes 120 in full screen and 60 again on return.
  float scale = _toggleFullSceen ? 2.f : 0.5f;
  if (_toggleFullSceen) {
    if (ui::Window* hud = ui::UI::GetWindow(ui::WindowLayers::HUD)) hud->Hide();
    DeviceOrientation::Lock(Orientation::Landscape, false);
    if (auto* display = _videoDisplay.get(); display && _fullscreen)
      display->SetParent(_fullscreen->transform(), false);
  } else {
    DeviceOrientation::Lock(Orientation::Portrait, false);
    auto* small = _smallScreenParent.get();
    if (auto* display = _videoDisplay.get(); display && small && small->transform()->childCount() > 0)
      display->SetParent(small->transform()->GetChild(0), false);
    if (ui::Window* hud = ui::UI::GetWindow(ui::WindowLayers::HUD)) hud->Show();
  }
  for (const auto& bar : _mediaBar) {
    if (auto* rect = bar.get()) rect->SetSizeDelta({0, rect->sizeDelta().y * scale});
  }
}

engine::Routine VideoPlayerPanel::BlockInput() {
  SetActive(_inputBlocker, true);
  co_await engine::WaitForSeconds(INPUT_BLOCK_SECONDS);
  SetActive(_inputBlocker, false);
}

void VideoPlayerPanel::OnOrientationChanged(Orientation orientation) {
  float y = 0;
  if (orientation == Orientation::Landscape) {
    float reference = 1920;
    if (auto* scaler = gameObject()->GetComponentInParent<engine::ui::CanvasScaler>(true))
      reference = scaler->referenceResolution().y;
    // Turns the safe area's offset from pixels into canvas units: 54 pixels on a screen 1080 high
    // with a reference of 1920 gives 96. Other orientations put the rects back to 0.
    y = Screen::safeArea().y * reference / static_cast<float>(Screen::height());
  }
  for (const auto& r : _rectsToReplaceOnFullscreen) {
    if (auto* rect = r.get()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
  }
}

void VideoPlayerPanel::OnApplicationFocus(bool focused) {
  if (focused) return;
  if (auto* media = _mediaPlayer.get()) media->Pause();
}

void VideoPlayerPanel::OnDisable() { Audio::FadePlaylist(1); }

void VideoPlayerPanel::OnDestroy() {
  if (_listening) DeviceOrientation::_onOrientationChanged().Remove(_orientationListener);
  _listening = false;
  Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
  // Uses the current index and the player while they are still at hand, so closing the window
  // midway also reports an end.
  SendVideoEndData();
  if (auto* sounds = dynamic_cast<ui::IDinosaurSoundEvents*>(_dinoSound.get())) sounds->SetMute(false);
  StopAllCoroutines();
}

}  // namespace ca::zepho
