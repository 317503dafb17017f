#include "scan/paddock/dinosaur_prefab.h"

#include "core/audio/playlist_helper.h"

namespace ca::zepho {

void DinosaurPrefab::OnEnable() {
  if (auto* controller = GetComponentInChildren<ControllerParentNull>(true)) controller->Init();
}

}  // namespace ca::zepho
