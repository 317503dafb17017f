/*
 * Starts the mini-games from the games tab and builds the tab itself. Each play method passes its
 * content label to DownloadGame together with a function that makes the routine to run once the
 * download has succeeded. That routine shows the loading window first, then opens the game's
 * set-up or loads the runner's scene. Since the tab can disappear during any of these waits, the
 * code holds it through a Ref and checks it before use.
 */
#include "screens/games/games_window.h"

#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "screens/games/game_launch.h"
#include "screens/games/game_windows.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/orvinet_addresses.h"
#include "games/runner/runner_addresses.h"
#include "games/soundscape/soundscape_content.h"
#include "screens/menu/menu_hud.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::ui {

using engine::operator co_await;

void GamesWindow::DownloadGame(const engine::content::AssetLabelReference& gameLabel,
                               std::function<engine::Routine()> next) {
  // The game's windows replace this one while the routine runs: it runs on the window
  // manager, and keeps this window only as a weak handle.
  engine::Behaviour* host = UI::Instance();
  // Without a window manager the tab hosts the routine itself, and the launch then lasts no longer
  // than the tab does.
  game_launch::DownloadGame(host ? *host : static_cast<engine::Behaviour&>(*this), gameLabel, std::move(next));
}

void GamesWindow::PlayRunner() {
  engine::Ref<GamesWindow> self(this);
  // Copied now because the function below runs after the download. If the tab is gone by then, it
  // returns an empty routine and nothing opens.
  WindowReference loading = _runner._loading;
  DownloadGame(_runner._Labelabel, [self, loading] {
    auto* me = self.get();
    return me ? me->OpenRunner(loading) : engine::Routine{};
  });
}

void GamesWindow::Nurturing() {
  engine::Ref<GamesWindow> self(this);
  // The whole entry is copied into the function, which still needs the tab itself to create the
  // routine.
  OpenGameData data = _nurturing;
  DownloadGame(data._Labelabel, [self, data] {
    auto* me = self.get();
    return me ? me->GameRoutineLandScape(data._loading, data._setup) : engine::Routine{};
  });
}

void GamesWindow::Orvinet() {
  engine::Ref<GamesWindow> self(this);
  OpenGameData data = _orvinet;
  DownloadGame(data._Labelabel, [self, data] {
    auto* me = self.get();
    return me ? me->GameRoutineLandScape(data._loading, data._setup) : engine::Routine{};
  });
}

void GamesWindow::PlaySoundScape() {
  engine::Ref<GamesWindow> self(this);
  DownloadGame(_soundScape._Labelabel, [self] {
    auto* me = self.get();
    return me ? me->SoundscapeRoutine() : engine::Routine{};
  });
}

// The references are taken by value so that they live in the coroutine's own frame across the
// wait; references to the caller's objects could dangle. The set-up opens before the tab closes,
// and does so even if the tab has gone meanwhile.
engine::Routine GamesWindow::GameRoutineLandScape(WindowReference loading, WindowReference setup) {
  engine::Ref<GamesWindow> self(this);
  co_await game_launch::OpenLoadingInLandscape(std::move(loading));
  UI::Open(setup);
  if (auto* me = self.get()) UI::CloseInstant(me);
}

engine::Routine GamesWindow::OpenRunner(WindowReference loading) {
  engine::Ref<GamesWindow> self(this);
  // The flag lives in this coroutine's frame, so its address stays valid while the inner routine
  // is awaited. It starts as false, so a launch that never reports success keeps the tab open.
  bool loaded = false;
  co_await game_launch::OpenRunner(std::move(loading), _runnerTuto, _runnerScrollmap, &loaded);
  if (!loaded) co_return;  // left on the tab, able to go on
  if (auto* me = self.get()) UI::CloseInstant(me);
}

engine::Routine GamesWindow::SoundscapeRoutine() {
  // Read before the first wait: after it the routine touches no member, so it can finish without
  // the tab.
  WindowReference setup = _soundScape._setup;
  auto loading = UI::Open(_soundScape._loading, {}, {}, true, false);
  co_await loading;
  // The bool false makes the set-up show its picker first.
  auto opened = UI::Open(setup, std::any(false));
  co_await opened;
}

}  // namespace ca::zepho::ui

namespace ca::zepho::ui {

void RegisterGamesWindowTemplate() {
  templates::RegisterTemplate(screens::GAMES_WINDOW, "GamesWindow", [](engine::GameObject& root) {
    using templates::Place;
    auto* w = templates::MakeWindowRoot<GamesWindow>(
        root, {WindowLayers::Foreground, Window::BackBehaviour::Ignore, false, true});
    templates::AddImage(root, "Background", Place::Fill())->SetRaycastTarget(false);
    templates::AddLocalizedText(root, "Title", Place::Band(0.82f, 0.9f), "Games/Title");
    // The set-up reference stays empty because the runner goes straight to one of the two scenes
    // set below.
    w->_runner = {engine::content::AssetLabelReference(runner::addresses::LABEL), WindowReference(screens::BEHIND_HUD_LOADING.guid),
                  {}};
    w->_runnerTuto = engine::content::AssetReference(runner::addresses::GAME_SCENE.guid);
    w->_runnerScrollmap = engine::content::AssetReference(runner::addresses::SCROLL_MAP_SCENE.guid);
    w->_nurturing = {engine::content::AssetLabelReference(nurturing::addresses::LABEL),
                     WindowReference(nurturing::addresses::LOADING.guid), WindowReference(nurturing::addresses::SETUP.guid)};
    w->_orvinet = {engine::content::AssetLabelReference(orvinet::addresses::LABEL),
                   WindowReference(orvinet::addresses::LOADING.guid), WindowReference(orvinet::addresses::SETUP.guid)};
    w->_soundScape = {engine::content::AssetLabelReference(soundscape::addresses::LABEL),
                      WindowReference(soundscape::addresses::LOADING.guid),
                      WindowReference(soundscape::addresses::SETUP.guid)};
    struct Entry {
      const char* name;
      void (GamesWindow::*play)();
    };
    // Each name is both the button's object name and the end of its text term, as in
    // "Games/Runner", so renaming an entry also changes the term looked up.
    const Entry entries[] = {{"Runner", &GamesWindow::PlayRunner},
                             {"Nurturing", &GamesWindow::Nurturing},
                             {"Orvinet", &GamesWindow::Orvinet},
                             {"SoundScape", &GamesWindow::PlaySoundScape}};
    engine::GameObject* list = templates::AddRect(root, "List", Place::Band(0.12f, 0.8f));
    // The list is split into four equal rows and y is a row's centre: 0.875, 0.625, 0.375 and
    // 0.125. A fifth entry would land at -0.125, below the list, so adding one means changing the
    // start, the step and the button height.
    float y = 0.875f;
    for (const Entry& e : entries) {
      engine::ui::Button* button = templates::AddButton(*list, e.name, Place::At({0.5f, y}, {800, 260}));
      templates::LocalizeLabel(button, std::string("Games/") + e.name);
      templates::Bind(button, w, e.play);
      y -= 0.25f;
    }
  });
}

}  // namespace ca::zepho::ui
