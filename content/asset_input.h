#pragma once
// A question window of the download flow: its open parameter is the run's DownloadOptions,
// and its buttons answer them. The answer is given once (the first retry or back press
// wins) and only after the window has closed, so the flow never opens its next window
// while this one is still on its way out.
#include <any>
#include <memory>

#include "content/assets_controller_base.h"
#include "framework/ui/window.h"

namespace ca::zepho::assets {

class AssetInput : public ui::Window {
 public:
  using DownloadOptions = AssetsControllerBase::DownloadOptions;

  // Takes the parameter when it is a std::shared_ptr<DownloadOptions>, else none.
  void Init(const std::any& parameter) override;
  // The back key and any close button: closes the window, then answers "give up".
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  // The retry or accept button: closes the window, then answers "go on".
  void Retry();

  const std::shared_ptr<DownloadOptions>& options() const { return _options; }
  bool working() const { return _working; }

 protected:
  std::shared_ptr<DownloadOptions> _options;
  bool _working = false;

 private:
  ui::WindowHandlePtr Answer(bool approve);
};

}  // namespace ca::zepho::assets
