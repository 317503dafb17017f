/*
 * Builds each start-up popup from a static prefab that pairs a name with a builder function. The
 * builder calls BuildPopup for the window and component, fills the component's text fields where
 * it has some, and wires buttons to its methods through AddButton. The fields are set while the
 * root is being built, because components such as NoSpaceBootstrap read them in Start. Each
 * accessor hands out the same object on every call, so callers may keep its address.
 */
#include "core/startup/startup_templates.h"

#include <functional>
#include <string>

#include "core/startup/ar_warning.h"
#include "core/startup/download_or_load_error.h"
#include "core/startup/fetch_cms_error.h"
#include "core/startup/no_internet.h"
#include "core/startup/no_space_bootstrap.h"
#include "core/startup/wifi_warning.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho {

using engine::GameObject;

namespace {

// A popup root: its window on the OverLoading layer, dimming what lies below; the back key
// does nothing, since every popup of the start-up waits for an answer.
template <typename C>
C* BuildPopup(GameObject& root) {
  ui::templates::PrepareWindowRoot(root);
  auto* window = root.AddComponent<ui::Window>();
  window->SetWindowLayer(ui::WindowLayers::OverLoading);
  window->SetBackBehaviour(ui::Window::BackBehaviour::Ignore);
  window->SetAttachBlocker(true);
  // With the back key ignored too, a click on the blocker must not count as back either, which
  // leaves the popup's own controls to answer it.
  window->SetBlockerBackOnClick(false);
  return root.AddComponent<C>();
}

engine::ui::Text* AddText(GameObject& root, const char* name) {
  // The band from 0.55 to 0.8 keeps the text clear of the button row, which AddButton places at
  // 0.3.
  return ui::templates::AddText(root, name, ui::templates::Place::Band(0.55f, 0.8f));
}

// The popup's buttons sit in one row below its text: button `index` of `count`.
template <typename C>
void AddButton(GameObject& root, const char* name, C* component, void (C::*operation)(), int index = 0,
               int count = 1) {
  // Dividing by count + 1 spaces the buttons evenly with a margin at both ends: one button lands
  // at 0.5, two at 1/3 and 2/3, three at 0.25, 0.5 and 0.75.
  float x = static_cast<float>(index + 1) / static_cast<float>(count + 1);
  auto* button = ui::templates::AddButton(root, name, ui::templates::Place::At({x, 0.3f}, {240, 80}), name);
  // The click handler holds a Ref and looks the component up at each click, so a click after the
  // component is gone does nothing.
  engine::Ref<C> target(component);
  button->onClick().Add([target, operation] {
    if (C* c = target.get()) (c->*operation)();
  });
}

}  // namespace

const ui::WindowPrefab& StartupTemplates::NoSpace() {
  static const ui::WindowPrefab prefab{NO_SPACE, [](GameObject& root) {
    auto* popup = BuildPopup<NoSpaceBootstrap>(root);
    popup->_size = AddText(root, "Size");
    // The field holds a term rather than finished text; Start turns it into text and fills in the
    // size.
    popup->_sizeStr = std::string(TERM_NO_SPACE);
    popup->_MB = std::string(TERM_MB);
    AddButton(root, "Retry", popup, &NoSpaceBootstrap::Retry);
  }};
  return prefab;
}

const ui::WindowPrefab& StartupTemplates::CMSFailed() {
  static const ui::WindowPrefab prefab{CMS_FAILED, [](GameObject& root) {
    auto* popup = BuildPopup<FetchCMSError>(root);
    AddButton(root, "Retry", popup, &FetchCMSError::Retry);
  }};
  return prefab;
}

const ui::WindowPrefab& StartupTemplates::DownloadOrLoadFailed() {
  static const ui::WindowPrefab prefab{DOWNLOAD_OR_LOAD_FAILED, [](GameObject& root) {
    auto* popup = BuildPopup<DownloadOrLoadError>(root);
    popup->_desc = AddText(root, "Description");
    // One popup serves both failures, so it carries both terms beside the single text element.
    popup->_downloadError = std::string(TERM_DOWNLOAD_ERROR);
    popup->_loadError = std::string(TERM_LOAD_ERROR);
    AddButton(root, "Retry", popup, &DownloadOrLoadError::Retry);
  }};
  return prefab;
}

const ui::WindowPrefab& StartupTemplates::NoInternetPopup() {
  static const ui::WindowPrefab prefab{NO_INTERNET, [](GameObject& root) {
    auto* popup = BuildPopup<NoInternet>(root);
    AddButton(root, "Settings", popup, &NoInternet::OpenWifiSetting, 0, 2);
    AddButton(root, "Retry", popup, &NoInternet::Retry, 1, 2);
  }};
  return prefab;
}

const ui::WindowPrefab& StartupTemplates::ARWarningPopup() {
  static const ui::WindowPrefab prefab{AR_WARNING, [](GameObject& root) {
    auto* popup = BuildPopup<ARWarning>(root);
    AddButton(root, "Continue", popup, &ARWarning::Continue);
  }};
  return prefab;
}

const ui::WindowPrefab& StartupTemplates::WifiWarningPopup() {
  static const ui::WindowPrefab prefab{WIFI_WARNING, [](GameObject& root) {
    auto* popup = BuildPopup<WifiWarning>(root);
    popup->_size = AddText(root, "Size");
    popup->_sizeStr = std::string(TERM_WIFI_WARNING);
    popup->_MB = std::string(TERM_MB);
    AddButton(root, "Accept", popup, &WifiWarning::Accept, 0, 3);
    AddButton(root, "Decline", popup, &WifiWarning::Decline, 1, 3);
    AddButton(root, "Settings", popup, &WifiWarning::GoToSetting, 2, 3);
  }};
  return prefab;
}

}  // namespace ca::zepho
