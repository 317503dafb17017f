#pragma once
// One key of a size or download handle, and the download layer's failure types.
#include <cstdint>
#include <vector>

#include "platform/content/addressables.h"
#include "platform/content/content_key.h"

namespace ca::zepho::assets {

// The download layer's failure type (the content manager has its own, numbered otherwise).
enum class FailedOperationType : std::int32_t {
  None = 0,
  NotEnoughSpace = 1,  // never set by the handles
  OperationFailed = 2,
  Aborted = 3,
  NoInternet = 4,
};

const char* ToString(FailedOperationType type);

struct AssetKeyData {
  engine::content::ContentKey _key;
  // Video content downloads first, with the cache compression off.
  bool _video = false;
  // Counted by size queries (a download fetches every key).
  bool _useSize = false;

  AssetKeyData() = default;
  AssetKeyData(const engine::content::AssetReference& key, bool video, bool useSize)
      : _key(key), _video(video), _useSize(useSize) {}
  AssetKeyData(const engine::content::AssetLabelReference& key, bool video, bool useSize)
      : _key(key), _video(video), _useSize(useSize) {}
  AssetKeyData(engine::content::ContentKey key, bool video, bool useSize)
      : _key(std::move(key)), _video(video), _useSize(useSize) {}
};

using AssetKeyList = std::vector<AssetKeyData>;

}  // namespace ca::zepho::assets
