#pragma once
// The runner's access on the globe: it launches the tutorial run while the tutorial is not
// done and the scroll map afterwards, and pulses until it is tapped, and again whenever the
// catalogue's number of dinosaurs changes.
#include <string>

#include "games/runner/runner_addresses.h"
#include "platform/content/addressables.h"
#include "screens/home/nurturing_acces.h"
#include "screens/home/pulse_animation.h"

namespace ca::zepho {

class RunnerAcces : public NurturingAcces {
 public:
  static inline const std::string CLICKED_SHORTCUT_ONCE = "RunnerAccesClicked";
  static inline const std::string DINO_COUNT = "DinoCount";

  engine::Ref<PulseAnimationController> _pulse;
  engine::content::AssetReference _tuto{runner::addresses::GAME_SCENE.guid};
  engine::content::AssetReference _scrollmap{runner::addresses::SCROLL_MAP_SCENE.guid};

  void Show(float duration) override;
  void OnClick() override;
  engine::Routine GameRoutine(ui::WindowReference loading, ui::WindowReference setup) override;

  // The scene a tap leads to now.
  const engine::content::AssetReference& SceneToOpen() const;
  bool _pulsing() const { return _pulsed; }

 private:
  bool _pulsed = false;
};

}  // namespace ca::zepho
