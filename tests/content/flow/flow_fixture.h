#pragma once
// The download flow against the local content host: the app's bundle provider, two
// bundles ("model", "paddock") in a catalogue the test can re-describe, the window manager
// with the download window templates, English texts, and the app's controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets_controller.h"
#include "content/download_windows.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/device/device.h"
#include "platform/localization/language_source.h"
#include "platform/localization/localization.h"
#include "platform/ui/ui_driver.h"
#include "tests/content/app_content_fixture.h"

namespace kuvo::testing {

using ca::zepho::assets::AssetsController;
using ca::zepho::ui::UI;
using ca::zepho::ui::Window;
using ca::zepho::ui::WindowLayers;
using engine::content::AssetLabelReference;
using engine::device::Device;
using engine::device::NetworkReachability;

inline constexpr const char* kFlowTexts =
    "Term,English\n"
    "_MB,MB\n"
    "Download/Confirm/Title,Download this content?\n"
    "Download/Confirm/Size,Download size: {0}\n"
    "Download/MobileData/Title,You are on mobile data\n"
    "Download/MobileData/Size,This uses {0} of mobile data\n"
    "Download/Storage/Title,Not enough space\n"
    "Download/Storage/Size,{0} are needed\n"
    "Download/NoInternet/Title,No connection\n"
    "Download/Error/Title,The download failed\n"
    "Download/Cancelled/Title,Download cancelled\n"
    "Download/Progress/Title,Downloading\n"
    "Download/Button/Accept,Download\n"
    "Download/Button/Decline,Not now\n"
    "Download/Button/Retry,Retry\n"
    "Download/Button/Close,Close\n"
    "Download/Button/Wifi,Wi-Fi settings\n"
    "Download/Button/UseMobileData,Use mobile data\n"
    "Download/Button/Ok,OK\n"
    "Download/Button/Cancel,Cancel\n";

// What a run of the flow called back.
struct RunOutcome {
  int successes = 0;
  int failures = 0;
  bool ended() const { return successes + failures > 0; }
};

class FlowTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    engine::localization::Localization::AddSource().ImportCsv("", kFlowTexts,
                                                              engine::localization::ImportMode::Replace);
    ca::zepho::ui::KuvoUIContent::RegisterBuiltIn();
    ui = UI::Instance();
    ASSERT_NE(ui, nullptr);
    ca::zepho::assets::RegisterDownloadWindowTemplates();
    for (const auto& [value, layer] : ui->_windowLayers()) {
      if (layer->name() != "Popup") continue;
      popup = layer.get();
      layer->_onWindowChanged().Add([this](Window* w) { shown.push_back(w ? Tag(w) : "none"); });
    }
    ASSERT_NE(popup, nullptr);
    model = host->AddBundle("model", {"Model"}, 30000);
    paddock = host->AddBundle("paddock", {"Paddock"}, 20000);
    Describe();
    controller = ca::zepho::assets::CreateAssetsControllers();
    ASSERT_NE(controller, nullptr);
  }

  // The catalogue: "Model" (labels "dino", "model") and "Paddock" (label "dino"), each
  // bundle without retries unless `extra` says otherwise; a "size" in `extra` is what the
  // catalogue claims the model bundle weighs.
  void Describe(nlohmann::json modelExtra = nlohmann::json::object(),
                nlohmann::json paddockExtra = nlohmann::json::object()) {
    if (!modelExtra.contains("retryCount")) modelExtra["retryCount"] = 0;
    if (!paddockExtra.contains("retryCount")) paddockExtra["retryCount"] = 0;
    UseCatalog(nlohmann::json::array({AppBundle(model, modelExtra), AppBundle(paddock, paddockExtra)}),
               nlohmann::json::array({Address("Model", "model", {"dino", "model"}), Address("Paddock", "paddock", {"dino"})}));
  }

  std::shared_ptr<RunOutcome> Start(const std::string& label, bool abortable = true) {
    auto outcome = std::make_shared<RunOutcome>();
    controller->DownloadLabel(
        AssetLabelReference(label), [outcome](AssetLabelReference) { ++outcome->successes; },
        [outcome] { ++outcome->failures; }, abortable);
    return outcome;
  }

  static std::string Tag(const Window* w) {
    const std::string& n = w->gameObject()->name();
    return n.substr(0, n.find('('));
  }
  // The template name of the window the Popup layer shows ("" for none).
  static std::string Popup() {
    Window* w = UI::GetWindow(WindowLayers::Popup);
    return w ? Tag(w) : "";
  }
  bool Settled() const { return !popup->_isBusy() && popup->_handles().empty() && !engine::ui::UiDriver::Busy(); }
  // Until the Popup layer shows `name` (none for "") and has nothing left to do.
  bool WaitForPopup(const std::string& name) {
    return Pump([&] { return Settled() && Popup() == name; });
  }
  // Taps a widget of the window on show, by its path inside the template.
  static bool Tap(const std::string& path) {
    return engine::ui::UiDriver::Tap(UI::GetWindow(WindowLayers::Popup)->gameObject()->name() + "/" + path);
  }
  static std::string Text(const std::string& path) {
    Window* w = UI::GetWindow(WindowLayers::Popup);
    if (!w) return "<no window>";
    return engine::ui::UiDriver::ReadText(w->gameObject()->name() + "/" + path).value_or("<no text>");
  }
  // The windows the Popup layer started to show, without the empty layer in between.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& s : shown)
      if (s != "none") out.push_back(s);
    return out;
  }

  UI* ui = nullptr;
  ca::zepho::ui::WindowLayer* popup = nullptr;
  AssetsController* controller = nullptr;
  ContentHost::Bundle model, paddock;
  std::vector<std::string> shown;
};

}  // namespace kuvo::testing
