#pragma once
// The web page window: an embedded web view on one page (the privacy statement, the terms
// of service, the ratings board's page) with its title. The player may move only within the
// page itself and a few fixed sites of the toy maker; any other address the page leads to
// (a link, a redirect) is refused, logged, and the page is loaded again. Only secure (https)
// addresses open; a window opened without page data, or with an address that is not
// secure, closes at once.
#include <any>
#include <array>
#include <string>

#include "framework/ui/window.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"
#include "platform/webview/web_view.h"

namespace ca::zepho {

class WebViewWindow : public ui::Window {
 public:
  struct WebViewData {
    WebViewData(engine::localization::LocalizedString titleKey, std::string url)
        : _titleKey(std::move(titleKey)), _url(std::move(url)) {}
    engine::localization::LocalizedString _titleKey;
    std::string _url;
  };

  void Init(const std::any& parameter) override;

  // Whether the page may move to `url`: the initial page, or an https address on one of
  // the allowed sites (same host and port, under the site's path).
  bool Accepts(const std::string& url) const;
  static bool IsSecure(const std::string& url);

  engine::Ref<engine::webview::WebView> _webView;
  engine::Ref<engine::ui::Text> _title;
  std::array<std::string, 4> _allowedUrls{"https://www.kuvo.invalid", "https://shop.kuvo.invalid",
                                          "https://store.kuvo.invalid", "https://games.kuvo.invalid"};

 private:
  void OnInitialized();
  void OnUrlChanged(const std::string& url);

  std::string _initialUrl;
};

}  // namespace ca::zepho
