#pragma once
// The app's start-up as the host runs it: the content the app registers in code, the
// start-up scene against the release-channel backend, and a watcher that prints each step
// with the start-up bar's progress, every window a layer shows and every analytics event
// recorded, and answers the start-up warnings as the host was told to.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/startup/kuvo_app.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho {
class Bootstrap;
}

namespace kuvo {

enum class WarningAnswer {
  Accept,   // the Wi-Fi warning's accept (downloads go on over mobile data), the AR warning's continue
  Decline,  // the Wi-Fi warning's decline, the AR warning's continue
  Ask,      // left to the user at the prompt
};

// "accept", "decline" or "ask"; throws std::invalid_argument for anything else.
WarningAnswer ParseWarningAnswer(const std::string& text);

struct StartupHostOptions {
  std::string backendHost = "127.0.0.1";
  std::string backendChinaHost;     // the second host; empty: the build's setting
  std::string backendPort;          // empty: the client's default
  std::filesystem::path backendCa;  // a root certificate trusted besides the system's
  // The content catalogue (bundles and addresses); empty: the resources' sample one.
  std::filesystem::path contentCatalog;
  WarningAnswer warnings = WarningAnswer::Accept;
  bool withPreloader = true;
};

// The content and templates the app registers in code: the layer content, the screens'
// and download windows' templates, the sample paddocks and models, the main scene. Called
// once the engine runs with its resources folder set (and again after an engine reset).
void RegisterAppContent(const std::filesystem::path& contentCatalog);

class StartupHost {
 public:
  // The content keys of the three start-up downloads.
  static constexpr const char* HUD = ca::zepho::KuvoApp::HUD;
  static constexpr const char* ESSENTIAL_UI = ca::zepho::KuvoApp::ESSENTIAL_UI;

  StartupHost(StartupHostOptions options, std::ostream& out);
  ~StartupHost();
  StartupHost(const StartupHost&) = delete;
  StartupHost& operator=(const StartupHost&) = delete;

  // Registers the content, points the clients at the backend and builds the start-up
  // scene; the start-up begins at the next frame.
  void Start();
  // Runs after every frame: reports the bar and answers a warning that shows.
  void AfterFrame();

  // No popup waits to be described.
  bool Described() const { return !_describe.get(); }
  // The menu shell is open and has settled (its first section opened, nothing blocking,
  // covering the loading layer or waiting on a layer) for a few frames: the app is in.
  static bool ShellOpen();
  // The same for this frame alone.
  static bool ShellSettled();
  // No layer is opening or closing a window or has one asked for: what shows stays until
  // something new asks for a change.
  static bool LayersSettled();
  // The start-up popup waiting for the user ("NoInternet", "FetchCMSError", ...), "" for none.
  static std::string PopupShown();
  // A start-up warning is shown ("WifiWarning" or "ARWarning").
  static bool WarningShown();
  // A template's name from its copy's ("MenuHUD" for "MenuHUD(Clone)").
  static std::string TemplateName(const std::string& objectName);

 private:
  void WatchLayers();
  void OnStep(int step, const std::string& name);
  void Answer(const std::string& window);
  float Bar() const;

  StartupHostOptions _options;
  std::ostream& _out;
  engine::Ref<ca::zepho::Bootstrap> _bootstrap;
  bool _layersWatched = false;
  bool _barFullReported = false;
  engine::Ref<engine::GameObject> _describe;  // a popup to describe, and the frame it showed
  long _describeAt = 0;
  static inline int _settledFrames = 0;
  std::optional<engine::ListenerId> _eventListener;
  // The warning being answered and the frame its last tap went out.
  engine::Ref<engine::GameObject> _answering;
  long _answeredAt = 0;
};

}  // namespace kuvo
