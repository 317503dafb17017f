#pragma once
// The cards of the older toy lines. A legacy card takes its buttons' backgrounds from the
// dinosaur's paddock and shows its series picture, a video button and the way into
// observation mode. The cage line's card (which also serves the special cards) follows the
// paddock's breakable cage: its cage and observation buttons show only once the cage is
// broken, and the cage button puts the cage back.
#include <any>
#include <vector>

#include "core/catalogue/legacy_content.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "screens/cards/dino_window_base.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class CageBreakout;

namespace ui {
class ObservationBehaviour;
}

namespace legacy {

class DinoWindowLegacy : public ui::DinoWindowBase {
 public:
  void Init(const std::any& parameter) override;
  void OnDestroy() override;
  void SetVideoButton(bool active) override;
  virtual engine::Routine SetButtons(bool hasVideo);
  // The observation button.
  void ToggleObservationMode();
  // A load of the button background ended (none: it failed).
  void OnButtonBackgroundLoaded(const Sprite* sprite);

  ui::WindowReference _legacyObservation;
  engine::content::PrefabAsset _observationPrefab;
  engine::Ref<engine::GameObject> _videoButton;
  engine::Ref<engine::ui::Image> _serieImage;
  std::vector<engine::Ref<engine::ui::Image>> _icons;
  std::vector<engine::Ref<engine::ui::Image>> _iconsBackGround;
  std::vector<engine::Ref<engine::GameObject>> _alwaysActiveButtons;
  engine::Ref<ui::ObservationBehaviour> _obsBehavior;

 protected:
  bool BackgroundsLoaded() const;
  void LoadButtonBackground(const AssetReferenceAtlasedSprite& reference);

  SpriteHandle _buttonBackgroundsHandle;
  SpriteHandle _serieSpriteHandle;
  engine::Ref<DinosaurLegacy> _dinoLegacy;
};

class CageInstantiator;

}  // namespace legacy

namespace ui {

class LegacyQuarnetWindow : public legacy::DinoWindowLegacy {
 public:
  void Init(const std::any& parameter) override;
  // The cage and observation buttons on show or not.
  void SetUI(bool toggle);
  // The cage button.
  void SpawnCage();
  engine::Routine SetButtons(bool hasVideo) override;

  engine::Ref<engine::GameObject> _observationButton;
  engine::Ref<engine::GameObject> _cageButton;
  engine::Ref<legacy::CageInstantiator> _cageInstanciator;
};

}  // namespace ui

namespace legacy {

// Spawns the breakable cage of the cage line's paddock and keeps the dinosaur's cage state.
class CageInstantiator : public engine::Behaviour {
 public:
  static constexpr const char* CAGE_OPEN = "CageOpen";
  static inline const engine::Vector3 CAGE_POSITION{0, 200, 0};

  void Start() override;
  void OnDestroy() override;
  // The cage line's model is set up: the cage appears, as the dinosaur's stored state says.
  void Initialize();
  void SpawnCage();
  void OnCageOpen();

  CageBreakout* cage() const;

  engine::content::PrefabAsset _cageRef;

 private:
  static DinosaurCageBreak* Selected();

  engine::Ref<engine::ui::Animator> _animator;
  engine::Ref<CageBreakout> _cageBreakout;
};

}  // namespace legacy
}  // namespace ca::zepho
