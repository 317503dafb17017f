/*
 * Opens one https page in an embedded web view and watches where it leads. Init checks the page
 * data, stores the address and activates the view; once the view reports itself ready, each
 * address change goes through Accepts, and a refused one loads the initial page again.
 */
#include "screens/help/web_view_window.h"

#include "platform/engine/log.h"

namespace ca::zepho {

using engine::webview::ParseUrl;

bool WebViewWindow::IsSecure(const std::string& url) {
  const auto parts = ParseUrl(url);
  return parts.ok && parts.scheme == "https";
}

void WebViewWindow::Init(const std::any& parameter) {
  // The pointer form of any_cast yields null for an empty or differently typed parameter instead
  // of throwing.
  const auto* data = std::any_cast<WebViewData>(&parameter);
  engine::webview::WebView* view = _webView.get();
  if (!data || !view) {
    Close();
    return;
  }
  if (!IsSecure(data->_url)) {
    engine::Debug::LogError("The web page '" + data->_url + "' is not a secure address; it is not opened");
    Close();
    return;
  }
  if (auto* title = _title.get()) title->SetText(data->_titleKey.ToString());
  _initialUrl = data->_url;
  view->_initialUrl = data->_url;
  // Hooked up before Activate, so a view that is ready at once is still heard.
  view->_onInitialized.AddScoped(this, [this] { OnInitialized(); });
  view->Activate();
}

void WebViewWindow::OnInitialized() {
  if (auto* view = _webView.get()) view->_onUrlChanged.AddScoped(this, [this](const std::string& url) { OnUrlChanged(url); });
}

bool WebViewWindow::Accepts(const std::string& url) const {
  // The initial page passes by exact match even when its host is on no allowed site; otherwise
  // loading it again could itself be refused, over and over.
  if (url == _initialUrl) return true;
  const auto target = ParseUrl(url);
  if (!target.ok || target.scheme != "https") return false;
  for (const std::string& site : _allowedUrls) {
    const auto allowed = ParseUrl(site);
    if (!allowed.ok || allowed.host != target.host || allowed.port != target.port) continue;
    const std::string& base = allowed.path;
    if (base == "/" || target.path == base) return true;
    // Under the site's path at a segment boundary, not merely sharing its first letters.
    const std::string dir = base.back() == '/' ? base : base + "/";
    // With base "/help", dir is "/help/": "/help/a" passes and "/helpdesk" does not.
    if (target.path.rfind(dir, 0) == 0) return true;
  }
  return false;
}

void WebViewWindow::OnUrlChanged(const std::string& url) {
  if (Accepts(url)) return;
  engine::Debug::LogWarning("The web page may not lead to '" + url + "'; the page is loaded again");
  if (auto* view = _webView.get()) view->LoadUrl(_initialUrl);
}

}  // namespace ca::zepho
