#pragma once
// The HUD's energy gauge: a shader-filled bar that follows the energy at up to one full bar
// per second, takes the colours of the energy's rank (one rank step at a time, with
// hysteresis at the bounds) and flashes on eggs and hits. A colour change or flash that is
// running makes later ones wait: they are skipped, and a skipped rank change is made on a
// later value.
#include <memory>
#include <vector>

#include "games/orvinet/energy_controller.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/texture/raw_image.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::orvinet {

class EnergyBarHelper : public engine::Behaviour {
 public:
  struct EnergyRank {
    engine::Color _color1;
    engine::Color _color2;
    float _upperBound = 1;
    float _lowerBound = 0;
    engine::Ref<engine::ui::Image> _rankImage;
    engine::Ref<engine::Transform> _rankFramePosition;
  };

  static constexpr int MAX_VALUE = 1;
  static inline const std::string Color1 = "_Color1";
  static inline const std::string Color2 = "_Color2";
  static inline const std::string FillValueProperty = "_FillValue";

  engine::Ref<engine::ui::RawImage> _renderer;
  std::vector<EnergyRank> _fuelRanks;
  engine::Color _hitColor{1, 0.15f, 0.1f, 1};
  engine::Color _collectColor{0.3f, 1, 0.4f, 1};
  engine::Ref<engine::Transform> _rankFrameRectTransform;
  float _colorTweenDuration = 0.3f;

  float _Fill() const { return _fill; }
  bool _IsBusy() const { return _isBusy; }
  int _CurrentFuelRankIndex() const { return _currentFuelRankIndex; }
  // The bar's own copy of its material (none before the bar has a renderer).
  const std::shared_ptr<engine::render::Material>& _FuelMaterial() const { return _fuelMaterial; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateEnergy(float value);
  void TakeHit();
  void CollectibleCollected();
  void SwitchToNewRank();
  void TweenToNewGradient(engine::Color colorA1, engine::Color colorA2, engine::Color colorB1, engine::Color colorB2,
                          bool pingPongLoop);
  void FadeInNewRank(const EnergyRank& rank);
  void FadeOutPastRank(const EnergyRank& rank);

 private:
  // The material copy is made once the bar has its renderer (templates set it after the
  // component is added).
  void PrepareMaterial();
  void Subscribe();
  void Unsubscribe();

  float _fill = 1;
  bool _isBusy = false;
  int _currentFuelRankIndex = 0;
  // The rank the bar shows (_currentFuelRank): behind the index while a change is made.
  int _currentFuelRank = 0;
  std::shared_ptr<engine::render::Material> _fuelMaterial;
  engine::Ref<EnergyController> _energyController;
  engine::ListenerId _onEnergy = 0, _onCollect = 0, _onHit = 0;
};

// Adds the gauge to the HUD window's root, with three ranks (high, middle, low: bounds 0.66
// and 0.33), each with its image and frame place.
EnergyBarHelper* AddEnergyBar(engine::GameObject& hudRoot);

}  // namespace ca::zepho::orvinet
