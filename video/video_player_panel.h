#pragma once
// The window that plays a list of videos: the gallery (from the menu's Video button) or a
// dinosaur's own videos (from its card). It streams the current video, shows the playlist
// (loaded page by page as it is scrolled), the title, release date and description of the
// current video, a full-screen landscape view and the end panel that counts down to the
// next video. Every playback goes through the connectivity gate. Video starts and ends go to
// analytics; the paddock's dinosaur is silent while the window is open; music fades out.
//
// Only http and https addresses are played: a video address comes from the video service,
// and must not make the player open a local file. With no list, or an empty one, nothing
// is loaded or played.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "framework/mobile/orientation.h"
#include "framework/ui/window.h"
#include "platform/engine/event.h"
#include "platform/mediaplayer/media_player.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "video/video_data.h"

namespace ca::zepho {

class EndingVideoPanel;
class ManageInternetError;
class ReleaseDate;
class ScrollPlaylist;
class VideoController;
class VideoThumbnailsInstantiator;

class VideoPlayerPanel : public ui::Window {
 public:
  // Authored.
  ui::WindowReference _selfRef;
  engine::Ref<engine::media::MediaPlayer> _mediaPlayer;
  engine::Ref<engine::ui::Text> _description;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<ReleaseDate> _releaseDate;
  engine::Ref<VideoThumbnailsInstantiator> _videoThumbNail;
  engine::Ref<engine::GameObject> _fullscreen;
  engine::Ref<engine::GameObject> _smallScreenParent;
  engine::Ref<engine::Transform> _videoDisplay;
  std::vector<engine::Ref<engine::ui::RectTransform>> _mediaBar;
  engine::Ref<engine::GameObject> _inputBlocker;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  engine::Ref<EndingVideoPanel> _endPanel;
  float _timeBeforeReplay = 5;
  engine::Ref<engine::GameObject> _previousButton;
  engine::Ref<engine::GameObject> _videoInfos;
  engine::Ref<engine::GameObject> _display;
  engine::Ref<engine::GameObject> _overlay;
  std::vector<engine::Ref<engine::ui::RectTransform>> _rectsToReplaceOnFullscreen;
  engine::Ref<engine::ui::CanvasGroup> _playlist;

  static constexpr float INPUT_BLOCK_SECONDS = 1.f;
  static constexpr float PLAYLIST_BOTTOM = 0.02f;

  void OnEnable() override;
  void Init(const std::any& parameter) override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDisable() override;
  void OnDestroy() override;

  void ManageError();
  void PlayVideo();
  void PlayByID(int id);
  void PlayNext();
  void PlayPrevious();
  void ToggleFullScreen();
  void SendVideoEndData();
  void OnThumbnailLoaded() { _videoLoading = false; }
  void OnThumbnailLoadedError() { ManageError(); }
  void OnOrientationChanged(mobile::Orientation orientation);
  engine::Routine DelayToFetchVideoTime(std::string url, std::string title);
  engine::Routine BlockInput();
  // Closes the window's layer and opens `self` anew (runs on the window manager's object).
  static engine::Routine ResetRoutine(ui::WindowReference self);

  // Run-time state.
  const std::optional<VideoPlayer>& _VideoPlayerData() const { return _videoPlayerData; }
  bool _ToggleFullSceen() const { return _toggleFullSceen; }
  bool _WaitingForNext() const { return _waitingForNext; }
  bool _VideoLoading() const { return _videoLoading; }
  int _LastVideoIndex() const { return _lastVideoIndex; }
  bool _Init() const { return _init; }

 private:
  const std::vector<VideoData>* List() const;
  const VideoData* Current() const;
  int NextIndex() const;
  void LoadNextPage();
  void ShowVideoAreas(bool shown);

  std::string _currentLanguage;
  std::optional<VideoPlayer> _videoPlayerData;
  bool _toggleFullSceen = false;
  engine::Ref<engine::Component> _dinoSound;
  engine::Ref<VideoController> _controller;
  engine::Ref<ManageInternetError> _manageInternetError;
  bool _videoLoading = true;
  bool _waitingForNext = false;
  bool _init = false;
  engine::Ref<ScrollPlaylist> _scrollPlaylist;
  int _lastVideoIndex = 0;
  engine::ListenerId _orientationListener = 0;
  bool _listening = false;
  engine::Coroutine _fetchTime;
};

}  // namespace ca::zepho
