#pragma once
// The background preloader: after start-up it downloads the models of the current dinosaur
// lines into the bundle cache, one key after another, so that opening a dinosaur later
// needs no download.
//
// It is sized during start-up (the Wi-Fi warning shows that size on mobile data), started
// when the user passes the AR warning, held back while a foreground load raises the
// engine's background loading priority, paused by the scan button and restarted from its
// first key when the app regains focus or the scan screen is left (cached keys end at once).
// It gives up for the run when the network goes, or turns out to be mobile data the user
// did not allow. When it is over it tells its listeners and removes itself.
//
// At most one preload routine runs at a time, and it has at most one download of its own
// in flight: a restart first lets the download of the stopped routine end.
//
// The parameter records of the download windows (DownloadInfo, DownloadSizeInfo) are in
// content/download_info.h.
#include <memory>
#include <optional>
#include <vector>

#include "content/asset_size_handle.h"
#include "content/download_info.h"
#include "content/size_format.h"
#include "platform/content/addressables.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class AddressablesPreloader : public engine::Behaviour {
 public:
  // Seconds (of game time) between two looks at the loading priority while it is high.
  static constexpr float PAUSE_TIME = 1.0f;

  // The preload is over for this run (finished, skipped or abandoned).
  static bool _preloadDone() { return _done; }
  // Raised once, when the preload is over.
  static engine::Event<>& _onPreloadOver();

  // Skip the preload in debug builds and in the development environment.
  bool _skip = false;
  // Extra content preloaded after the dinosaurs.
  std::vector<engine::content::AssetReference> _assetRefs;

  void Awake() override;
  void OnApplicationFocus(bool focused) override;

  // Start-up step 8: builds the preload list and starts its size query.
  void CalculateSize();
  // The preload size once the query has ended; all zero before.
  addressables::CompactFormat GetPreLoadSize() const;
  bool _SizeCalculated() const { return _sizeCalculated; }
  const std::vector<engine::content::ContentKey>& _Keys() const { return _keys; }

  void StartPreload();
  // Stops the running preload (the scan screen is about to open).
  void PausePreload();
  // Ends the preload for the run and removes the preloader.
  void PreloadDone();
  bool _IsPreloading() const { return _routine.IsRunning(); }

  // The preload list of the loaded catalogue: the Wildmere, Vantelo and Orvinet models (the
  // weekly Orvinet dinosaurs last), then `extra`.
  static std::vector<engine::content::ContentKey> PreloadKeys(const std::vector<engine::content::AssetReference>& extra);

  static void ResetForTests();

 private:
  engine::Routine SizeRoutine(assets::AssetSizeHandle handle);
  engine::Routine PreloadRoutine();
  static bool NetworkAllowsPreload();

  static inline bool _done = false;

  bool _sizeCalculated = false;
  std::vector<engine::content::ContentKey> _keys;
  addressables::CompactFormat _preLoadData;
  std::optional<assets::AssetSizeHandle> _sizeHandle;
  engine::Coroutine _routine;
  // The download of the current key; a restart waits for it before starting another.
  engine::content::AsyncOperationHandle<bool> _download;
};

}  // namespace ca::zepho
