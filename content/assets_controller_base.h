#pragma once
// The foreground download flow: every piece of content the user waits for comes through
// ForegroundRoutine. Given a size query, it decides whether anything is missing, asks the
// user when configured to, warns before a large download on carrier data, shows the
// progress window, explains a failure with the matching window, lets the user retry as
// often as wanted, and finally calls the caller's success or failure action.
//
// The windows it opens are question windows (AssetInput) answered through a shared
// DownloadOptions, and the progress window (AssetDownload). A question window that cannot
// be opened, or that closes without an answer (another window opened on its layer, its
// layer closed), ends the run as declined: nothing would ever answer it.
//
// The controller is a component; the routines run on it, so destroying it (or stopping its
// routines) ends a run without either action.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "content/asset_download_handle.h"
#include "content/asset_size_handle.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho::assets {

class AssetsControllerBase : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr std::int32_t DEFAULT_BYTE_THRESHOLD = 2097152;

  // The user's answer to one question or error window, shared between the run and the
  // window (as the window's open parameter, a std::shared_ptr<DownloadOptions>).
  class DownloadOptions {
   public:
    DownloadOptions() = default;
    // Holds the handle the argument holds now (none for an empty one).
    explicit DownloadOptions(const AssetSizeHandle& size);
    explicit DownloadOptions(const std::optional<AssetDownloadHandle>& download);

    bool answered() const { return _exit || _approve; }
    void Retry() {
      _exit = false;
      _approve = false;
    }

    bool _exit = false;
    bool _approve = false;
    std::shared_ptr<AssetHandleBase> _assetHandle;
  };

  // The run: size wait, confirmation, carrier-data warning, then attempts until success,
  // give-up or cancel. `onSuccess` and `onFailure` may be empty; one of them is called.
  virtual engine::Routine ForegroundRoutine(AssetSizeHandle sizeHandle, Action onSuccess, Action onFailure,
                                            bool abortableDownload);
  // The same, handing `callbackData` to the success action.
  template <typename T>
  engine::Routine ForegroundRoutine(AssetSizeHandle sizeHandle, T callbackData,
                                    std::type_identity_t<std::function<void(T)>> onSuccess, Action onFailure,
                                    bool abortableDownload) {
    Action success;
    if (onSuccess) success = [data = std::move(callbackData), f = std::move(onSuccess)] { f(data); };
    return ForegroundRoutine(std::move(sizeHandle), std::move(success), std::move(onFailure), abortableDownload);
  }

  // Hooks of the run; all empty here.
  virtual void SizeAquired(const AssetSizeHandle& sizeHandle);
  virtual void DownloadStarted(const AssetSizeHandle& sizeHandle);
  // Runs to its end after a cancelled download, before the failure action.
  virtual engine::Routine DownloadCancelled();
  virtual void DownloadError();
  virtual void DownloadComplete(const AssetSizeHandle& sizeHandle);
  // Aborts the most recently started attempt; nothing without one.
  virtual void AbortDownload();

  // The last attempt's download (kept after the run ends; cleared by the next run).
  const std::optional<AssetDownloadHandle>& currentDownloadHandle() const { return _currentDownloadHandle; }

  // The values a scene sets.
  void SetAskForConfirmation(bool v) { _askForConfirmation = v; }
  void SetConfirmation(ui::WindowReference r) { _confirmation = std::move(r); }
  void SetLteThreshold(bool v) { _lteThreshold = v; }
  void SetByteThreshold(std::int32_t bytes) { _byteThreshold = bytes; }
  void SetLTEWarning(ui::WindowReference r) { _LTEWarning = std::move(r); }
  void SetDeviceStorage(bool v) { _deviceStorage = v; }
  void SetStorage(ui::WindowReference r) { _storage = std::move(r); }
  void SetDownload(ui::WindowReference r) { _download = std::move(r); }
  void SetNoInternet(ui::WindowReference r) { _noInternet = std::move(r); }
  void SetError(ui::WindowReference r) { _error = std::move(r); }
  void SetCancellation(ui::WindowReference r) { _cancellation = std::move(r); }
  bool askForConfirmation() const { return _askForConfirmation; }
  bool lteThreshold() const { return _lteThreshold; }
  std::int32_t byteThreshold() const { return _byteThreshold; }
  bool deviceStorage() const { return _deviceStorage; }

 protected:
  std::optional<AssetDownloadHandle> _currentDownloadHandle;
  bool _askForConfirmation = false;
  ui::WindowReference _confirmation;
  bool _lteThreshold = false;
  std::int32_t _byteThreshold = DEFAULT_BYTE_THRESHOLD;
  ui::WindowReference _LTEWarning;
  bool _deviceStorage = false;
  ui::WindowReference _storage;
  ui::WindowReference _download;
  ui::WindowReference _noInternet;
  ui::WindowReference _error;
  ui::WindowReference _cancellation;

 private:
  // Opens a question window with `options` and waits for its answer; `approved` tells
  // whether the user accepted (false also when the window failed or closed unanswered).
  engine::Routine Ask(const ui::WindowReference& window, std::shared_ptr<DownloadOptions> options, bool& approved);
};

}  // namespace ca::zepho::assets
