/*
 * Supplies the content asset in three steps: the constructor sets the coded values, FromJson lays
 * a document's fields over them, and OnEnable records the asset in one static reference. The
 * static getters read their templates through that reference, so they follow whichever asset was
 * enabled last.
 */
#include "framework/ui/kuvo_ui_content.h"

#include <filesystem>

#include "framework/ui/ui.h"
#include "platform/engine/resources.h"

namespace ca::zepho::ui {
namespace {

// Being local to the function, the reference is created at first use and does not depend on the
// initialisation order of other files.
engine::Ref<KuvoUIContent>& Enabled() {
  static engine::Ref<KuvoUIContent> instance;
  return instance;
}

// Declared early and defined below. The getters, as class members, may name the private fields;
// this helper only receives the member pointer and so needs no access of its own.
const WindowReference* Of(const WindowReference KuvoUIContent::*field);

}  // namespace

KuvoUIContent::KuvoUIContent() {
  using MatchMode = LayerOptions::MatchMode;
  _canvasInOverlay = false;
  _overridePerOrientation = true;
  _defaultLayerOptions = LayerOptions{MatchMode::Expand, {1080, 1920}, 0.5f};
  _landscape = LayerOptions{MatchMode::Expand, {1920, 1080}, 0.5f};
}

void KuvoUIContent::RegisterBuiltIn() {
  // The type is registered whether or not a document exists, since an authored document names it.
  engine::Resources::RegisterType<KuvoUIContent>(TYPE_NAME);
  const auto& folder = engine::Resources::folder();
  std::error_code ec;
  // An empty folder is ruled out first, as the path would then be relative to the working
  // directory. With the error_code form, a failed file check counts as no document and does not
  // throw.
  bool authored = !folder.empty() && std::filesystem::exists(folder / (std::string(UI::UI_CONTENT_PATH) + ".json"), ec);
  if (!authored) engine::Resources::Register(UI::UI_CONTENT_PATH, [] { return std::make_shared<KuvoUIContent>(); });
}

void KuvoUIContent::OnEnable() { Enabled() = this; }

void KuvoUIContent::FromJson(const nlohmann::json& doc) {
  UIContent<WindowLayers>::FromJson(doc);
  // A field is replaced only by a string; a missing key or a value of another type leaves what the
  // field already holds.
  auto ref = [&doc](const char* name, WindowReference& field) {
    if (auto it = doc.find(name); it != doc.end() && it->is_string()) field = WindowReference(it->get<std::string>());
  };
  ref("_loading", _loading);
  ref("_instructionsWindow", _instructionsWindow);
  ref("_instructionsWindowLandscape", _instructionsWindowLandscape);
  ref("_instructionsWindowLoadingLayer", _instructionsWindowLoadingLayer);
  ref("_downloadWindow", _downloadWindow);
  ref("_downloadWindowLandscape", _downloadWindowLandscape);
}

namespace {
const WindowReference* Of(const WindowReference KuvoUIContent::*field) {
  KuvoUIContent* c = Enabled().get();
  // The pointer leads into the asset itself, so it must not be kept beyond the asset's life, and a
  // template set later shows through it.
  return c ? &(c->*field) : nullptr;
}
}  // namespace

const WindowReference* KuvoUIContent::GetBehindHUDLoading() { return Of(&KuvoUIContent::_loading); }
const WindowReference* KuvoUIContent::GetInstructionsWindow() { return Of(&KuvoUIContent::_instructionsWindow); }
const WindowReference* KuvoUIContent::GetInstructionsWindowLandscape() {
  return Of(&KuvoUIContent::_instructionsWindowLandscape);
}
const WindowReference* KuvoUIContent::GetInstructionsWindowLoadingLayer() {
  return Of(&KuvoUIContent::_instructionsWindowLoadingLayer);
}
const WindowReference* KuvoUIContent::GetDownloadWindow() { return Of(&KuvoUIContent::_downloadWindow); }
const WindowReference* KuvoUIContent::GetDownloadWindowLandscape() {
  return Of(&KuvoUIContent::_downloadWindowLandscape);
}

}  // namespace ca::zepho::ui
