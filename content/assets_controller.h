#pragma once
// The app's download controller: the two entry points through which every dinosaur's and
// every labelled piece of content is fetched, the close of the progress window once a
// download succeeded, and the run-wide consent to download content on carrier data.
//
// Screens find it by type in the loaded scenes; AssetsControllersHolder keeps the object
// that carries it alive across scene changes.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/assets_controller_base.h"
#include "platform/content/addressables.h"
#include "platform/engine/log.h"

namespace ca::zepho::assets {

class AssetsController : public AssetsControllerBase {
 public:
  // The user allowed content downloads on carrier data for this run (never stored). The
  // foreground flow itself neither reads nor writes it: its own warning follows the
  // threshold.
  static inline bool _isLTEDownloadAllowed = false;

  // Downloads a dinosaur's content: the keys that `DinoContentKeys(dino)` gives, a function
  // the catalogue provides beside the dinosaur's type (its model, then, for a dinosaur of
  // the current lines, its paddock's unlocked scene). A missing dinosaur fails at once.
  template <typename TDino>
  engine::Coroutine DownloadDino(TDino* dino, std::type_identity_t<std::function<void(TDino*)>> onSuccess,
                                 Action onFailure, bool abortableDownload) {
    if (!dino) {
      engine::Debug::LogWarning("DownloadDino was given no dinosaur");
      if (onFailure) onFailure();
      return {};
    }
    std::vector<engine::content::AssetReference> keys = DinoContentKeys(*dino);
    return StartCoroutine(ForegroundRoutine<TDino*>(AssetSizeHandle(keys, false), dino, std::move(onSuccess),
                                                    std::move(onFailure), abortableDownload));
  }

  // Downloads all content under a label.
  engine::Coroutine DownloadLabel(const engine::content::AssetLabelReference& label,
                                  std::function<void(engine::content::AssetLabelReference)> onSuccess,
                                  Action onFailure, bool abortableDownload);

  // Closes whatever the Popup layer shows: the progress window.
  void DownloadComplete(const AssetSizeHandle& sizeHandle) override;

  // The consent back at its start value (the engine's reset does it too).
  static void ResetForTests() { _isLTEDownloadAllowed = false; }
};

}  // namespace ca::zepho::assets
