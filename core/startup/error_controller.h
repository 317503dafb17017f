#pragma once
// The start-up's error popups: picks the popup from the kind of failure and the network's
// reachability, keeps one open at a time (later failures are dropped, not queued) and turns
// the popups' retries into the right restart of the start-up.
#include "platform/engine/object.h"

namespace ca::zepho {

namespace ui {
struct WindowPrefab;
}

class Bootstrap;

class ErrorController : public engine::Behaviour {
 public:
  engine::Ref<Bootstrap> _bootstrap;
  const ui::WindowPrefab* _noSpace = nullptr;
  const ui::WindowPrefab* _CMSFailed = nullptr;
  const ui::WindowPrefab* _downloadOrLoadFailed = nullptr;
  const ui::WindowPrefab* _noInternet = nullptr;

  // ---- failure entries ----
  void OnSizeError();
  void OnCmsError();
  void OnDownloadFailed();
  void OnLoadFailed();
  // Opens one error popup, unless one is already waiting for its retry.
  void BootstrapFailed(const ui::WindowPrefab* errorWindow);

  // ---- retries ----
  void Restart();
  void NoSpaceRestart();
  void CMSRestart();

  // True when the last download or load failure was a download failure.
  bool _isDownloadError() const { return _downloadError; }
  bool _IsBusy() const { return _isBusy; }

 private:
  // Runs the popup's retry: `restart` is the start-up's restart of that popup's kind.
  template <typename F>
  void Retry(F restart);
  static bool Reachable();

  bool _downloadError = false;
  bool _hasNoInternet = false;
  bool _isBusy = false;
};

}  // namespace ca::zepho
