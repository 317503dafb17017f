#pragma once
// Whether the device reports any network, as the CMS downloader asks before a size query.
// The app wires this to the device's reachability; unset, the network counts as reachable.
#include <functional>

namespace Zorlek::CMS {

class NetworkReachability {
 public:
  static void SetProbe(std::function<bool()> probe);
  static bool IsReachable();
};

}  // namespace Zorlek::CMS
