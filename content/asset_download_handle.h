#pragma once
// Downloads the content of a set of keys into the bundle cache, one key after the other
// (video keys first), with one progress value for the whole set. It starts when it is
// made.
//
// An abort is final: once AbortOperation has been called the download ends failed with
// Aborted at its next check, even when the request that was running would have been
// retried and would have succeeded, and no further key is fetched.
#include <memory>
#include <optional>

#include "content/asset_handle_base.h"
#include "content/asset_size_handle.h"

namespace ca::zepho::assets {

class AssetDownloadHandle : public AssetHandleBase {
 public:
  AssetDownloadHandle(const engine::content::AssetReference& key, bool video);
  AssetDownloadHandle(const engine::content::AssetLabelReference& key, bool video);
  AssetDownloadHandle(const std::vector<engine::content::AssetReference>& keys, bool video);
  AssetDownloadHandle(const std::vector<engine::content::AssetLabelReference>& keys, bool video);
  explicit AssetDownloadHandle(AssetKeyList keys);
  // Downloads what the size handle measured, sharing its key list.
  explicit AssetDownloadHandle(const AssetSizeHandle& size);

  float progress() const { return _s->progress; }
  // The size handle the download was made from, if any.
  const std::optional<AssetSizeHandle>& sizeHandle() const { return _size; }

  engine::content::Task<> Download();
  // Aborts every bundle request in flight or waiting, then marks the download Aborted.
  void AbortOperation();
  static void ChangeCacheCompression(bool enable);

 private:
  struct State : BaseState {
    float progress = 0.f;
  };
  AssetDownloadHandle(std::shared_ptr<AssetKeyList> keys, std::optional<AssetSizeHandle> size);
  static engine::content::Task<> Run(std::shared_ptr<State> s);
  std::shared_ptr<State> _s;
  std::optional<AssetSizeHandle> _size;
};

}  // namespace ca::zepho::assets
