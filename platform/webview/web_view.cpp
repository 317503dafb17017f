/*
 * Records page loads as state and raises events for them; all loads go through Open, which counts
 * them so that Navigate can tell when a listener has loaded something else. ParseUrl splits an
 * address with libcurl's URL parser.
 */
#include "platform/webview/web_view.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine::webview {

void WebView::Activate() {
  if (_active) return;
  _active = true;
  _initializeInFrames = 1;
  if (!_initialUrl.empty()) Open(_initialUrl);
}

void WebView::Update() {
  if (_initializeInFrames < 0) return;
  // Activate sets 1: the first Update lowers it to 0 and returns, the second lowers it to -1 and
  // reports; the test above then stops later ones.
  if (_initializeInFrames-- > 0) return;
  _initialized = true;
  _onInitialized.Invoke();
}

void WebView::LoadUrl(const std::string& url) { Open(url); }

void WebView::Navigate(const std::string& url) {
  if (!_active) return;
  // A count rather than the address, so a listener that reloads the same address is noticed too.
  const unsigned before = _loads;
  _onUrlChanged.Invoke(url);
  // A listener opened something else instead.
  if (_loads != before) return;
  Open(url);
}

void WebView::Open(const std::string& url) {
  ++_loads;
  _url = url;
  _loaded.push_back(url);
  // Raised last, so listeners already see the new url and page list.
  _onPageLoaded.Invoke(url);
}

namespace {

std::string Get(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  std::string out;
  if (curl_url_get(u, part, &value, 0) == CURLUE_OK && value) out = value;
  curl_free(value);
  return out;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

UrlParts ParseUrl(const std::string& url) {
  UrlParts parts;
  CURLU* u = curl_url();
  if (!u) return parts;
  // No guessing of a scheme: a relative or bare text is not an address.
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    parts.scheme = Lower(Get(u, CURLUPART_SCHEME));
    parts.host = Lower(Get(u, CURLUPART_HOST));
    parts.port = Get(u, CURLUPART_PORT);
    parts.path = Get(u, CURLUPART_PATH);
    if (parts.path.empty()) parts.path = "/";
    parts.ok = !parts.scheme.empty() && !parts.host.empty();
  }
  curl_url_cleanup(u);
  return parts;
}

}  // namespace engine::webview
