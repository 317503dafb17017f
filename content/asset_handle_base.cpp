/*
 * Gives the size and download handles their shared helpers: names for failure types, key lists
 * built from content keys, and the choice of a failure type from the network state.
 */
#include "content/asset_handle_base.h"

#include "platform/device/device.h"

namespace ca::zepho::assets {

const char* ToString(FailedOperationType type) {
  switch (type) {
    case FailedOperationType::None: return "None";
    case FailedOperationType::NotEnoughSpace: return "NotEnoughSpace";
    case FailedOperationType::OperationFailed: return "OperationFailed";
    case FailedOperationType::Aborted: return "Aborted";
    case FailedOperationType::NoInternet: return "NoInternet";
  }
  // Reached only by a number outside the enum, such as one cast from an integer.
  return "";
}

AssetKeyList AssetHandleBase::AssetKeysFromAssetReferences(const std::vector<engine::content::ContentKey>& keys,
                                                           bool video) {
  AssetKeyList out;
  out.reserve(keys.size());
  for (auto& k : keys) out.emplace_back(k, video, true);
  return out;
}

FailedOperationType AssetHandleBase::FailureFromReachability() {
  using engine::device::NetworkReachability;
  // The network is read at the time of this call, not when the operation failed, so a connection
  // that came back in between gives OperationFailed.
  return engine::device::Device::internetReachability() == NetworkReachability::NotReachable
             ? FailedOperationType::NoInternet
             : FailedOperationType::OperationFailed;
}

}  // namespace ca::zepho::assets
