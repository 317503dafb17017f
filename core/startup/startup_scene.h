#pragma once
// The two scenes the app starts with, as the app host and the tests build them: the
// start-up scene (one root object carrying the CMS fetch, the catalogue components, the
// error controller and Bootstrap, beside an optional background preloader) and the main
// scene (its root carrying Main, with the default, home and scan set-ups as children, the
// home scan view built into the scan set-up, and the download controller and the video
// gallery's controller beside it).
#include <string>

#include "framework/ui/window_prefab.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho {

class Bootstrap;

struct StartupSceneOptions {
  // The backend's two release-channel hosts; empty: the build's settings.
  std::string worldHost;
  std::string chinaHost;
  // The content keys of the three start-up downloads.
  std::string mainScene;
  std::string hud;
  std::string essentialUIAsset;
  // None: the screens' start-up window template.
  const ui::WindowPrefab* bootstrapUI = nullptr;
  bool withPreloader = true;
  // Installs the catalogue from the resources folder (series, weekly defaults).
  bool installCatalogue = true;
};

struct StartupScene {
  static constexpr const char* ROOT_NAME = "Bootstrap";
  static constexpr const char* PRELOADER_NAME = "AddressablesPreloader";
  static constexpr const char* MAIN_ROOT_NAME = "Main";

  // Builds the start-up objects in the active scene; Bootstrap starts at the next frame.
  static Bootstrap* Build(const StartupSceneOptions& options);
  // Registers the main scene under `key` as the engine scene `sceneName`; its Main opens
  // the menu shell from `hudRef`.
  static void RegisterMainScene(const std::string& key, const std::string& sceneName, ui::WindowReference hudRef,
                                ui::WindowReference permissionPopup = {});
};

}  // namespace ca::zepho
