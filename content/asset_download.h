#pragma once
// The progress window of the download flow. Its open parameter is a two-element list (a
// std::vector<std::any>): the attempt's AssetDownloadHandle, then whether the user may
// cancel. Cancelling (its button or the back key) aborts the controller's download and
// then leaves the window to its template's back behaviour.
#include <any>

#include "content/asset_download_listener.h"
#include "framework/ui/window.h"
#include "platform/engine/object.h"

namespace ca::zepho::assets {

class AssetDownload : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  // Swallowed (none) when cancelling is not allowed.
  ui::WindowHandlePtr BackButton() override;

  bool allowAbortDownload() const { return _allowAbortDownload; }
  AssetDownloadListener* progress() const { return _progress.get(); }
  void SetAbortDownloadButton(engine::GameObject* button) { _abortDownloadButton = button; }
  void SetProgress(AssetDownloadListener* progress) { _progress = progress; }

 private:
  bool _allowAbortDownload = false;
  engine::Ref<engine::GameObject> _abortDownloadButton;
  engine::Ref<AssetDownloadListener> _progress;
};

}  // namespace ca::zepho::assets
