#pragma once
// The runner's HUD window and the windows around a run.
//
// HUD: the distance in metres, the run's tokens, one slider per running power, the dinosaur
// power button with its charge gauge and rampage bar, the life icons with the lost-life
// animation, the screen flash of the rampage view and the pause button. The start, pause and
// end windows call the game manager.
#include <string>
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window.h"
#include "games/runner/runner_life_bar.h"
#include "platform/engine/routine.h"
#include "platform/render/particle_system.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ca::zepho::runner {

class PowerUp;
class CurrencyController;

// One running power's slider: full at the power's start, emptying with its time.
class PowerUpSlider : public engine::Behaviour {
 public:
  static inline const std::string OPEN_PARAM = "Open";
  bool _active = false;
  engine::Ref<PowerUp> _powerUp;
  engine::Ref<engine::ui::Image> _fillRectImage;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Animator> _animator;

  void Init(PowerUp* powerUp);
  void Close();
  void Update() override;
};

// The heart that rises from the rider's lane when a life is lost.
class RunnerLoseHeartAnimation : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::CanvasGroup>> _heartImages;
  float _animationDuration = 1.f;
  float _growingScale = 2.f;
  float _elevationOffset = 75.f;

  void Awake() override;
  void LoseLife();

  engine::ui::CanvasGroup* _canvasGroupToAnimate() const { return _current.get(); }

 private:
  engine::Ref<engine::ui::CanvasGroup> _current;
};

// A highlight fading toward its target opacity, or away from it.
class Vignette : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::CanvasGroup> _group;
  float _fadeDuration = 0.25f;
  float _target = 0.75f;

  void Show();
  void Hide();
  bool _shown() const { return _isShown; }

 private:
  engine::Routine Fade(float target);
  bool _isShown = false;
  engine::Coroutine _fade;
};

class HUD : public ui::Window {
 public:
  static inline const std::string FLASH_IN_STATE = "FlashIn";
  static inline const std::string FLASH_OUT_STATE = "FlashOut";
  static inline const std::string READY = "Ready";

  engine::Ref<engine::ui::Text> _distance;
  engine::Ref<engine::ui::Text> _currencyTxt;
  engine::Ref<engine::ui::Image> _dinoCooldownImg;
  engine::Ref<engine::ui::Image> _dinoRampageBar;
  engine::Ref<engine::GameObject> _rageBar;
  engine::Ref<engine::ui::Button> _cooldownBtn;
  engine::Ref<engine::ui::Animator> _flashAnimator;
  engine::Ref<engine::Transform> _slidersLayout;
  std::vector<engine::Ref<PowerUpSlider>> _powerUpSliders;
  engine::Ref<engine::ui::Animator> _dinoPowerAnimator;
  engine::Ref<RunnerLifeBar> _lifeBar;
  engine::Ref<RunnerLoseHeartAnimation> _runnerLoseHeartAnimation;
  std::vector<engine::Ref<ui::CanvasGroupAnimations>> _life;
  engine::Ref<engine::Transform> _tutoAnchor;
  engine::Ref<engine::ui::Button> _pauseBtn;

  void Awake() override;
  void Start() override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  void OnCurrencyAdded();
  void OnDistanceChange(int meter);
  void OnPowerEnable(PowerUp* power);
  void ResetPowerUpSliders();
  void ToggleDinoPower();
  void SetDinoPowerCooldown(float value);
  void SetDinoPowerRageBar(float value);
  void DinoPowerReady();
  void OnDinoPowerUp(bool active);
  void OnCrash(int life);
  void Flash();
  void Pause();
  void AnimateLifeBar(bool fromGameManager);

  bool _flashing() const { return _isFlashing; }
  float _flashOutDuration() const { return _flashOut; }
  bool _paused() const { return _pause; }
  engine::GameObject* _view() const { return _viewObject.get(); }

 private:
  engine::Routine FlashRoutine();

  engine::Ref<CurrencyController> _currency;
  engine::Ref<engine::GameObject> _viewObject;
  bool _isFlashing = false;
  float _flashOut = 0;
  bool _pause = false;
};

// The window before the run: its button starts the game.
class GameStart : public ui::Window {
 public:
  engine::Ref<engine::ui::Button> _start;
  void Start() override;
  void StartGame();
};

class Pause : public ui::Window {
 public:
  engine::Ref<engine::ui::Button> _quit;
  engine::Ref<engine::ui::Button> _resume;
  void Start() override;
  void Quit();
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
};

// The end of a run: its distance and tokens, and the ways on.
class End : public ui::Window {
 public:
  engine::Ref<engine::ui::Text> _meter;
  engine::Ref<engine::ui::Text> _currency;
  engine::Ref<engine::ui::Button> _scrollMap;
  engine::Ref<engine::ui::Button> _replay;

  void Start() override;
  void ScrollMap();
  void Replay();
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
};

}  // namespace ca::zepho::runner
