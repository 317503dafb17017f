#pragma once
// An embedded web view, as state: the address it shows, the pages it has opened and the
// navigation the page asks for. Nothing is fetched or drawn.
//
// The view starts inactive. Activate() opens its initial address and, on the next frame,
// reports that it is initialised. From then on every move of the page to another address
// (a link the player follows, a redirect, a script) is first raised as an address change;
// a listener that loads another address during that event keeps the move from happening,
// so a refused address is never opened. Loads the app asks for (LoadUrl) are opened at once.
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine::webview {

class WebView : public Behaviour {
 public:
  void Update() override;

  // Opens the initial address; initialised on the next frame.
  void Activate();
  bool active() const { return _active; }
  bool initialized() const { return _initialized; }

  // Opens an address at once.
  void LoadUrl(const std::string& url);
  // What the page does: the player follows a link, or the server redirects.
  void Navigate(const std::string& url);
  void Redirect(const std::string& url) { Navigate(url); }

  const std::string& url() const { return _url; }
  // Every address opened, in order.
  const std::vector<std::string>& loadedPages() const { return _loaded; }

  std::string _initialUrl;
  Event<> _onInitialized;
  Event<const std::string&> _onUrlChanged;
  Event<const std::string&> _onPageLoaded;

 private:
  void Open(const std::string& url);

  bool _active = false;
  bool _initialized = false;
  int _initializeInFrames = -1;
  // Counts loads, so a navigation knows whether a listener replaced it.
  unsigned _loads = 0;
  std::string _url;
  std::vector<std::string> _loaded;
};

// The parts of an address that decide where it leads, read by the content library's own URL
// parser. A text that is not an absolute address gives ok = false.
struct UrlParts {
  bool ok = false;
  std::string scheme;  // lower case
  std::string host;    // lower case
  std::string port;    // empty: the scheme's default
  std::string path;    // "/" at least
};
UrlParts ParseUrl(const std::string& url);

}  // namespace engine::webview
