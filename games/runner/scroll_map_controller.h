#pragma once
// The scroll map scene: a road of cages the player drags a camera along, tapping a cage to
// open its reward window (the dinosaur's name and badge when the tokens pay for it, then the
// payment; otherwise a window saying the tokens do not suffice, with a ride button). Its HUD
// shows the saved tokens with ride, help and back. Before any cage is bought the tutorial's
// map step points at the first cage and the camera stays put until a cage is tapped.
//
// Leaving the map (ride, back, quit, replay of the tutorial) happens once per visit.
#include "games/runner/runner_addresses.h"
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/content/addressables.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/games/game_instruction_window_base.h"

namespace ca::zepho::runner {

class CageData;
class CageController;
class ScrollPath;

class ScrollMapController : public engine::Behaviour {
 public:
  static constexpr int TUTO_STATE = 5;

  engine::Event<std::uint32_t> _onCurrencyChange;
  // false locks the camera drag, true frees it.
  std::function<void(bool)> _onInputLock;

  engine::content::AssetReference _runnerScene{addresses::GAME_SCENE.guid};
  engine::content::AssetReference _mainScene{"scene:Main"};
  ui::WindowPrefab _loading, _HUD, _help, _unlock, _notEnoughCurrency, _tuto;
  float _shadowDistance = 60.f;
  int _shadowCascade = 2;

  void Awake() override;
  void Start() override;
  void OpenReward(CageData* data, bool unlock, bool lookToRight, std::function<void()> onComplete);
  void OnCageUnlocked();
  void OpenScene(const engine::content::AssetReference& scene);
  void GoToRunner() { OpenScene(_runnerScene); }
  void QuitGame() { OpenScene(_mainScene); }
  void ResetTuto();
  void OpenHelp();
  void InputLock(bool unlocked);

  bool _isUnlock() const { return _unlocked; }
  CageData* _current() const { return _currentCage; }
  bool _clicked() const { return _sceneAsked; }
  bool _started() const { return _ready; }
  static ScrollMapController* Instance() { return _live.get(); }

 private:
  engine::Routine StartRoutine();
  engine::Routine SceneRoutine(engine::content::AssetReference scene);

  static inline engine::Ref<ScrollMapController> _live;
  CageData* _currentCage = nullptr;
  bool _unlocked = false;
  bool _sceneAsked = false;
  bool _ready = false;
};

// The map camera's helper: the intro sweep from the road's end back to its start, then the
// vertical drag with its slow-down after the release.
class ScrollCamHelper : public engine::Behaviour {
 public:
  static constexpr float BASE_SCREEN_HEIGHT = 1182.f;

  engine::Ref<engine::Transform> _scrollCamera;
  engine::Ref<ScrollPath> _path;
  engine::AnimationCurve _frictionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _timeToStop = 0.5f;
  float _touchSpeed = 1.f;
  engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _animationDuration = 2.f;

  void Awake() override;
  void Init(ScrollMapController* controller);
  void Update() override;

  float _pathPosition() const { return _position; }
  bool _init() const { return _dragAllowed; }
  bool _initAnimationDone() const { return _introDone; }
  void SetPathPosition(float p);
  void SetDragAllowed(bool allowed) { _dragAllowed = allowed; }

 private:
  engine::Routine Intro();
  float Length() const;

  float _tFriction = 0, _deltaMovFriction = 0, _lastDeltaY = 0, _deltaMovement = 0;
  float _screenRatio = 1;
  bool _dragAllowed = false;
  bool _introDone = false;
  float _startPos = 0;
  float _position = 0;
  bool _wasHeld = false;
  engine::Vector2 _pointer{0, 0};
};

// Taps on cages: a short press that barely moves, released over the same cage.
class CageInputController : public engine::Behaviour {
 public:
  float _toleranceDelay = 0.5f;
  float _toleranceDistance = 2.f;
  int _layer = 1 << 11;

  void Awake() override;
  void Update() override;
  void Init() { _handled = true; }

  int RATIO() const { return _ratio; }
  bool _init() const { return _handled; }
  // A tap at a screen point: press and release in one go (the host's tap command).
  class Cage* CageAt(engine::Vector2 screen) const;

 private:
  int _ratio = 0;
  bool _handled = false;
  bool _wasDown = false;
  engine::Ref<class Cage> _lastCageClicked;
  engine::Vector2 _tapPosition{0, 0};
  float _tapTime = 0;
  engine::Vector2 _pointer{0, 0};
};

// The reward windows: their parameter is (input lock action, lookToRight).
class RewardWindow : public ui::Window {
 public:
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void OnDestroy() override;

 protected:
  std::function<void(bool)> _callback;
};

class RewardLock : public RewardWindow {
 public:
  engine::Ref<engine::ui::Button> _ride;
  engine::Ref<engine::ui::Button> _back;
  void Start() override;
  void Ride();
};

class RewardUnlock : public RewardWindow {
 public:
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::ui::Text> _desc;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Button> _back;

  void Init(const std::any& parameter) override;
  void Start() override;

  const std::string& _dinoKey() const { return _key; }

 private:
  std::string _key;
};

// The map's HUD: the saved tokens, counted from one total to another.
class ScrollMapHUD : public ui::Window {
 public:
  float _fadeTime = 1.f;
  engine::Ref<engine::ui::Text> _currency;
  engine::Ref<engine::ui::Button> _ride;
  engine::Ref<engine::ui::Button> _helpBtn;
  engine::Ref<engine::ui::Button> _back;

  void Start() override;
  void SetCurrency(float from, float to);
  void Ride();
  void Help();
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  std::uint32_t _shownCurrency() const { return _to; }
  std::uint32_t _countedFrom() const { return _from; }

 private:
  std::uint32_t _from = 0;
  std::uint32_t _to = 0;
};

// The map's help: its pages, and the button that replays the tutorial.
class Help : public GameInstructionWindowBase {
 public:
  engine::Ref<engine::ui::Button> _next;
  engine::Ref<engine::ui::Button> _tutorial;
  engine::Ref<engine::ui::Button> _back;

  void Init(const std::any& parameter) override;
  void Start() override;
  void Tutorial();
  void Navigation(int index) override;
  void OnInstructionClosed() override {}
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void OnDestroy() override;

 private:
  std::function<void(bool)> _lock;
};

}  // namespace ca::zepho::runner
