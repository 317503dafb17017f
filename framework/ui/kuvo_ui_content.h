#pragma once
// The app's layer content: the eight layers of WindowLayers, how their canvases scale, and
// the shared window templates (loading, instructions, download). It is a built-in
// resource at "UI/UIContent": the document "UI/UIContent.json" in the resources folder when
// there is one (type "KuvoUIContent"), else an asset with the values below.
#include <nlohmann/json.hpp>

#include "framework/ui/ui_content.h"
#include "framework/ui/window_layers.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho::ui {

class KuvoUIContent : public UIContent<WindowLayers> {
 public:
  static constexpr const char* TYPE_NAME = "KuvoUIContent";

  // Camera-mode canvases laid out at 1080 x 1920 in portrait and 1920 x 1080 in landscape.
  KuvoUIContent();

  // Makes the asset loadable at "UI/UIContent" (the app host does it at start).
  static void RegisterBuiltIn();

  void OnEnable() override;
  void FromJson(const nlohmann::json& doc) override;

  // The shared templates of the enabled asset; none until one has been enabled.
  static const WindowReference* GetBehindHUDLoading();
  static const WindowReference* GetInstructionsWindow();
  static const WindowReference* GetInstructionsWindowLandscape();
  static const WindowReference* GetInstructionsWindowLoadingLayer();
  static const WindowReference* GetDownloadWindow();
  static const WindowReference* GetDownloadWindowLandscape();

  void SetLoading(WindowReference r) { _loading = std::move(r); }
  void SetInstructionsWindow(WindowReference r) { _instructionsWindow = std::move(r); }
  void SetInstructionsWindowLandscape(WindowReference r) { _instructionsWindowLandscape = std::move(r); }
  void SetInstructionsWindowLoadingLayer(WindowReference r) { _instructionsWindowLoadingLayer = std::move(r); }
  void SetDownloadWindow(WindowReference r) { _downloadWindow = std::move(r); }
  void SetDownloadWindowLandscape(WindowReference r) { _downloadWindowLandscape = std::move(r); }

 private:
  WindowReference _loading;
  WindowReference _instructionsWindow;
  WindowReference _instructionsWindowLandscape;
  WindowReference _instructionsWindowLoadingLayer;
  WindowReference _downloadWindow;
  WindowReference _downloadWindowLandscape;
};

}  // namespace ca::zepho::ui
