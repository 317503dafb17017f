/*
 * Drives the app's start-up for the host and writes its progress as text. Start points the clients
 * at the backend, builds the start-up scene and subscribes to step, layer and analytics events,
 * whose handlers print to the stream given at construction. AfterFrame does the work that needs
 * polling: it counts settled frames, describes popups a few frames late and taps the warnings'
 * buttons. The static queries read the interface's layers as they are now, except ShellOpen, which
 * depends on AfterFrame running every frame.
 */
#include "tools/kuvo/startup_host.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "backend/update/ota.h"
#include "backend/update/trusted_roots.h"
#include "core/analytics/analytics.h"
#include "core/server_date.h"
#include "core/startup/bootstrap.h"
#include "core/startup/kuvo_app.h"
#include "core/startup/startup_templates.h"
#include "framework/ui/ui.h"
#include "framework/ui/ui_input_module.h"
#include "framework/ui/window.h"
#include "framework/ui/window_layer.h"
#include "framework/ui/window_layers.h"
#include "platform/content/addressables.h"
#include "platform/content/web_request.h"
#include "platform/engine/engine.h"
#include "platform/engine/files.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "screens/bootstrap/bootstrap_ui.h"
#include "screens/menu/menu_hud.h"

namespace kuvo {

namespace fs = std::filesystem;
using ca::zepho::StartupTemplates;
using ca::zepho::ui::UI;
using ca::zepho::ui::WindowLayers;

namespace {

constexpr int kOverLoading = static_cast<int>(WindowLayers::OverLoading);
constexpr int kHud = static_cast<int>(WindowLayers::HUD);
// Frames a warning gets to close after its tap before it is tapped again (a tap that
// arrived while the window was still fading in is lost).
constexpr long kRetapFrames = 15;
// Frames the menu shell must stay settled before the app counts as in.
constexpr int kSettledFrames = 5;
// Frames after a popup shows before its texts are printed.
constexpr long kDescribeFrames = 5;

// Template name of the window on a layer, or "" when the layer is empty. The "(Clone)" suffix is
// cut so that callers can compare the result with the StartupTemplates names.
std::string ShownOn(int layer) {
  auto* window = UI::GetWindow(layer);
  return window ? StartupHost::TemplateName(window->gameObject()->name()) : "";
}

// The texts a window shows, in object order, joined by " | ".
std::string TextsOf(const engine::GameObject* o) {
  std::string out;
  for (auto* text : o->GetComponentsInChildren<engine::ui::Text>()) {
    // Empty texts are skipped before the separator is added, so "A", "" and "B" give "A | B".
    if (text->text().empty()) continue;
    if (!out.empty()) out += " | ";
    out += text->text();
  }
  return out;
}

}  // namespace

// The match is exact and case-sensitive: "Accept" throws.
WarningAnswer ParseWarningAnswer(const std::string& text) {
  if (text == "accept") return WarningAnswer::Accept;
  if (text == "decline") return WarningAnswer::Decline;
  if (text == "ask") return WarningAnswer::Ask;
  throw std::invalid_argument("the warning answer is accept, decline or ask, not '" + text + "'");
}

void RegisterAppContent(const fs::path& contentCatalog) { ca::zepho::KuvoApp::RegisterContent(contentCatalog); }

StartupHost::StartupHost(StartupHostOptions options, std::ostream& out) : _options(std::move(options)), _out(out) {
  // The count is static, shared by all hosts, so a new host must clear what an earlier one left or
  // ShellOpen could be true at once.
  _settledFrames = 0;
}

StartupHost::~StartupHost() {
  // The listener captures this host, so it has to be removed before the host goes. It is unset
  // when Start never ran.
  if (_eventListener) ca::zepho::Analytics::_onEventRecorded().Remove(*_eventListener);
}

std::string StartupHost::TemplateName(const std::string& objectName) {
  auto cut = objectName.find("(Clone)");
  return cut == std::string::npos ? objectName : objectName.substr(0, cut);
}

void StartupHost::Start() {
  // The release client and the content downloads trust the same roots.
  if (!_options.backendPort.empty()) Zorlek::Ota::PORT = _options.backendPort;
  // The roots file is set before ExtraRootsPem is asked for, since that result is what the content
  // downloads receive.
  Zorlek::TrustedRoots::SetExtraRootsFile(_options.backendCa);
  engine::content::WebRequest::SetExtraRootsPem(Zorlek::TrustedRoots::ExtraRootsPem());
  // The first backend answer whose date parses gives the run its server date.
  Zorlek::Ota::SetServerDateReceiver({[] { return ca::zepho::ServerDateFetch::_dateAcquired; },
                                      [](const std::string& v) { ca::zepho::ServerDateFetch::ParseServerDate(v); }});

  // Taps go through the app's own input module.
  if (!engine::ui::EventSystem::current()) {
    auto* events = engine::GameObject::Create("EventSystem");
    // Kept through scene loads, so that taps still find an input module after a scene change.
    engine::SceneManager::DontDestroyOnLoad(events);
    events->AddComponent<engine::ui::EventSystem>();
    events->AddComponent<ca::zepho::UIInputModule>();
  }

  ca::zepho::KuvoAppOptions app;
  app.contentCatalog = _options.contentCatalog;
  app.worldHost = _options.backendHost;
  app.chinaHost = _options.backendChinaHost;
  app.withPreloader = _options.withPreloader;
  auto* bootstrap = ca::zepho::KuvoApp::Build(app);
  _bootstrap = bootstrap;
  // Subscribed before the next frame, when the start-up begins, so that the first step is reported
  // too.
  bootstrap->_stepReported.Add([this](int step, std::string name) { OnStep(step, name); });
  _out << "kuvo: starting up against " << _options.backendHost << ":"
       << (_options.backendPort.empty() ? Zorlek::Ota::PORT : _options.backendPort) << "\n"
       << std::flush;
  WatchLayers();
  // Every analytics event the app records, as it goes to the service.
  _eventListener = ca::zepho::Analytics::_onEventRecorded().Add(
      [this](const nlohmann::ordered_json& record) { _out << "  event " << record.dump() << "\n" << std::flush; });
}

// Adds one listener to each window layer. Without a UI instance the flag stays false and
// AfterFrame tries again; once set, it prevents a second set of listeners that would print every
// change twice.
void StartupHost::WatchLayers() {
  UI* ui = UI::Instance();
  if (!ui || _layersWatched) return;
  _layersWatched = true;
  for (const auto& [value, layer] : ui->_windowLayers()) {
    std::string name = layer->name();
    layer->_onWindowChanged().Add([this, name](ca::zepho::ui::Window* window) {
      if (!window) {
        _out << "  [" << name << "] -\n" << std::flush;
        return;
      }
      // A popup's texts are filled in as it starts and fades in: it is described a few
      // frames later.
      if (name == "OverLoading") {
        // Only one popup waits at a time: a newer one replaces it and restarts the frame count.
        _describe = window->gameObject();
        _describeAt = static_cast<long>(engine::Time::frameCount());
        return;
      }
      _out << "  [" << name << "] " << TemplateName(window->gameObject()->name()) << "\n" << std::flush;
    });
  }
}

// Progress as a fraction. It is 0 whenever no BootstrapUI window is found, so it can fall back
// after having been full.
float StartupHost::Bar() const {
  auto* window = UI::GetWindow<ca::zepho::ui::BootstrapUI>();
  return window ? window->_Current() : 0.f;
}

void StartupHost::OnStep(int step, const std::string& name) {
  // Floored because the format alone would round: 0.996 prints as 99 %, not 100 %.
  _out << fmt::format("step {}/{}  {:<22} bar {:>3.0f} %\n", step, 9, name, std::floor(Bar() * 100)) << std::flush;
}

void StartupHost::AfterFrame() {
  if (!_layersWatched) WatchLayers();
  // A single unsettled frame starts the count over.
  _settledFrames = ShellSettled() ? _settledFrames + 1 : 0;
  auto* popup = _describe.get();
  // A popup that showed at frame 100 is described at frame 105 or later.
  if (popup && static_cast<long>(engine::Time::frameCount()) - _describeAt >= kDescribeFrames) {
    _describe = {};
    _out << "  [OverLoading] " << TemplateName(popup->name());
    if (std::string texts = TextsOf(popup); !texts.empty()) _out << ": " << texts;
    _out << "\n" << std::flush;
  }
  if (!_barFullReported && _bootstrap && Bar() >= ca::zepho::ui::BootstrapUI::EPSILON) {
    // Latched, so the line is printed once even though Bar() goes on being read.
    _barFullReported = true;
    _out << "  bar 100 %\n" << std::flush;
  }
  // The answer waits until the popup has been described, so its texts are printed before the line
  // that answers it.
  if (WarningShown() && !_describe.get()) Answer(ShownOn(kOverLoading));
}

// Taps the button that answers the shown warning. Call it only while a window is on the
// OverLoading layer, as its root is used without a check; AfterFrame ensures this through
// WarningShown.
void StartupHost::Answer(const std::string& window) {
  if (_options.warnings == WarningAnswer::Ask || engine::ui::UiDriver::Busy()) return;
  auto* root = UI::GetWindow(kOverLoading)->gameObject();
  long frame = static_cast<long>(engine::Time::frameCount());
  // The same window is tapped again only after the pause: a tap at frame 200 allows the next at
  // 215. A different window is answered without waiting.
  if (_answering.get() == root && frame - _answeredAt < kRetapFrames) return;
  // Only the Wi-Fi warning offers a choice; the AR warning gets "Continue" under Decline as well.
  std::string button = "Continue";
  if (window == StartupTemplates::WIFI_WARNING)
    button = _options.warnings == WarningAnswer::Accept ? "Accept" : "Decline";
  auto* target = root->transform()->Find(button);
  // Nothing has been recorded yet, so a button that is not found is looked for again next frame.
  if (!target) return;
  // Printed for the first tap only, which is why it must come before _answering is updated.
  if (_answering.get() != root) _out << "  answering " << window << ": " << button << "\n" << std::flush;
  _answering = root;
  _answeredAt = frame;
  engine::ui::UiDriver::Tap(target->gameObject());
}

bool StartupHost::ShellOpen() { return _settledFrames >= kSettledFrames; }

bool StartupHost::ShellSettled() {
  auto* hud = UI::GetWindow<ca::zepho::ui::MenuHUD>();
  // Any window on the OverLoading layer, warning or error, keeps the shell from counting as
  // settled.
  if (!hud || hud->Blocked() || !ShownOn(kOverLoading).empty()) return false;
  return LayersSettled();
}

bool StartupHost::LayersSettled() {
  UI* ui = UI::Instance();
  // With no interface there is no layer that could change.
  if (!ui) return true;
  for (const auto& [value, layer] : ui->_windowLayers())
    if (layer->_isBusy() || !layer->_handles().empty()) return false;
  return true;
}

bool StartupHost::WarningShown() {
  std::string shown = ShownOn(kOverLoading);
  return shown == StartupTemplates::WIFI_WARNING || shown == StartupTemplates::AR_WARNING;
}

// Covers the error popups only; a start-up warning gives "" here and is reported by WarningShown.
std::string StartupHost::PopupShown() {
  std::string shown = ShownOn(kOverLoading);
  for (const char* popup : {StartupTemplates::NO_SPACE, StartupTemplates::CMS_FAILED,
                            StartupTemplates::DOWNLOAD_OR_LOAD_FAILED, StartupTemplates::NO_INTERNET})
    if (shown == popup) return shown;
  return "";
}

}  // namespace kuvo
