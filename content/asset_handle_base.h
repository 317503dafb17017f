#pragma once
// What a size query and a download of a set of content keys have in common: the keys,
// a status, a failure type and the running task. A per-frame routine can wait on a handle
// (co_await handle): it goes on once the status is no longer running.
//
// Handles share their state: a copy is the same handle, and the running task keeps the
// state alive until it ends, whoever still holds a copy.
#include <memory>
#include <vector>

#include "content/asset_key_data.h"
#include "platform/content/async_handle.h"
#include "platform/content/task.h"

namespace ca::zepho::assets {

class AssetHandleBase {
 public:
  virtual ~AssetHandleBase() = default;

  // One key per entry, in list order, each with the video flag and counted by size queries.
  static AssetKeyList AssetKeysFromAssetReferences(const std::vector<engine::content::ContentKey>& keys, bool video);

  const std::shared_ptr<AssetKeyList>& keyDatas() const { return _base->keyDatas; }
  // 0 (None) while running, then Succeeded or Failed.
  engine::content::AsyncOperationStatus status() const { return _base->status; }
  FailedOperationType error() const { return _base->error; }
  const engine::content::Task<>& task() const { return _base->task; }
  bool keepWaiting() const { return _base->status == engine::content::AsyncOperationStatus::None; }

 protected:
  struct BaseState {
    std::shared_ptr<AssetKeyList> keyDatas = std::make_shared<AssetKeyList>();
    engine::content::AsyncOperationStatus status = engine::content::AsyncOperationStatus::None;
    FailedOperationType error = FailedOperationType::None;
    engine::content::Task<> task;
  };
  explicit AssetHandleBase(std::shared_ptr<BaseState> state) : _base(std::move(state)) {}

  // The failure type of a failed operation: NoInternet when the device has no network
  // right now, OperationFailed when it has one.
  static FailedOperationType FailureFromReachability();

  std::shared_ptr<BaseState> _base;
};

}  // namespace ca::zepho::assets
