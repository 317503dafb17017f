#pragma once
// How many bytes are still missing for a set of keys: one query per distinct counted key,
// all at once, summed. It starts when it is made.
#include <cstdint>
#include <string>
#include <utility>

#include "content/asset_handle_base.h"
#include "platform/engine/event.h"

namespace ca::zepho::assets {

class AssetSizeHandle : public AssetHandleBase {
 public:
  static constexpr std::uint16_t BYTES_CONVERT_SIZE = 1024;
  enum class Format : std::int32_t { Bytes = 0, KB = 1, MB = 2, GB = 3, Count = 4 };

  AssetSizeHandle(const engine::content::AssetReference& key, bool video);
  AssetSizeHandle(const engine::content::AssetLabelReference& key, bool video);
  AssetSizeHandle(const std::vector<engine::content::AssetReference>& keys, bool video);
  AssetSizeHandle(const std::vector<engine::content::AssetLabelReference>& keys, bool video);
  explicit AssetSizeHandle(AssetKeyData key);
  explicit AssetSizeHandle(AssetKeyList keys);
  // Shares the given list object.
  explicit AssetSizeHandle(std::shared_ptr<AssetKeyList> keys);

  // Raised for every key whose size was found: the key's text and its byte size.
  static engine::Event<std::string, std::int64_t>& OnKeySizeFound();

  // The total in its most compact unit; 0 until known.
  std::int64_t size() const { return _s->size; }
  // The total in bytes; -1 until at least one key's size is known.
  std::int64_t byteSize() const { return _s->byteSize; }
  Format format() const { return _s->format; }

  engine::content::Task<> GetDownloadSize();
  // The key's missing bytes; -1 when the query failed.
  engine::content::Task<std::int64_t> GetBundleDownloadSize(engine::content::ContentKey key);
  static std::pair<std::int64_t, Format> ConvertToMostCompactFormat(std::int64_t size);

 private:
  friend class AssetDownloadHandle;
  struct State : BaseState {
    std::int64_t size = 0;
    std::int64_t byteSize = -1;
    Format format = Format::Bytes;
  };
  static engine::content::Task<> Query(std::shared_ptr<State> s);
  static engine::content::Task<std::int64_t> QueryKey(std::shared_ptr<State> s, engine::content::ContentKey key);
  void Begin();
  std::shared_ptr<State> _s;
};

}  // namespace ca::zepho::assets
