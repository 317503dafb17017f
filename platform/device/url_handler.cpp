/*
 * Appends each address to one process-wide list and opens nothing. The first use of the list also
 * hooks its clearing to the engine's reset event.
 */
#include "platform/device/url_handler.h"

#include "platform/engine/engine.h"

namespace engine::device {

namespace {

std::vector<std::string>& Opened() {
  static std::vector<std::string> opened;
  static const bool hooked = (Engine::onReset().Add([] { UrlHandler::ResetForTests(); }), true);
  (void)hooked;
  return opened;
}

}  // namespace

void UrlHandler::OpenURL(const std::string& url) { Opened().push_back(url); }
const std::vector<std::string>& UrlHandler::openedURLs() { return Opened(); }
void UrlHandler::ResetForTests() { Opened().clear(); }

}  // namespace engine::device
