#pragma once
// The screens on a fresh engine with the sample catalogue: the window manager with the
// app's layer content, the screens' templates, a stand-in main scene whose root records
// the views the shell switches to, and stand-ins for the section screens that later
// screens provide, registered under their addresses. A journal records what the layers
// show, which scenes load and what the main scene is asked to do.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ui/ui.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/localization/localization.h"
#include "platform/ui/ui_driver.h"
#include "screens/menu/main_scene_views.h"
#include "screens/menu/menu_hud.h"
#include "screens/screen_addresses.h"
#include "screens/screen_templates.h"
#include "screens/templates/template_kit.h"
#include "tests/support/catalogue_fixture.h"

namespace kuvo::testing {

using ca::zepho::ui::MenuHUD;
using ca::zepho::ui::ScreenAddress;
using ca::zepho::ui::UI;
using ca::zepho::ui::Window;
using ca::zepho::ui::WindowHandlePtr;
using ca::zepho::ui::WindowLayers;
using ca::zepho::ui::WindowReference;
namespace screens = ca::zepho::ui::screens;

inline std::vector<std::string>& ScreenJournal() {
  static std::vector<std::string> j;
  return j;
}

// The template's name of a window ("Collection" for "Collection(Clone)"); "none" for none.
inline std::string NameOf(const Window* w) {
  if (!w) return "none";
  const std::string& n = w->gameObject()->name();
  return n.substr(0, n.find('('));
}

// The main scene's root: records each view it is asked for.
class FakeMain : public engine::Behaviour, public ca::zepho::ui::IMainSceneViews {
 public:
  void SetDefault() override { ScreenJournal().push_back("main:default"); }
  void SetHome() override { ScreenJournal().push_back("main:home"); }
  void SetScan() override { ScreenJournal().push_back("main:scan"); }
};

// A section screen as a later screen provides it.
class SectionWindow : public Window {
 public:
  void Init(const std::any&) override { ++inits; }
  int inits = 0;
};

class ScreensTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ScreenJournal().clear();
    ca::zepho::ui::RegisterScreenTemplates();
    ui = UI::Instance();
    ASSERT_NE(ui, nullptr);
    for (const auto& [value, layer] : ui->_windowLayers()) {
      std::string name = layer->name();
      layer->_onWindowChanged().Add([name](Window* w) { ScreenJournal().push_back(name + "<-" + NameOf(w)); });
    }
    engine::SceneManager::sceneLoaded().Add(
        [](engine::Scene* s, engine::LoadSceneMode) { ScreenJournal().push_back("scene:" + s->name()); });
    engine::content::Addressables::RegisterScene(screens::MAIN_SCENE.guid, "Main", [](engine::Scene&) {
      engine::GameObject::Create("Main")->AddComponent<FakeMain>();
    });
    engine::content::Addressables::RegisterScene("scene:Paddock", "Paddock", [](engine::Scene&) {
      engine::GameObject::Create("PaddockRoot");
    });
  }
  void TearDown() override {
    ScreenJournal().clear();
    CatalogueTest::TearDown();
  }

  // A stand-in section screen under a section's address, on the layer the screen uses.
  static void RegisterSection(const ScreenAddress& address, const std::string& name, WindowLayers layer) {
    engine::content::Addressables::RegisterTemplate(address.guid, name, [layer](engine::GameObject& root) {
      ca::zepho::ui::templates::MakeWindowRoot<SectionWindow>(
          root, {layer, Window::BackBehaviour::Close, false, true});
      ca::zepho::ui::templates::AddImage(root, "Image", ca::zepho::ui::templates::Place::Fill());
    });
  }
  // The layers the section routines imply: the home window outside Foreground (the Home
  // routine closes Foreground after opening it), the scan window on Loading (it replaces
  // the shell's loading window, which the Scan routine does not close); the others on
  // Foreground, which every section change clears.
  static void RegisterAllSections() {
    RegisterSection(screens::HOME_WINDOW, "HomeWindow", WindowLayers::Middleground);
    RegisterSection(screens::SCAN_WINDOW, "ScanWindow", WindowLayers::Loading);
    RegisterSection(screens::COLLECTION, "Collection", WindowLayers::Foreground);
    RegisterSection(screens::VIDEO_PLAYER_PANEL, "VideoPlayerPanel", WindowLayers::Foreground);
    RegisterSection(screens::GAMES_WINDOW, "GamesWindow", WindowLayers::Foreground);
    RegisterSection(screens::SETTINGS, "Settings", WindowLayers::Foreground);
    RegisterSection(screens::WISHLIST, "Wishlist", WindowLayers::Foreground);
  }

  // Steps until no layer has work left, no tap is under way and the shell (when open) is
  // not blocked by a section routine, for five frames in a row; at most `maxFrames`. False
  // when it never went idle.
  bool Settle(bool untilUnblocked = true, int maxFrames = 600) {
    int idle = 0;
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      bool busy = engine::ui::UiDriver::Busy();
      if (MenuHUD* hud = UI::GetWindow<MenuHUD>(); untilUnblocked && hud && hud->Blocked()) busy = true;
      for (const auto& [value, layer] : ui->_windowLayers())
        if (layer->_isBusy() || !layer->_handles().empty()) busy = true;
      idle = busy ? 0 : idle + 1;
      if (idle >= 5) return true;
    }
    return false;
  }

  // Opens the shell as the main scene does and lets its section routine run.
  MenuHUD* OpenShell(bool leaveSection = false) {
    UI::Open<Window>(WindowReference(screens::MENU_HUD.guid), std::any(leaveSection));
    EXPECT_TRUE(Settle());
    return UI::GetWindow<MenuHUD>();
  }

  // Taps a shell button through the event system and lets its routine end.
  bool TapAndSettle(const std::string& path) {
    if (!engine::ui::UiDriver::Tap(path)) return false;
    return Settle();
  }

  // Translations in English for the given terms (the current language).
  static void Terms(const std::map<std::string, std::string>& terms) {
    auto& source = engine::localization::Localization::AddSource();
    source.AddLanguage("English", "en");
    for (const auto& [term, text] : terms) source.SetTranslation(term, "English", text);
    engine::localization::Localization::SetCurrentLanguage("English");
  }

  static std::string Showing(WindowLayers layer) { return NameOf(UI::GetWindow(layer)); }

  // "Background=MenuBackground Middleground=HomeWindow ..." for every layer that shows one.
  std::string Layers() const {
    std::string out;
    for (const auto& [value, layer] : ui->_windowLayers())
      if (Window* w = layer->_window()) out += (out.empty() ? "" : " ") + layer->name() + "=" + NameOf(w);
    return out;
  }

  static std::vector<std::string> TakeJournal() {
    auto out = ScreenJournal();
    ScreenJournal().clear();
    return out;
  }
  static bool JournalHas(const std::vector<std::string>& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }

  UI* ui = nullptr;
};

}  // namespace kuvo::testing
