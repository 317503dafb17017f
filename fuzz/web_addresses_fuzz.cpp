// Addresses from outside: the version the environment file announces, and the addresses a
// web page leads to, checked against the web page window's allowed sites.
#include "fuzz/fuzz_target.h"
#include "platform/webview/web_view.h"
#include "screens/help/web_view_window.h"
#include "screens/home/app_store_update.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(kuvo::fuzz::Text(data, size));
  auto version = ca::zepho::AppStoreUpdate::ParseVersion(text);
  ca::zepho::AppStoreUpdate::IsNewer(version, {1, 0, 0});
  engine::webview::ParseUrl(text);
  ca::zepho::WebViewWindow::IsSecure(text);
  return 0;
}
