#pragma once
// The truck's touch controls on the HUD: forward and reverse buttons, a steering slider, and
// steering by touching the left or right side of the screen. Each control reads the current
// touches every frame (so a tap the event system delivers reaches them too) and raises its
// events, which the HUD binds to the truck's input manager. None of them acts while the game
// is paused.
#include <string>
#include <vector>

#include "games/orvinet/orvinet_windows.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::orvinet {

// A HUD control with a knob inside an acceptance area. A touch in the area but outside the
// control's own parts moves the whole control under the finger, once per touch-down.
// It receives pointer presses so that a touch on it counts as a touch on the interface.
class AxisTouchInput : public engine::Behaviour, public engine::ui::IPointerDownHandler {
 public:
  float _toggleDeltaMove = 20;
  engine::Vector2 _paddingForAcceptance{120, 120};
  engine::Color _idle = engine::Color::white();
  engine::Color _pressed{1, 0.8f, 0.2f, 1};
  engine::Ref<engine::ui::RectTransform> _acceptance;
  engine::Ref<engine::ui::RectTransform> _toggle;
  engine::Event<> _onNoTouch;
  engine::Ref<engine::ui::Image> _positive;
  engine::Ref<engine::ui::Image> _negative;

  // Takes the control's rectangle, the knob's rest position and the canvas; the HUD calls
  // it for every control, inactive ones included.
  void Init();
  void Update() override;
  virtual void CheckInput(engine::Vector2 touchPosition) = 0;
  void OnPointerDown(engine::ui::PointerEventData&) override {}

  bool _isInitialised() const { return _rect.get() != nullptr; }

 protected:
  void MoveToggleTowards(engine::Vector2 target);
  // The touch lies outside the control's parts: recentre the control under it when it is
  // within the acceptance area.
  void Recenter(engine::Vector2 touchPosition);
  void SetImages(engine::Color positive, engine::Color negative);
  void MarkFound() { _eventFound = _fingerFound = _repositionned = true; }

  bool _eventFound = false;
  bool _fingerFound = false;
  bool _repositionned = false;
  engine::Vector2 _toggleStart;
  engine::Ref<engine::ui::RectTransform> _rect;
  engine::Ref<engine::ui::RectTransform> _canvasTransform;
};

// Forward and reverse: each press plays its sound once and raises its event every frame it
// is held; the idle part raises the no-touch event.
class AxisTouchButtons : public AxisTouchInput {
 public:
  engine::Vector2 _positiveOffset{0, 60};
  engine::Vector2 _negativeOffset{0, -60};
  engine::Ref<engine::ui::RectTransform> _positiveButton;
  engine::Ref<engine::ui::RectTransform> _negativeButton;
  engine::Ref<engine::ui::RectTransform> _idleButton;
  engine::Event<> _onPositive;
  engine::Event<> _onNegative;
  std::string _accelerate = "Accelerate";
  std::string _reverse = "Reverse";

  void Awake() override;
  void CheckInput(engine::Vector2 touchPosition) override;
  void PlayCarAudio(const std::string& audio);

 private:
  bool _isAccelerateOrRewind = false;
};

// Steering by the finger's horizontal distance from the control's centre: full steer at
// `_maxSteer` units, nothing within the dead zone.
class AxisTouchSlider : public AxisTouchInput {
 public:
  engine::Vector2 _offset{60, 0};
  float _maxSteer = 40;
  engine::Ref<engine::ui::RectTransform> _background;
  engine::Event<float> _onInput;
  float _deadzoneRatio = 0.1f;

  float _Ratio() const { return _ratio; }
  void CheckInput(engine::Vector2 touchPosition) override;

 private:
  float _ratio = 0;
};

// Steering by the screen's halves, a blank band left in the middle; the truck drives itself
// meanwhile. Touches on interface elements do not steer.
class OnScreenTurn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _editorDeadzone;
  std::vector<engine::Ref<engine::ui::Image>> _leftImages;
  std::vector<engine::Ref<engine::ui::Image>> _rightImages;
  engine::Color _idleColor = engine::Color::white();
  engine::Color _pressedColor{1, 0.8f, 0.2f, 1};
  int _screenCenterBlank = 25;
  // Found above it when it wakes; forwards throttle and steering to the truck.
  engine::Ref<HUD> _hud;

  int _LimitLeft() const { return _limitLeft; }
  int _LimitRight() const { return _limitRight; }

  void Awake() override;
  void Update() override;

 private:
  void Paint(bool left, bool right);
  int _limitLeft = 0;
  int _limitRight = 0;
  bool _pressRight = false;
  bool _pressLeft = false;
};

// Which controls the HUD carries. Buttons and screen sides both set the throttle, so the
// screen sides replace the buttons and the slider when chosen.
struct TruckControlsOptions {
  enum class Steering { Slider, ScreenSides };
  Steering steering = Steering::Slider;
};

struct TruckControls {
  AxisTouchButtons* buttons = nullptr;
  AxisTouchSlider* slider = nullptr;
  OnScreenTurn* screenTurn = nullptr;
};

// Adds the controls to the HUD window's root and binds their events to the HUD's throttle
// and steering: forward = throttle 1, reverse = throttle -1, released = drive on its own
// (throttle 0); the slider's ratio (or the screen side) is the steering, released = straight.
TruckControls AddTruckControls(HUD& hud, TruckControlsOptions options = {});

}  // namespace ca::zepho::orvinet
