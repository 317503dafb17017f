/*
 * Assembles the video player window as a tree of objects in code and registers that builder under
 * two keys. BuildVideoPlayerPanel makes the root and its panel component first, then hands the
 * panel to one builder per section, which creates the objects and stores them in the panel's
 * fields. The sections depend on each other in order: BuildDisplay returns the controls that the
 * end panel needs, and BuildInfos returns the component that the playlist needs. Playlist rows are
 * not made with the window; BuildRow is stored as a prefab function and runs when rows are
 * instantiated.
 */
#include "video/video_templates.h"

#include "framework/ui/canvas_group_animations.h"
#include "platform/content/addressables.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "platform/mediaplayer/media_player.h"
#include "platform/texture/raw_image.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"
#include "screens/windows/instructions.h"
#include "video/ending_video_panel.h"
#include "video/manage_internet_error.h"
#include "video/release_date.h"
#include "video/scroll_playlist.h"
#include "video/thumbnail_video_gallery.h"
#include "video/thumbnail_video_player.h"
#include "video/video_infos.h"
#include "video/video_player_panel.h"
#include "video/video_thumbnails_instantiator.h"
#include "video/video_ui.h"

namespace ca::zepho {
namespace {

using engine::GameObject;
using engine::localization::LocalizedString;
using ui::templates::AddButton;
using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::AddText;
using ui::templates::Place;

// BuildRow sizes each row with this and BuildPlaylist passes it to ScrollPlaylist as the element
// height, so both follow one value.
constexpr float kRowHeight = 300;

// A band along the bottom of the parent, `height` tall (its size delta carries the height).
Place Bottom(float height) { return {{0, 0}, {1, 0}, {0, 0}, {0, height}}; }

// The handler keeps a Ref and resolves it at click time, so a click that comes after the target is
// gone does nothing. T is deduced from the pointer, and F must be callable with a T&.
template <typename T, typename F>
void OnClick(engine::ui::Button* button, T* target, F f) {
  engine::Ref<T> ref(target);
  button->onClick().Add([ref, f] {
    if (auto* t = ref.get()) f(*t);
  });
}

void SetDateTerms(ReleaseDate& date) {
  date._today = {VideoTerms::TODAY};
  date._yesterday = {VideoTerms::YESTERDAY};
  date._daysAgo = {VideoTerms::DAYS_AGO};
  date._aWeekAgo = {VideoTerms::A_WEEK_AGO};
  date._weeksAgo = {VideoTerms::WEEKS_AGO};
  date._aMonthAgo = {VideoTerms::A_MONTH_AGO};
  date._monthsAgo = {VideoTerms::MONTHS_AGO};
  date._moreThanAYear = {VideoTerms::MORE_THAN_A_YEAR};
}

// The ReleaseDate component sits on the same object as its text, so a caller can hide both through
// date->gameObject(), as BuildRow does.
ReleaseDate* AddDate(GameObject& parent, const Place& place) {
  GameObject* o = AddText(parent, "Date", place)->gameObject();
  auto* date = o->AddComponent<ReleaseDate>();
  SetDateTerms(*date);
  return date;
}

// The prompts of the connectivity gate, made once per run of the asset store.
struct GateData {
  // Held as Ref so that Prompts can tell when one of these assets no longer exists.
  engine::Ref<Instructions> lte, retry, cancel;
};

// Makes a prompt of one page with one button. The arguments are localization terms, not display
// text.
Instructions* MakePrompt(const char* title, const char* text, const char* button) {
  auto* data = engine::ScriptableObject::CreateInstance<Instructions>();
  data->_title = LocalizedString(title);
  Instructions::Instruction page;
  page._text = LocalizedString(text);
  data->_instructions = {page};
  data->_buttons = {LocalizedString(button)};
  return data;
}

// The static outlives the assets it points to. When one of the three refs is empty, on the first
// call or after the assets were destroyed, all three are made again, so the set stays of one
// generation.
const GateData& Prompts() {
  static GateData data;
  if (!data.lte || !data.retry || !data.cancel) {
    data.lte = MakePrompt(VideoTerms::MOBILE_DATA_TITLE, VideoTerms::MOBILE_DATA_TEXT, VideoTerms::MOBILE_DATA_ACCEPT);
    data.retry = MakePrompt(VideoTerms::NO_INTERNET_TITLE, VideoTerms::NO_INTERNET_TEXT, VideoTerms::NO_INTERNET_RETRY);
    // Shares title and button with the retry prompt; just the text differs.
    data.cancel =
        MakePrompt(VideoTerms::NO_INTERNET_TITLE, VideoTerms::NO_INTERNET_LAST_TEXT, VideoTerms::NO_INTERNET_RETRY);
  }
  return data;
}

// ---- a playlist row ----

void BuildRow(GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({1000, kRowHeight});
  // Invisible, but unlike the images below it keeps its raycast target, so a tap anywhere on the
  // row lands on the root, where the button is.
  root.AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0});
  auto* button = root.AddComponent<engine::ui::Button>();
  GameObject* content = AddRect(root, "Content", Place::Fill());
  content->AddComponent<engine::ui::CanvasGroup>();
  auto* animations = content->AddComponent<ui::CanvasGroupAnimations>();
  auto* background = AddImage(*content, "Background", Place::Fill());
  background->SetRaycastTarget(false);
  // Hidden at first, like the Playing mark below. Both are handed to the row component, which can
  // then switch them.
  background->SetEnabled(false);
  auto* picture =
      AddRect(*content, "Picture", Place::At({0.2f, 0.5f}, {256, 256}))->AddComponent<engine::ui::RawImage>();
  picture->SetRaycastTarget(false);
  auto* play = AddImage(*content, "Play", {{0, 0}, {1, 1}, {0, 0}, {0, 0}});
  play->SetRaycastTarget(false);
  auto* playing = AddImage(*content, "Playing", Place::At({0.2f, 0.5f}, {80, 80}));
  playing->SetRaycastTarget(false);
  playing->SetEnabled(false);
  auto* title = AddText(*content, "Title", Place::Band(0.5f, 0.9f));
  ReleaseDate* date = AddDate(*content, Place::Band(0.1f, 0.45f));
  date->gameObject()->SetActive(false);
  // A child of the root and not of Content, so fading Content's CanvasGroup does not fade the
  // spinner with it. It shares the picture's anchor of (0.2, 0.5) and therefore sits over the
  // picture's centre.
  GameObject* spinner = AddImage(root, "Loading", Place::At({0.2f, 0.5f}, {80, 80}))->gameObject();
  spinner->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);

  auto* row = root.AddComponent<ThumbnailVideoGallery>();
  row->_thumbnail = picture;
  row->_loading = spinner;
  row->_animations = animations;
  row->_title = title;
  row->_backgroundImage = background;
  row->_playImage = play;
  row->_currentPlayingImages = {playing};
  OnClick(button, row, [](ThumbnailVideoGallery& r) { r.OnButtonClick(); });
}

// ---- the window ----

VideoUI* BuildDisplay(GameObject& holder, VideoPlayerPanel& w, engine::media::MediaPlayer* media) {
  // The touch area, overlay, controls and skip buttons all hang below Display and not directly
  // below the holder, so they travel with the picture when Display is given another parent.
  GameObject* display = AddRect(holder, "Display", Place::Fill());
  display->AddComponent<engine::ui::RawImage>()->SetColor({0, 0, 0, 1});
  w._videoDisplay = display->transform();
  w._display = display;

  // Created before the controls so that it lies beneath them and their buttons get their own taps.
  // It is transparent but still receives the pointer; VideoUI treats a pointer-up here as a tap on
  // the video.
  GameObject* touch = AddImage(*display, "Touch", Place::Fill(), {0, 0, 0, 0})->gameObject();
  auto* touchTrigger = touch->AddComponent<engine::ui::EventTrigger>();
  GameObject* overlay = AddRect(*display, "Overlay", Place::Fill());
  auto* feedback = overlay->AddComponent<engine::media::MediaPlayerOverlay>();
  w._overlay = overlay;

  GameObject* controls = AddRect(*display, "Controls", Bottom(120));
  auto* controlsGroup = controls->AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Button* playButton = AddButton(*controls, "Play", Place::At({0.06f, 0.5f}, {100, 100}));
  GameObject* time = AddRect(*controls, "Time", {{0.12f, 0.3f}, {0.75f, 0.7f}, {0, 0}, {0, 0}});
  auto* slider = time->AddComponent<engine::ui::Slider>();
  // VideoUI::CreateTimelineDragEvents looks for this trigger on the slider's own object. Without
  // it that method returns early and dragging the slider no longer seeks.
  time->AddComponent<engine::ui::EventTrigger>();
  auto* timeText = AddText(*controls, "TimeText", {{0.76f, 0}, {1, 1}, {0, 0}, {0, 0}});

  GameObject* skip = AddRect(*display, "Skip", Place::Band(0.35f, 0.65f));
  auto* skipGroup = skip->AddComponent<engine::ui::CanvasGroup>();
  engine::ui::Button* previous = AddButton(*skip, "Previous", Place::At({0.1f, 0.5f}, {120, 120}), "<");
  engine::ui::Button* next = AddButton(*skip, "Next", Place::At({0.9f, 0.5f}, {120, 120}), ">");
  // Placed directly on Display, outside the two groups that VideoUI fades, so this button does not
  // fade out with the other controls.
  engine::ui::Button* fullScreen = AddButton(*display, "FullScreen", Place::At({0.94f, 0.92f}, {90, 90}));

  auto* ui = display->AddComponent<VideoUI>();
  ui->_mediaPlayer = media;
  ui->_overlayManager = feedback;
  ui->_sliderTime = slider;
  ui->_videoTouch = touchTrigger;
  ui->_controlsGroup = controlsGroup;
  ui->_previousAndSkipGroup = skipGroup;
  ui->_rootRect = display->GetComponent<engine::ui::RectTransform>();
  ui->_textTimeDuration = timeText;
  // VideoUI needs only the button's image, whose sprite it swaps; the click itself is wired below.
  ui->_playButton = playButton->gameObject()->GetComponent<engine::ui::Image>();
  // Each sprite shows what a press will do: the play symbol while paused, and the pause symbol,
  // kept in _stopSprite, while playing.
  ui->_playSprite = "Video/Play";
  ui->_stopSprite = "Video/Pause";

  // Play and pause go to the controls, while previous, next and full screen go to the window
  // component.
  OnClick(playButton, ui, [](VideoUI& u) { u.TogglePlayPause(); });
  OnClick(previous, &w, [](VideoPlayerPanel& p) { p.PlayPrevious(); });
  OnClick(next, &w, [](VideoPlayerPanel& p) { p.PlayNext(); });
  OnClick(fullScreen, &w, [](VideoPlayerPanel& p) { p.ToggleFullScreen(); });
  w._previousButton = previous->gameObject();
  w._mediaBar = {controls->GetComponent<engine::ui::RectTransform>()};
  w._rectsToReplaceOnFullscreen = {controls->GetComponent<engine::ui::RectTransform>()};
  return ui;
}

// Splits the wiring in two: the title, date and description texts go to the window, while the
// groups and rects that opening and closing work on go to VideoInfos. The returned component is
// needed by BuildPlaylist.
VideoInfos* BuildInfos(GameObject& root, VideoPlayerPanel& w) {
  GameObject* infos = AddRect(root, "Infos", Place::Band(0.5f, 0.62f));
  auto* layout = infos->AddComponent<engine::ui::VerticalLayoutGroup>();
  w._videoInfos = infos;
  w._title = AddText(*infos, "Title", Place::Band(0.5f, 1.f));
  w._releaseDate = AddDate(*infos, Place::Band(0.25f, 0.5f));
  engine::ui::Button* toggle = AddButton(*infos, "DescriptionButton", Place::At({0.9f, 0.5f}, {90, 90}));
  GameObject* bar = AddRect(*infos, "Bar", Bottom(60));

  GameObject* description = AddRect(*infos, "Description", Place::Fill());
  GameObject* viewport = AddRect(*description, "Viewport", Place::Fill());
  GameObject* content = AddRect(*viewport, "Content", Place::Fill());
  w._description = AddText(*content, "Text", Place::Fill());
  auto* scroll = description->AddComponent<engine::ui::ScrollRect>();
  // The scroll rect sits on Description, Viewport is the opening and Content is the part that
  // moves. The description text must stay inside Content to scroll.
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  scroll->SetViewport(viewport->GetComponent<engine::ui::RectTransform>());
  scroll->SetHorizontal(false);

  // Closed hangs below Infos, but Opened hangs below Description, so hiding Description also hides
  // Opened. Their canvas groups become the closed and open sets of VideoInfos.
  GameObject* closeGroup = AddRect(*infos, "Closed", Place::Fill());
  GameObject* openGroup = AddRect(*description, "Opened", Place::Fill());

  auto* v = infos->AddComponent<VideoInfos>();
  v->_activesOnOpen = {openGroup->AddComponent<engine::ui::CanvasGroup>()};
  v->_activesOnClose = {closeGroup->AddComponent<engine::ui::CanvasGroup>()};
  v->_maskRectTransform = description->GetComponent<engine::ui::RectTransform>();
  v->_viewportRectTransform = viewport->GetComponent<engine::ui::RectTransform>();
  v->_hudBarRectTransform = bar->GetComponent<engine::ui::RectTransform>();
  v->_scrollContent = content->GetComponent<engine::ui::RectTransform>();
  v->_videoBarLayoutGroup = layout;
  OnClick(toggle, v, [](VideoInfos& i) { i.ToggleVideoDescription(); });
  // The same guard as in OnClick, written out because this event passes a value to its handler.
  engine::Ref<VideoInfos> infosRef(v);
  scroll->onValueChanged().Add([infosRef](engine::Vector2 value) {
    if (auto* i = infosRef.get()) i->OnDescriptionScrollValueChanged(value);
  });
  return v;
}

void BuildPlaylist(GameObject& root, VideoPlayerPanel& w, VideoInfos* infos) {
  GameObject* playlist = AddRect(root, "Playlist", Place::Band(0.08f, 0.5f));
  w._playlist = playlist->AddComponent<engine::ui::CanvasGroup>();
  GameObject* viewport = AddRect(*playlist, "Viewport", Place::Fill());
  // Anchored across the full width of the viewport's top edge, so the list starts at the top.
  GameObject* content = AddRect(*viewport, "Content", {{0, 1}, {1, 1}, {0, -6000}, {0, 0}});
  auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
  // Rows keep the height that BuildRow gives them; the layout group only positions them.
  layout->SetChildControlHeight(false);
  // Lives among the rows in Content, which is why VideoThumbnailsInstantiator has to move it back
  // to the end after adding rows.
  GameObject* spinner = AddImage(*content, "Spinner", Place::At({0.5f, 0.5f}, {100, 100}))->gameObject();
  auto* scroll = playlist->AddComponent<engine::ui::ScrollRect>();
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  scroll->SetViewport(viewport->GetComponent<engine::ui::RectTransform>());
  scroll->SetHorizontal(false);
  w._scrollRect = scroll;

  auto* scrollPlaylist = playlist->AddComponent<ScrollPlaylist>();
  scrollPlaylist->_scrollRect = scroll;
  scrollPlaylist->_videoInfos = infos;
  scrollPlaylist->_elementsHeight = kRowHeight;

  auto* pages = playlist->AddComponent<VideoThumbnailsInstantiator>();
  // A name and a builder function stand in for a prefab: LoadThumbnails instantiates a row from
  // this pair each time, so no row exists until it is called.
  pages->_thumbnailsPrefab = {"Row", BuildRow};
  pages->_layoutRoot = content->transform();
  pages->_loading = spinner;
  w._videoThumbNail = pages;
}

void BuildEndPanel(GameObject& root, VideoPlayerPanel& w, VideoUI* ui) {
  // Takes the same band, 0.62 to 0.92, as Small in BuildVideoPlayerPanel, so the panel covers the
  // small video. Change the two together. At 0.8 alpha the picture behind stays dimly visible.
  GameObject* end = AddImage(root, "End", Place::Band(0.62f, 0.92f), {0, 0, 0, 0.8f})->gameObject();
  auto* params = end->AddComponent<engine::localization::LocalizationParams>();
  auto* caption = AddText(*end, "Caption", Place::Band(0.75f, 0.95f))
                      ->gameObject()
                      ->AddComponent<engine::localization::LocalizedText>();
  engine::ui::Button* nextButton = AddButton(*end, "Next", Place::At({0.5f, 0.45f}, {300, 300}));
  auto* picture = AddRect(*nextButton->gameObject(), "Picture", Place::Fill())->AddComponent<engine::ui::RawImage>();
  picture->SetRaycastTarget(false);
  GameObject* spinner = AddImage(*nextButton->gameObject(), "Loading", Place::At({0.5f, 0.5f}, {80, 80}))->gameObject();
  // The tile sits on the button's own object, so the Next button shows the coming video and its
  // click goes to the tile, while the separate PlayNext button goes to the panel.
  auto* tile = nextButton->gameObject()->AddComponent<ThumbnailVideoPlayer>();
  tile->_thumbnail = picture;
  tile->_loading = spinner;
  engine::ui::Button* replay = AddButton(*end, "Replay", Place::At({0.2f, 0.15f}, {250, 100}));
  engine::ui::Button* playNext = AddButton(*end, "PlayNext", Place::At({0.8f, 0.15f}, {250, 100}));

  auto* panel = end->AddComponent<EndingVideoPanel>();
  panel->_UI = ui;
  panel->_params = params;
  panel->_localize = caption;
  panel->_replayText = VideoTerms::REPLAY;
  panel->_playNextText = VideoTerms::PLAY_NEXT;
  // Must match the {Time} placeholder in the replay term.
  panel->_paramName = "Time";
  OnClick(nextButton, tile, [](ThumbnailVideoPlayer& t) { t.OnButtonClick(); });
  OnClick(replay, panel, [](EndingVideoPanel& p) { p.Replay(); });
  OnClick(playNext, panel, [](EndingVideoPanel& p) { p.Play(); });
  w._endPanel = panel;
  // The panel starts closed, and is switched off only after its components are added and wired.
  end->SetActive(false);
}

}  // namespace

void BuildVideoPlayerPanel(GameObject& root) {
  auto* w = ui::templates::MakeWindowRoot<VideoPlayerPanel>(
      root, {ui::WindowLayers::Middleground, ui::Window::BackBehaviour::Ignore, false, true});
  w->_selfRef = ui::WindowReference(ui::screens::VIDEO_PLAYER_PANEL.guid);
  AddImage(root, "Background", Place::Fill(), {0, 0, 0, 1})->SetRaycastTarget(false);

  auto* gate = root.AddComponent<ManageInternetError>();
  const GateData& prompts = Prompts();
  // The prompts are shared: as long as they exist, each window built gets the same three objects.
  gate->_lTE = prompts.lte.get();
  gate->_noInternetRetry = prompts.retry.get();
  gate->_noInternetCancel = prompts.cancel.get();

  // The player has an object of its own outside Display, so moving the display between its parents
  // leaves the player where it is.
  GameObject* media = AddRect(root, "Media", Place::Fill());
  auto* player = media->AddComponent<engine::media::MediaPlayer>();
  w->_mediaPlayer = player;

  // Small and Fullscreen are the two places for the display. It starts in Small's Holder, and
  // Fullscreen starts empty and inactive.
  GameObject* small = AddRect(root, "Small", Place::Band(0.62f, 0.92f));
  GameObject* holder = AddRect(*small, "Holder", Place::Fill());
  w->_smallScreenParent = small;
  GameObject* fullscreen = AddRect(root, "Fullscreen", Place::Fill());
  fullscreen->SetActive(false);
  w->_fullscreen = fullscreen;

  VideoUI* controls = BuildDisplay(*holder, *w, player);
  VideoInfos* infos = BuildInfos(root, *w);
  BuildPlaylist(root, *w, infos);
  BuildEndPanel(root, *w, controls);

  // Created last so that it lies above the other sections. When active, it catches touches without
  // changing the picture.
  GameObject* blocker = AddImage(root, "InputBlocker", Place::Fill(), {0, 0, 0, 0})->gameObject();
  blocker->SetActive(false);
  w->_inputBlocker = blocker;
}

// Registers the same builder under the GUID and the address, so the window can be opened by
// either.
void RegisterVideoTemplates() {
  for (const char* key : {ui::screens::VIDEO_PLAYER_PANEL.guid, ui::screens::VIDEO_PLAYER_PANEL.address})
    engine::content::Addressables::RegisterTemplate(key, "VideoPlayerPanel", BuildVideoPlayerPanel);
}

}  // namespace ca::zepho
