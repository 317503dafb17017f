#pragma once
// Observation mode of a legacy dinosaur: the overlay (ObservationBehaviour) films the model
// from its close-up camera point through its own camera, stacked first on the main camera,
// over a backdrop whose material shimmers (a hue ramp back and forth, a shine sweep); the
// window (LegacyObservation) carries the roar button, the way back to the card and, on the
// back key, the way back to the legacy collection.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/routine.h"
#include "platform/render/material.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace ca::zepho::ui {

class ObservationBehaviour : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Init();
  void SetDinoAndCamera();
  engine::Routine Fade(bool fadeIn);
  engine::Routine Effect(float duration, float cooldown, std::string property, bool hueShifting);
  void ResetCanvasGroup();
  // Turns the model back and fades the overlay out (it then removes itself).
  void Exit();

  // The backdrop's own material (a copy of _backgroundMat), once Init ran.
  std::shared_ptr<engine::render::Material> backgroundMaterial() const;

  engine::Ref<engine::ui::CanvasGroup> _group;
  float _fadeInDuration = 0.5f;
  float _hueDuration = 1.f;
  float _hueCooldown = 1.f;
  float _shineDuration = 1.f;
  float _shineCooldown = 2.5f;
  bool _shiny = false;
  engine::Ref<engine::ui::Image> _background;
  std::shared_ptr<engine::render::Material> _backgroundMat;

 private:
  std::function<void()> _onClose;
  engine::Coroutine _hue;
  engine::Coroutine _shine;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Camera> _mainCamera;
};

class LegacyObservation : public Window {
 public:
  static constexpr const char* ROAR = "Roar";
  static constexpr int ROAR_BUTTON_INDEX = 1;

  void OnEnable() override;
  // The parameter is the card's button background (a picture name).
  void Init(const std::any& parameter) override;
  WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  engine::Routine OpenLegacyCollection();
  void BackToDinoCard();
  void Roar();
  engine::Routine RoarDelay();

  std::vector<engine::Ref<engine::ui::Image>> _iconsBackGround;
  WindowReference _legacyColl;
  engine::content::AssetReference _mainScene;
  engine::ui::Animator* animator() const { return _animator.get(); }

 private:
  engine::Ref<engine::ui::Animator> _animator;
  engine::Ref<engine::Behaviour> _lean;
  bool _clicked = false;
};

}  // namespace ca::zepho::ui
