#pragma once
// The parameter records of the download-size windows: what a confirmation of a keyed
// download shows and does (DownloadInfo), and a carrier-data question about a background
// preload with its three choices (DownloadSizeInfo).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "content/content_async_operation.h"
#include "content/size_format.h"
#include "platform/content/content_key.h"

namespace ca::zepho {

class DownloadInfo {
 public:
  DownloadInfo(std::vector<engine::content::ContentKey> runtimeKeys, addressables::CompactFormat downloadSize,
               bool fromScan, std::function<void()> callback)
      : _fromScan(fromScan),
        _downloadSize(downloadSize),
        _runtimeKeys(std::move(runtimeKeys)),
        _callback(std::move(callback)) {}
  virtual ~DownloadInfo() = default;

  virtual void DownloadComplete() = 0;
  virtual std::shared_ptr<addressables::ContentAsyncOperation<>> Download() = 0;

  bool _fromScan = false;
  addressables::CompactFormat _downloadSize;
  std::vector<engine::content::ContentKey> _runtimeKeys;
  std::function<void()> _callback;
};

struct DownloadSizeInfo {
  DownloadSizeInfo() = default;
  DownloadSizeInfo(addressables::CompactFormat size, std::function<void()> btn1Callback,
                   std::function<void()> btn2Callback, std::function<void()> cancelCallback)
      : _downloadSize(size),
        _btn1Callback(std::move(btn1Callback)),
        _btn2Callback(std::move(btn2Callback)),
        _cancelCallback(std::move(cancelCallback)) {}

  addressables::CompactFormat _downloadSize;
  std::function<void()> _btn1Callback;
  std::function<void()> _btn2Callback;
  std::function<void()> _cancelCallback;
};

}  // namespace ca::zepho
