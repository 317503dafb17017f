#pragma once
// The system's URL handler: an address handed to it goes to whatever app the device opens
// it with (the store, a browser). Recorded, in order, for the host to print.
#include <string>
#include <vector>

namespace engine::device {

class UrlHandler {
 public:
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  static void ResetForTests();
};

}  // namespace engine::device
