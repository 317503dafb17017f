#pragma once
// The menu shell: the window on the HUD layer that stays open for the whole run, with the
// footer (Home, Collection, Scan, Video, Games) and header (Settings, Wishlist) buttons, an
// image that blocks the buttons while a section change or a long operation runs, and a
// badge shown while the background download of dinosaur content goes on.
//
// Every section change goes through a button: it marks itself current, arranges the
// layers, makes sure the main scene is loaded, switches the main scene's view, opens or
// shows its section window again and lifts the blocker. The section saved as current
// outlives the shell and every scene change.
//
// Other screens use the static operations; each finds the open shell and does nothing (or
// gives none) when there is none.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/content/addressables.h"
#include "platform/engine/event.h"
#include "platform/ui/animator.h"

namespace ca::zepho::ui {

class HUDBtn;
class HUDFooterHomeBtn;
class IMainSceneViews;

class MenuHUD : public Window {
 public:
  // A value other than None is the button's index in the shell's button list.
  enum class HUDButton : std::int32_t {
    None = -1,
    Home = 0,
    Collection = 1,
    Scan = 2,
    Video = 3,
    Games = 4,
    Settings = 5,
    Wishlist = 6,
  };

  static constexpr const char* MAIN_SCENE_NAME = "Main";
  // Real-time seconds the download badge waits before it decides.
  static constexpr float BADGE_DELAY = 1.5f;
  static constexpr int LOAD_PRIORITY = 100;

  // ---- static operations ----
  static void Block();
  static void UnBlock();
  static const WindowPrefab* GetBackgroundStatic();
  static const WindowPrefab* GetLoadingStatic();
  static bool IsBackgroundOpenStatic();
  static HUDButton LastOpenButton();

  // ---- the window ----
  // Locks the screen to portrait.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  // The parameter is a bool: false re-enters the saved section (as a tap on its button),
  // true leaves that to the screen that opened the shell.
  void Init(const std::any& parameter) override;

  void SetNewCurrentToggleButton(HUDButton btn);
  void SetNewCurrentToggleButton(HUDBtn* btn, bool saveAsLast);
  // Exactly as a tap on that button.
  void ClickBtn(HUDButton btn);
  void SetDefault();
  void SetHome();
  void SetScan();
  // When a header page closes: the saved section's button becomes current again (not
  // saved again), its main-scene view comes back; whether that section uses the background.
  bool RestoreLastToggleButtonAndReturnBackgroundUsed();
  bool IsBackgroundOpen() const;
  // Loads the main scene unless it is active (after the empty scene when a reload is forced).
  engine::Routine LoadMainIfNecessary();
  void GoBackToHome(bool forceMainSceneReload);
  // The shell's entrance after the globe intro, or its final state when it was shown.
  void Appear();
  void SetBlock(bool block);
  // Shows or hides the download badge by the connection and the background preload.
  void ShowDownloadInProgress();

  engine::Transform* GetWishListPos() const { return _wishListPos.get(); }
  const WindowPrefab* GetBackground() const { return _background.build ? &_background : nullptr; }
  const WindowPrefab* GetLoading() const { return _loading.build ? &_loading : nullptr; }
  HUDBtn* CurrentToggledButton() const;
  HUDBtn* Button(HUDButton btn) const;
  int IndexOf(const HUDBtn* btn) const;
  bool Blocked() const;

  // Template settings.
  void SetBlockedImage(engine::GameObject* image) { _blockedImg = image; }
  void SetButtons(const std::vector<HUDBtn*>& buttons);
  void SetFirstToggled(HUDFooterHomeBtn* btn);
  void SetSceneRefs(engine::content::AssetReference mainScene, engine::content::AssetReference emptyScene) {
    _mainSceneRef = std::move(mainScene);
    _emptySceneRef = std::move(emptyScene);
  }
  void SetDownloadInProgress(engine::GameObject* badge) { _downloadInProgress = badge; }
  void SetWishListPos(engine::Transform* anchor) { _wishListPos = anchor; }
  void SetBackgroundTemplate(WindowPrefab background) { _background = std::move(background); }
  void SetLoadingTemplate(WindowPrefab loading) { _loading = std::move(loading); }

  static void ResetForTests();

 private:
  static MenuHUD* Open();
  IMainSceneViews* FindMain();
  engine::ui::Animator* ShellAnimator() const;
  engine::Routine BadgeRoutine();
  engine::Routine LoadScene(engine::content::AssetReference scene);
  void HideBadge();

  engine::Ref<engine::GameObject> _blockedImg;
  std::vector<engine::Ref<HUDBtn>> _buttons;
  engine::Ref<HUDBtn> _firstToggled;
  engine::content::AssetReference _mainSceneRef;
  engine::content::AssetReference _emptySceneRef;
  engine::Ref<engine::GameObject> _downloadInProgress;
  engine::Ref<engine::Transform> _wishListPos;
  WindowPrefab _background;
  WindowPrefab _loading;
  engine::Ref<engine::Component> _main;
  engine::Ref<HUDBtn> _currentToggledButton;
  bool _forceMainSceneReload = false;
  engine::ListenerId _preloadOverListener = 0;
  bool _listening = false;
  engine::Coroutine _badgeRoutine;
};

}  // namespace ca::zepho::ui
