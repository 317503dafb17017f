/*
 * Keeps the menu shell's state: which button is current, which section is saved, whether taps are
 * blocked, and which view the main scene shows. Init marks the saved button and normally clicks
 * it; from there the button's routine calls back into SetNewCurrentToggleButton,
 * LoadMainIfNecessary and a view setter. Making a button current raises the blocker, and whoever
 * starts the change has to lift it with UnBlock. The saved section lives outside the window, so a
 * shell opened later resumes it.
 */
#include "screens/menu/menu_hud.h"

#include "content/assets_controller.h"
#include "core/preload/addressables_preloader.h"
#include "framework/kit/service_state.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "screens/home/home_intro.h"
#include "screens/menu/hud_btn.h"
#include "screens/menu/hud_footer_home_btn.h"
#include "screens/menu/main_scene_views.h"

namespace ca::zepho::ui {
namespace {

// The section saved as current: it outlives the shell and every scene change.
struct ShellState {
  MenuHUD::HUDButton lastOpenBtn = MenuHUD::HUDButton::None;
};

ShellState& State() {
  return ServiceState<ShellState>([] { State() = ShellState{}; });
}

// The engine's copy suffix, "(Clone)".
constexpr size_t kCopySuffixLength = 7;

}  // namespace

// ---- static operations ----

MenuHUD* MenuHUD::Open() { return UI::GetWindow<MenuHUD>(); }

// Does nothing while no shell is open, so callers need not check.
void MenuHUD::Block() {
  if (MenuHUD* hud = Open()) hud->SetBlock(true);
}

void MenuHUD::UnBlock() {
  if (MenuHUD* hud = Open()) hud->SetBlock(false);
}

const WindowPrefab* MenuHUD::GetBackgroundStatic() {
  MenuHUD* hud = Open();
  return hud ? hud->GetBackground() : nullptr;
}

const WindowPrefab* MenuHUD::GetLoadingStatic() {
  MenuHUD* hud = Open();
  return hud ? hud->GetLoading() : nullptr;
}

bool MenuHUD::IsBackgroundOpenStatic() {
  MenuHUD* hud = Open();
  return hud && hud->IsBackgroundOpen();
}

MenuHUD::HUDButton MenuHUD::LastOpenButton() { return State().lastOpenBtn; }

void MenuHUD::ResetForTests() { State() = ShellState{}; }

// ---- set-up ----

void MenuHUD::SetButtons(const std::vector<HUDBtn*>& buttons) {
  _buttons.clear();
  for (auto* b : buttons) _buttons.emplace_back(b);
}

void MenuHUD::SetFirstToggled(HUDFooterHomeBtn* btn) { _firstToggled = engine::Ref<HUDBtn>(btn); }

void MenuHUD::Awake() {
  Window::Awake();
  mobile::DeviceOrientation::Lock(mobile::Orientation::Portrait, false);
}

void MenuHUD::OnEnable() {
  // A pending badge check is dropped first, so quick re-enables leave only one running.
  if (_badgeRoutine.IsRunning()) StopCoroutine(_badgeRoutine);
  _badgeRoutine = StartCoroutine(BadgeRoutine());
  // The flag pairs each subscription with one removal in OnDisable, so repeated enables do not add
  // listeners.
  if (!_listening) {
    _preloadOverListener = AddressablesPreloader::_onPreloadOver().AddScoped(this, [this] { HideBadge(); });
    _listening = true;
  }
  if (HomeIntro::_shown())
    if (auto* animator = ShellAnimator()) animator->SetTrigger("Final");
}

void MenuHUD::OnDisable() {
  if (_listening) {
    AddressablesPreloader::_onPreloadOver().Remove(_preloadOverListener);
    _listening = false;
  }
}

// The network can have changed while the app was away, so regaining focus restarts the badge
// check.
void MenuHUD::OnApplicationFocus(bool focused) {
  if (!focused || !isActiveAndEnabled()) return;
  if (_badgeRoutine.IsRunning()) StopCoroutine(_badgeRoutine);
  _badgeRoutine = StartCoroutine(BadgeRoutine());
}

void MenuHUD::Init(const std::any& parameter) {
  const bool* leaveSection = std::any_cast<bool>(&parameter);
  if (!leaveSection)
    engine::Debug::LogWarning("The menu shell was opened without its bool parameter; it re-enters its section");
  SetBlock(HomeIntro::_shown());
  FindMain();
  ShellState& state = State();
  HUDBtn* current = nullptr;
  for (size_t i = 0; i < _buttons.size(); ++i) {
    HUDBtn* btn = _buttons[i].get();
    if (!btn) continue;
    // With nothing saved, the first-toggled button counts as current; it is saved at once, so on
    // later passes only the index decides and no second button matches.
    bool isCurrent = (state.lastOpenBtn == HUDButton::None && btn == _firstToggled.get()) ||
                     static_cast<int>(i) == static_cast<int>(state.lastOpenBtn);
    btn->SetToggled(isCurrent);
    if (isCurrent) {
      current = btn;
      _currentToggledButton = btn;
      state.lastOpenBtn = static_cast<HUDButton>(i);
    }
  }
  // Only a parameter of true leaves the section alone; false, or no bool at all, clicks the
  // current button, which runs its whole section routine.
  if (current && !(leaveSection && *leaveSection)) current->OnClick();
}

// ---- buttons ----

HUDBtn* MenuHUD::Button(HUDButton btn) const {
  int i = static_cast<int>(btn);
  if (i < 0 || i >= static_cast<int>(_buttons.size())) return nullptr;
  return _buttons[static_cast<size_t>(i)].get();
}

int MenuHUD::IndexOf(const HUDBtn* btn) const {
  for (size_t i = 0; i < _buttons.size(); ++i)
    if (btn && _buttons[i].get() == btn) return static_cast<int>(i);
  return -1;
}

HUDBtn* MenuHUD::CurrentToggledButton() const { return _currentToggledButton.get(); }

void MenuHUD::SetNewCurrentToggleButton(HUDButton btn) {
  HUDBtn* b = Button(btn);
  if (!b) {
    engine::Debug::LogWarning("The menu shell has no button " + std::to_string(static_cast<int>(btn)));
    return;
  }
  SetNewCurrentToggleButton(b, true);
}

// The old button is cleared before the new one is marked, so passing the current button again
// leaves it toggled.
void MenuHUD::SetNewCurrentToggleButton(HUDBtn* btn, bool saveAsLast) {
  if (HUDBtn* current = _currentToggledButton.get()) current->SetToggled(false);
  _currentToggledButton = btn;
  if (btn) btn->SetToggled(true);
  // A button outside the list has index -1 and leaves the saved section as it was, as does a false
  // saveAsLast.
  if (saveAsLast)
    if (int i = IndexOf(btn); i >= 0) State().lastOpenBtn = static_cast<HUDButton>(i);
  SetBlock(true);
}

void MenuHUD::ClickBtn(HUDButton btn) {
  if (HUDBtn* b = Button(btn)) b->OnClick();
  else engine::Debug::LogWarning("The menu shell has no button " + std::to_string(static_cast<int>(btn)));
}

// Marks the saved button, or the first-toggled one, without running its routine: only the view
// changes. The blocker raised on the way is not lifted here. The result tells the caller whether
// that section lies over the background window.
bool MenuHUD::RestoreLastToggleButtonAndReturnBackgroundUsed() {
  HUDBtn* btn = Button(State().lastOpenBtn);
  if (!btn) btn = _firstToggled.get();
  if (!btn) return false;
  SetNewCurrentToggleButton(btn, false);
  btn->CallInMain();
  return btn->UseBackground();
}

// The flag takes effect later, when the home button's routine reaches LoadMainIfNecessary.
void MenuHUD::GoBackToHome(bool forceMainSceneReload) {
  _forceMainSceneReload = forceMainSceneReload;
  if (HUDBtn* home = _firstToggled.get()) home->OnClick();
}

// ---- the main scene ----

IMainSceneViews* MenuHUD::FindMain() {
  // The reference is kept as a Component, since the interface itself is no engine object; the
  // search runs again once the component it pointed to is gone.
  if (!_main) {
    IMainSceneViews* main = engine::GameObject::FindObjectOfType<IMainSceneViews>();
    _main = dynamic_cast<engine::Component*>(main);
  }
  return dynamic_cast<IMainSceneViews*>(_main.get());
}

void MenuHUD::SetDefault() {
  if (IMainSceneViews* main = FindMain()) main->SetDefault();
}

void MenuHUD::SetHome() {
  if (IMainSceneViews* main = FindMain()) main->SetHome();
}

void MenuHUD::SetScan() {
  if (IMainSceneViews* main = FindMain()) main->SetScan();
}

bool MenuHUD::IsBackgroundOpen() const {
  Window* w = UI::GetWindow(WindowLayers::Background);
  if (!w || !_background.build) return false;
  const std::string& name = w->gameObject()->name();
  // A name too short to carry the copy suffix is not a copy of the template.
  if (name.size() < kCopySuffixLength) return false;
  // A window named "Back(Clone)" has 11 characters; dropping 7 leaves "Back", which is compared
  // with the template's name.
  return name.substr(0, name.size() - kCopySuffixLength) == _background.name;
}

engine::Routine MenuHUD::LoadScene(engine::content::AssetReference scene) {
  auto op = engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene),
                                                          engine::LoadSceneMode::Single, true);
  // Polled here rather than through a waiting predicate: a predicate that captures the handle
  // is a temporary of the suspension, whose lifetime the compiler mishandles.
  while (op.keepWaiting()) co_await engine::NextFrame();
  if (op.Status() != engine::content::AsyncOperationStatus::Succeeded)
    engine::Debug::LogError("The menu shell could not load the scene '" + scene.RuntimeKey() +
                            "': " + op.OperationException());
}

engine::Routine MenuHUD::LoadMainIfNecessary() {
  // Loading the empty scene first replaces the main scene, so the name check below fails and the
  // main scene is loaded afresh; without it a forced reload would return early.
  if (_forceMainSceneReload) {
    co_await LoadScene(_emptySceneRef);
    _forceMainSceneReload = false;
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (active && active->name() == MAIN_SCENE_NAME) co_return;
  co_await LoadScene(_mainSceneRef);
}

// ---- blocker, animation, badge ----

void MenuHUD::SetBlock(bool block) {
  if (auto* img = _blockedImg.get()) img->SetActive(block);
}

bool MenuHUD::Blocked() const {
  auto* img = _blockedImg.get();
  return img && img->activeSelf();
}

engine::ui::Animator* MenuHUD::ShellAnimator() const {
  // The shell's own animator is in its children: one on the window's object would drive
  // the window's open and close instead.
  for (auto* a : gameObject()->GetComponentsInChildren<engine::ui::Animator>(true))
    if (a->gameObject() != gameObject()) return a;
  return nullptr;
}

void MenuHUD::Appear() {
  if (auto* animator = ShellAnimator()) animator->SetTrigger(HomeIntro::_shown() ? "Final" : "Intro");
}

// The delay runs on real time, so a changed time scale does not stretch it.
engine::Routine MenuHUD::BadgeRoutine() {
  co_await engine::WaitForSecondsRealtime(BADGE_DELAY);
  ShowDownloadInProgress();
}

// Shows the badge while the preload is unfinished and the connection may carry it: a local network
// always, mobile data only if downloads over it are allowed. Offline the badge is hidden even with
// work left.
void MenuHUD::ShowDownloadInProgress() {
  using engine::device::NetworkReachability;
  bool show = false;
  switch (engine::device::Device::internetReachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork: show = !AddressablesPreloader::_preloadDone(); break;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      show = !AddressablesPreloader::_preloadDone() && assets::AssetsController::_isLTEDownloadAllowed;
      break;
    case NetworkReachability::NotReachable: show = false; break;
  }
  if (auto* badge = _downloadInProgress.get()) badge->SetActive(show);
}

void MenuHUD::HideBadge() {
  if (auto* badge = _downloadInProgress.get()) badge->SetActive(false);
}

}  // namespace ca::zepho::ui
