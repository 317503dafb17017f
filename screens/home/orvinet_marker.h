#pragma once
// A mission-of-the-week dinosaur on the globe: its paddock's background and its icon,
// faded in like the other markers.
#include <vector>

#include "platform/ui/image.h"
#include "screens/home/marker.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class DinosaurBase;

class OrvinetMarker : public Marker {
 public:
  using Marker::Init;
  void Init(DinosaurOrvinet* dino, engine::Vector2 pos) override;
  void Show(float duration) override;
  void OnDestroy() override;
  // Selects the dinosaur and shows its popup, which downloads the game on confirmation.
  void OnClick() override;
  // Downloads the game (instantly when the popup already did) and launches it.
  void DownloadGame();
  engine::Routine GameRoutine(ui::WindowReference loading, ui::WindowReference setup) override;

  ui::WindowReference _popup;

  DinosaurBase* _dino() const { return _dinoRef.get(); }

  engine::Ref<engine::Transform> _target;
  // [0] the paddock's background, [1] the dinosaur's icon.
  std::vector<engine::Ref<engine::ui::Image>> _renderers;
  engine::Ref<HideTargetBase> _hideTargetBase;

 private:
  void SetAlpha(float alpha);
  engine::Ref<DinosaurBase> _dinoRef;
  std::vector<SpriteHandle> _handles;
};

}  // namespace ca::zepho
