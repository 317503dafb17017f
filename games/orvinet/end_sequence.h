#pragma once
// The end of a won run: the camera turns to the escaped dinosaur's head, and a tap-timing
// window opens with a bar, a randomly placed target zone and a marker sliding back and
// forth. A tap with the marker inside the zone drops a cage on the dinosaur, whose drop
// opens the won end popup; a tap outside flashes the window red, shakes the camera and
// makes the dinosaur roar. Tries are unlimited.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "games/orvinet/trail_end.h"
#include "platform/cameras/noise.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/games/min_max.h"

namespace ca::zepho {
class DinosaurPrefabOrvinet;
}

namespace ca::zepho::orvinet {

class MovingOrvinet;
class ClickHandler;
class DinosaurGenerator;

// Camera shake on a virtual camera's noise channels: a strong profile for a moment, then
// the hand-held profile again, re-applied every `_shakeTime` seconds for as long as the
// camera lives.
class ShakeHelper : public engine::Behaviour {
 public:
  std::shared_ptr<engine::cameras::NoiseProfile> _shake;
  std::shared_ptr<engine::cameras::NoiseProfile> _handheld;
  float _amplitude = 0.3f;
  float _frequency = 0.3f;
  float _shakeTime = 0.25f;

  void Start() override;
  void Shake(bool play);
  void Shake(float ampAndFreq);
  const std::vector<engine::Ref<engine::cameras::NoiseStage>>& _Noises() const { return _noises; }

  // The shake of the live virtual camera, else of the first one found.
  static ShakeHelper* OfFirstVirtualCamera();

 private:
  void Apply(const std::shared_ptr<engine::cameras::NoiseProfile>& profile, float amplitude, float frequency);
  engine::Routine RemoveShake();
  std::vector<engine::Ref<engine::cameras::NoiseStage>> _noises;
};

// The window's red flash after a wrong tap: `_delayBeforeRoar` seconds of ping-pong between
// white and `_wrongClick`, then an easing back to white.
class FlashHUD : public engine::Behaviour {
 public:
  float _delayBeforeRoar = 0.25f;
  float _speed = 8;
  std::vector<engine::Ref<engine::ui::Image>> _imgs;
  engine::Color _wrongClick{1, 0.2f, 0.2f, 1};

  bool _IsFlashing() const { return _isActive; }
  void ActiveFlash();
  void ResetColorToWhite();
  void Update() override;

 private:
  engine::Routine ResetToWhite();
  bool _isActive = false;
  float _currentTime = 0;
};

// The cage dropped on the dinosaur: it closes the tap-timing window, stacks its own camera
// first over the main camera and plays its drop, whose events shake the camera, freeze the
// view and open the won end popup (`_end`, else the game manager's end popup).
class EndCage : public engine::Behaviour {
 public:
  std::string _win = "CageDrop";
  ui::WindowReference _end;
  engine::Ref<ShakeHelper> _shake;
  // The drop's clip events, by the names of the operations below.
  std::vector<engine::ui::AnimationEvent> _dropEvents;

  void Init();
  void Close();
  void Shake();
  void StopAllNoise();
  void OnCageDropped();
  bool _Dropped() const { return _dropped; }

 private:
  engine::Routine Closing();
  engine::Routine PlayDropEvents();
  bool _started = false;
  bool _dropped = false;
};

// The marker: once initialised it slides by at most `_speed` per physics step to one end of
// the bar (inset by `_offset`) and turns back there, starting toward the right end.
class MovingOrvinet : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::RectTransform> _rectBg;
  float _speed = 12;
  MinMax _offset{-24, 24};

  void Init();
  void FixedUpdate() override;
  bool _IsForward() const { return _isForward; }
  bool _IsInit() const { return _isInit; }
  void Stop() { _isInit = false; }

 private:
  bool _isInit = false;
  bool _isForward = false;
  bool _endReached = false;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};

// The marker's taps: the primary pointer pressed this frame, judged by the marker's place
// against the zone's edges (inclusive).
class ClickHandler : public engine::Behaviour {
 public:
  static inline const std::string Roar = "Roar";
  static inline const std::string Unlocked = "Unlocked";
  engine::content::TemplateBuilder _endCagePrefab;
  std::string _goodAnswer = "GoodAnswer";
  std::string _wrongAnswer = "WrongAnswer";

  void Init(MinMax valideArea);
  void Update() override;
  const MinMax& _ValideArea() const { return _valideArea; }
  EndCage* _EndCage() const { return _endCage.get(); }

 private:
  bool _isInit = false;
  engine::Ref<engine::ui::Animator> _dinoAnimator;
  engine::Ref<EndCage> _endCage;
  MinMax _valideArea;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Ref<ShakeHelper> _shake;
  engine::Ref<FlashHUD> _flashHUD;
};

// A tap handler for a window built without ClickHandler and FlashHUD: it acts only while
// the window is fully shown; a tap in the zone drops the cage, one outside makes the
// dinosaur roar and flashes the images for 2 s.
class OnWrongClickReceived : public engine::Behaviour {
 public:
  static inline const std::string Roar = "Roar";
  std::vector<engine::Ref<engine::ui::Image>> _imgs;
  engine::Color _wrongClick{1, 0.2f, 0.2f, 1};
  engine::content::TemplateBuilder _endCagePrefab;
  float _speed = 8;
  static constexpr float FLASH_TIME = 2.f;

  void Init(MinMax valideArea);
  void Update() override;
  bool _IsActive() const { return _isActive; }
  EndCage* _EndCage() const { return _endCage.get(); }

 private:
  bool _isActive = false;
  bool _isInit = false;
  float _currentTime = 0;
  MinMax _valideArea;
  engine::Ref<engine::ui::Animator> _dinoAnimator;
  engine::Ref<EndCage> _endCage;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

// The tap-timing window: one frame after it starts, the zone gets a random width (a share
// of the bar in `_sizeValideArea`, halved) and a random place that keeps `_deadZone` of the
// bar free, then the marker starts.
class SetupQTE : public ui::Window {
 public:
  engine::Ref<engine::ui::RectTransform> _rectBg;
  engine::Ref<engine::ui::RectTransform> _rectValideArea;
  engine::Ref<MovingOrvinet> _movingOrvinet;
  engine::Ref<ClickHandler> _clickHandler;
  MinMax _sizeValideArea{0.15f, 0.7f};
  float _deadZone = 0.2f;

  void Start() override;

 private:
  engine::Routine Setup();
};

// Turns the end of the trail into the end of the run: the end camera on the dinosaur's
// head, the win, and after the camera's blend the tap-timing window.
class GameEndHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::cameras::VirtualCamera> _cinemachineVirtualCamera;
  // Spawns the trail-end dinosaur's holder and its model (without one: the scene's holder).
  engine::Ref<DinosaurGenerator> _dinosaurGenerator;
  engine::Ref<engine::Transform> _vehicle;
  ui::WindowReference _qTE;
  // Given to a holder that has no under-water end camera of its own.
  engine::Ref<engine::cameras::VirtualCamera> _underWaterEndCamera;

  void Awake() override;
  void HandleEndTrailReached();
  engine::Routine DelayBeforeQTE();
  // The end camera used (the under-water one when the world ends in water).
  engine::cameras::VirtualCamera* _EndCamera() const { return _endCamera.get(); }

 private:
  engine::Ref<engine::cameras::VirtualCamera> _endCamera;
};

// The tap-timing window's template, registered under its address.
void RegisterQTETemplate();
// The scene's end: the end camera and the under-water one (both inactive until the end) and
// the handler, which opens the tap-timing window; the cage's drop then opens the game
// manager's end popup with the win flag.
GameEndHandler* AddGameEndHandler(engine::GameObject& sceneRoot, DinosaurGenerator* dinosaurs, engine::Transform& truck);

}  // namespace ca::zepho::orvinet
