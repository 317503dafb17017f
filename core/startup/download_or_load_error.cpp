#include "core/startup/download_or_load_error.h"

#include "core/startup/error_controller.h"
#include "core/startup/startup_popups_find.h"

namespace ca::zepho {

void DownloadOrLoadError::Start() {
  _errorController = FindStartupComponent<ErrorController>();
  ErrorController* controller = _errorController.get();
  bool download = controller && controller->_isDownloadError();
  if (auto* text = _desc.get()) text->SetText(download ? _downloadError.ToString() : _loadError.ToString());
}

void DownloadOrLoadError::Retry() {
  // A tap may come in the frame the popup appears, before it has started.
  if (!_errorController) _errorController = FindStartupComponent<ErrorController>();
  if (auto* controller = _errorController.get()) controller->Restart();
}

}  // namespace ca::zepho
