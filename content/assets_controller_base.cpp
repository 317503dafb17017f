/*
 * Runs one foreground download as a coroutine: it waits for the size, asks the configured
 * questions, then loops over attempts until one succeeds or the run is given up. Each question
 * shares a DownloadOptions object with its window, and Ask polls that object frame by frame until
 * a flag is set. The handle of the latest attempt sits in _currentDownloadHandle, through which
 * AbortDownload reaches it from outside the coroutine.
 */
#include "content/assets_controller_base.h"

#include <any>
#include <limits>
#include <vector>

#include "content/size_format.h"
#include "framework/ui/ui.h"
#include "platform/device/device.h"
#include "platform/engine/log.h"

namespace ca::zepho::assets {

using engine::Debug;
using engine::content::AsyncOperationStatus;
using engine::device::Device;
using engine::device::NetworkReachability;

namespace {

// The device's free external storage in bytes, as the disk-space query reports it (whole
// megabytes).
std::int64_t FreeStorageBytes() {
  std::uint64_t megabytes = Device::FreeStorageMegabytes();
  // The largest megabyte count whose byte value still fits a signed 64-bit integer: (2^63 - 1) >>
  // 20 is 8796093022207. A larger report is clamped to the maximum, since converting it would
  // overflow.
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) >> 20;
  if (megabytes > kMax) return std::numeric_limits<std::int64_t>::max();
  return addressables::SizeFormatMath::ConvertTwoTimeBiggerFormat(static_cast<std::int64_t>(megabytes));
}

void Call(const AssetsControllerBase::Action& action) {
  if (action) action();
}

// What a failed attempt leads to.
enum class AfterFailure { Window, Cancelled, GiveUp };

}  // namespace

AssetsControllerBase::DownloadOptions::DownloadOptions(const AssetSizeHandle& size)
    : _assetHandle(std::make_shared<AssetSizeHandle>(size)) {}

AssetsControllerBase::DownloadOptions::DownloadOptions(const std::optional<AssetDownloadHandle>& download) {
  if (download) _assetHandle = std::make_shared<AssetDownloadHandle>(*download);
}

void AssetsControllerBase::SizeAquired(const AssetSizeHandle&) {}
void AssetsControllerBase::DownloadStarted(const AssetSizeHandle&) {}
engine::Routine AssetsControllerBase::DownloadCancelled() { co_return; }
void AssetsControllerBase::DownloadError() {}
void AssetsControllerBase::DownloadComplete(const AssetSizeHandle&) {}

void AssetsControllerBase::AbortDownload() {
  if (_currentDownloadHandle) _currentDownloadHandle->AbortOperation();
}

engine::Routine AssetsControllerBase::Ask(const ui::WindowReference& window, std::shared_ptr<DownloadOptions> options,
                                          bool& approved) {
  // Starts as declined, so each early return below counts as a refusal.
  approved = false;
  if (!window.RuntimeKeyIsValid()) {
    Debug::LogWarning("The download question window '" + window.RuntimeKey() +
                      "' is not a valid window key; the download is given up");
    co_return;
  }
  ui::WindowHandlePtr handle = ui::UI::Open<ui::Window>(window, std::any(options));
  co_await handle;
  if (!handle || handle->_status() == ui::WindowHandle::Status::Failed) {
    Debug::LogWarning("The download question window '" + window.RuntimeKey() +
                      "' could not be opened; the download is given up");
    co_return;
  }
  // The window sets the answer only once it has closed, so a window that is gone while
  // the options are still unanswered was closed by someone else: nothing will answer.
  while (!options->answered()) {
    if (!handle->_window()) {
      Debug::Log("The download question window '" + window.RuntimeKey() + "' closed without an answer");
      co_return;
    }
    co_await engine::NextFrame();
  }
  // If both flags are set, the exit wins.
  approved = !options->_exit;
}

engine::Routine AssetsControllerBase::ForegroundRoutine(AssetSizeHandle sizeHandle, Action onSuccess,
                                                        Action onFailure, bool abortableDownload) {
  while (sizeHandle.keepWaiting()) co_await engine::NextFrame();
  // Runs for a failed size query too, so an override has to check the status before it uses the
  // size.
  SizeAquired(sizeHandle);
  if (sizeHandle.status() != AsyncOperationStatus::Succeeded) {
    Call(onFailure);
    co_return;
  }
  // Nothing is missing, so the run succeeds without opening a window.
  if (sizeHandle.size() <= 0) {
    Call(onSuccess);
    co_return;
  }

  // Cleared before the questions, so an AbortDownload during them has no earlier attempt to act
  // on.
  _currentDownloadHandle.reset();
  auto errorOptions = std::make_shared<DownloadOptions>(_currentDownloadHandle);
  bool approved = false;

  if (_askForConfirmation) {
    co_await Ask(_confirmation, std::make_shared<DownloadOptions>(sizeHandle), approved);
    if (!approved) {
      Call(onFailure);
      co_return;
    }
  }
  bool onCarrierData = Device::internetReachability() == NetworkReachability::ReachableViaCarrierDataNetwork;
  // The comparison is strict: with the default threshold, 2097152 bytes pass without a warning and
  // 2097153 bytes are asked about.
  if (_lteThreshold && onCarrierData && sizeHandle.byteSize() > _byteThreshold) {
    co_await Ask(_LTEWarning, std::make_shared<DownloadOptions>(sizeHandle), approved);
    if (!approved) {
      Call(onFailure);
      co_return;
    }
  }

  while (true) {
    DownloadStarted(sizeHandle);
    // The same options object serves each failure window of the run. An approval left from the
    // last one would make Ask accept before the user has chosen.
    errorOptions->Retry();
    AssetDownloadHandle download(sizeHandle);
    // Each retry replaces the stored handle, so AbortDownload acts on the attempt now running.
    _currentDownloadHandle = download;
    ui::WindowHandlePtr progress =
        ui::UI::Open<ui::Window>(_download, std::any(std::vector<std::any>{download, abortableDownload}));
    // Waiting for the progress window to be on show means the success close below finds it
    // there, rather than closing the layer before the window arrives.
    co_await progress;
    while (download.keepWaiting()) co_await engine::NextFrame();

    if (download.status() == AsyncOperationStatus::Succeeded) {
      DownloadComplete(sizeHandle);
      errorOptions.reset();
      Call(onSuccess);
      co_return;
    }

    DownloadError();
    AfterFailure next = AfterFailure::GiveUp;
    const ui::WindowReference* window = nullptr;
    switch (download.error()) {
      case FailedOperationType::OperationFailed:
        next = AfterFailure::Window;
        // Free space is queried only when the storage check is on. A 300 MB download with 200 MB
        // free then opens the storage window; if it would fit, the general error window is shown.
        window = _deviceStorage && sizeHandle.byteSize() > FreeStorageBytes() ? &_storage : &_error;
        break;
      case FailedOperationType::NoInternet:
        next = AfterFailure::Window;
        window = &_noInternet;
        break;
      // A cancel by the user is not offered a retry.
      case FailedOperationType::Aborted: next = AfterFailure::Cancelled; break;
      case FailedOperationType::None:
      case FailedOperationType::NotEnoughSpace: next = AfterFailure::GiveUp; break;
    }
    if (next == AfterFailure::Cancelled) {
      // Opened without waiting for it; only the hook below delays the failure action.
      ui::UI::Open<ui::Window>(_cancellation);
      co_await DownloadCancelled();
      Call(onFailure);
      co_return;
    }
    if (next == AfterFailure::GiveUp) {
      Call(onFailure);
      co_return;
    }
    // Approval here means retry: the loop starts again with a new download handle built from the
    // same size handle.
    co_await Ask(*window, errorOptions, approved);
    if (!approved) {
      Call(onFailure);
      co_return;
    }
  }
}

}  // namespace ca::zepho::assets
