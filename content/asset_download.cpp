/*
 * Unpacks the open parameter into a download to show and a right to cancel, and lets the back key
 * abort and leave only when that right was given.
 */
#include "content/asset_download.h"

#include <vector>

#include "content/assets_controller_base.h"

namespace ca::zepho::assets {

void AssetDownload::Init(const std::any& parameter) {
  // A parameter of another shape shows no download and offers no cancel.
  const AssetDownloadHandle* handle = nullptr;
  const bool* allow = nullptr;
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so a list with
  // just a handle shows progress but hides the button.
  if (auto* list = std::any_cast<std::vector<std::any>>(&parameter)) {
    if (!list->empty()) handle = std::any_cast<AssetDownloadHandle>(&(*list)[0]);
    if (list->size() > 1) allow = std::any_cast<bool>(&(*list)[1]);
  }
  if (AssetDownloadListener* p = _progress.get())
    p->Init(handle ? std::optional<AssetDownloadHandle>(*handle) : std::nullopt);
  _allowAbortDownload = allow && *allow;
  if (engine::GameObject* button = _abortDownloadButton.get()) button->SetActive(_allowAbortDownload);
}

ui::WindowHandlePtr AssetDownload::BackButton() {
  if (!_allowAbortDownload) return nullptr;
  // With no controller found, the window still goes back.
  if (auto* controller = engine::GameObject::FindObjectOfType<AssetsControllerBase>()) controller->AbortDownload();
  return Window::BackButton();
}

}  // namespace ca::zepho::assets
