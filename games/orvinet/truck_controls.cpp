/*
 * Turns each frame's touches into throttle and steering on the HUD. AddTruckControls builds either
 * the button and slider pair or the screen sides, and wires them to the HUD. In the pair, the
 * shared Update clears its per-frame flags, hands touches to CheckInput until one lands on a part,
 * and raises the no-touch event when none does. Those flags also decide whether a finger may still
 * move the whole control. Init has to run after the parts are assigned, and Update does nothing
 * before it.
 */
#include "games/orvinet/truck_controls.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio.h"
#include "games/orvinet/trail_end.h"
#include "platform/device/screen.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::orvinet {

using engine::Color;
using engine::Mathf;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::RectTransformUtility;

namespace {

// Without a live manager the game counts as not paused, so the controls still respond.
bool GamePaused() {
  auto* manager = GameManager::Instance();
  return manager && manager->_paused;
}

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// An unset or inactive rectangle contains nothing, so a hidden part cannot be pressed.
bool Contains(const engine::Ref<RectTransform>& rect, Vector2 p) {
  auto* r = rect.get();
  return r && r->gameObject()->activeInHierarchy() && RectTransformUtility::RectangleContainsScreenPoint(r, p);
}

}  // namespace

void AxisTouchInput::Init() {
  _rect = GetComponent<RectTransform>();
  // The knob must be at rest here: this position becomes the origin of its offsets and the place
  // it returns to on release.
  if (auto* knob = _toggle.get()) _toggleStart = knob->anchoredPosition();
  _canvasTransform = nullptr;
  for (engine::Transform* t = transform(); t; t = t->parent()) {
    if (auto* rt = dynamic_cast<RectTransform*>(t); rt && rt->isRoot()) _canvasTransform = rt;
  }
}

void AxisTouchInput::Update() {
  if (!_rect || GamePaused()) return;
  _eventFound = false;
  _fingerFound = false;
  for (const auto& touch : engine::Input::touches()) {
    // A touch that merely recentres the control sets _fingerFound but not _eventFound, so the loop
    // goes on and a second finger can still press a part in the same frame.
    if (_eventFound) break;
    // A touch the platform could not place is no input.
    if (!Finite(touch.position)) continue;
    CheckInput(touch.position);
  }
  // Repeats every unpaused frame in which no part is pressed, so listeners must accept the release
  // event many times in a row.
  if (!_eventFound) {
    if (auto* knob = _toggle.get()) knob->SetAnchoredPosition(_toggleStart);
    SetImages(_idle, _idle);
    _onNoTouch.Invoke();
  }
  // _repositionned survives while a finger stays on the control or in its area; clearing it here
  // is what allows one move for the next touch-down.
  if (!_fingerFound) _repositionned = false;
}

// The step is per call, not per second: with the defaults a held forward button lifts the knob to
// 20, 40 and then 60 units over three frames.
void AxisTouchInput::MoveToggleTowards(Vector2 target) {
  if (auto* knob = _toggle.get())
    knob->SetAnchoredPosition(Vector2::MoveTowards(knob->anchoredPosition(), target, _toggleDeltaMove));
}

void AxisTouchInput::SetImages(Color positive, Color negative) {
  if (auto* p = _positive.get()) p->SetColor(positive);
  if (auto* n = _negative.get()) n->SetColor(negative);
}

void AxisTouchInput::Recenter(Vector2 p) {
  if (_fingerFound || !Contains(_acceptance, p)) return;
  if (!_repositionned) {
    // Set before the conversions below, so the single move of this touch is used up even if one of
    // them fails.
    _repositionned = true;
    MoveToggleTowards(_toggleStart);
    const float w = static_cast<float>(engine::device::Screen::width());
    const float h = static_cast<float>(engine::device::Screen::height());
    // Keeps the control's centre off the screen edges: on a 1000 wide screen with padding 120, a
    // touch at x 30 gives 120. The inner max covers screens narrower than twice the padding, where
    // the upper bound would fall below the lower one and std::clamp would be undefined.
    Vector2 target(std::clamp(p.x, _paddingForAcceptance.x, std::max(_paddingForAcceptance.x, w - _paddingForAcceptance.x)),
                   std::clamp(p.y, _paddingForAcceptance.y, std::max(_paddingForAcceptance.y, h - _paddingForAcceptance.y)));
    auto* rect = _rect.get();
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
    Vector2 to, from;
    // Both points are taken into the parent's space and only their difference is applied, so the
    // result does not depend on the control's anchors.
    if (parent && RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, target, to) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, RectTransformUtility::WorldCenter(rect), from))
      rect->SetAnchoredPosition(rect->anchoredPosition() + (to - from));
  }
  _fingerFound = true;
}

void AxisTouchButtons::Awake() {
  // Raised by Update on release and by the idle part, this event rearms the sound for the next
  // press.
  _onNoTouch.AddScoped(this, [this] { _isAccelerateOrRewind = false; });
}

void AxisTouchButtons::PlayCarAudio(const std::string& audio) {
  if (_isAccelerateOrRewind) return;
  Audio::PlaySound(audio);
  _isAccelerateOrRewind = true;
}

// MarkFound ends the touch loop, so the first touch on a part wins. It also sets _repositionned,
// so a finger that slides off a button but stays in the area does not drag the control along.
void AxisTouchButtons::CheckInput(Vector2 p) {
  if (Contains(_positiveButton, p)) {
    PlayCarAudio(_accelerate);
    MarkFound();
    SetImages(_pressed, _idle);
    MoveToggleTowards(_toggleStart + _positiveOffset);
    _onPositive.Invoke();
  } else if (Contains(_negativeButton, p)) {
    PlayCarAudio(_reverse);
    MarkFound();
    SetImages(_idle, _pressed);
    MoveToggleTowards(_toggleStart + _negativeOffset);
    _onNegative.Invoke();
  } else if (Contains(_idleButton, p)) {
    // Counting the idle part as a hit keeps Update from raising the no-touch event a second time
    // in this frame.
    MarkFound();
    SetImages(_idle, _idle);
    MoveToggleTowards(_toggleStart);
    _onNoTouch.Invoke();
  } else {
    Recenter(p);
  }
}

void AxisTouchSlider::CheckInput(Vector2 p) {
  if (!Contains(_background, p)) {
    Recenter(p);
    return;
  }
  MarkFound();
  const float centre = RectTransformUtility::WorldCenter(_rect.get()).x;
  float ratio = 0;
  // With _maxSteer 40, a finger 20 units right of the centre gives 0.5 and one 60 units away is
  // held at 1. At 3 units the ratio is 0.075, which the dead zone of 0.1 turns into 0.
  if (p.x != centre && _maxSteer > 0) ratio = std::clamp(p.x - centre, -_maxSteer, _maxSteer) / _maxSteer;
  if (std::fabs(ratio) <= _deadzoneRatio) ratio = 0;
  _ratio = ratio;
  MoveToggleTowards(_toggleStart + _offset * ratio);
  // The first colour goes to _positive, which AddSlider makes the left half, hence the negated
  // ratio: steering left at -0.5 tints that half halfway and leaves the other idle.
  SetImages(Color::Lerp(_idle, _pressed, Mathf::Clamp01(-ratio)), Color::Lerp(_idle, _pressed, Mathf::Clamp01(ratio)));
  _onInput.Invoke(ratio);
}

void OnScreenTurn::Awake() {
  const int width = engine::device::Screen::width();
  // Integer arithmetic throughout: with width 1000 and a blank of 25, 25 / 2 is 12, half is 120,
  // and the limits are 380 and 620.
  const int half = width * (_screenCenterBlank / 2) / 100;
  _limitLeft = width / 2 - half;
  _limitRight = width / 2 + half;
  if (!_hud) _hud = GetComponentInParent<HUD>(true);
  Paint(false, false);
  if (auto* deadzone = _editorDeadzone.get()) engine::Object::Destroy(deadzone);
}

void OnScreenTurn::Paint(bool left, bool right) {
  for (auto& ref : _leftImages)
    if (auto* i = ref.get()) i->SetColor(left ? _pressedColor : _idleColor);
  for (auto& ref : _rightImages)
    if (auto* i = ref.get()) i->SetColor(right ? _pressedColor : _idleColor);
}

void OnScreenTurn::Update() {
  if (GamePaused()) {
    Paint(false, false);
    return;
  }
  auto* hud = _hud.get();
  // Reset every unpaused frame, because this control steers only and throttle 0 lets the truck
  // drive on its own.
  if (hud) hud->SetThrottle(0);
  _pressLeft = _pressRight = false;
  auto* events = engine::ui::EventSystem::current();
  for (const auto& touch : engine::Input::touches()) {
    if (!Finite(touch.position)) continue;
    // A touch over an interface element belongs to that element. The arrows are not raycast
    // targets, so a finger on them still steers.
    if (events && events->RaycastTop(touch.position).isValid()) continue;
    if (touch.position.x < static_cast<float>(_limitLeft)) _pressLeft = true;
    if (touch.position.x > static_cast<float>(_limitRight)) _pressRight = true;
  }
  // Fingers on both sides cancel out and the truck goes straight.
  float steering = 0;
  if (_pressRight && !_pressLeft) steering = 1;
  else if (_pressLeft && !_pressRight) steering = -1;
  if (hud) hud->SetSteering(steering);
  Paint(steering < 0, steering > 0);
}

namespace {

using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::Place;

RectTransform* RectOf(engine::GameObject* o) { return o->GetComponent<RectTransform>(); }

// The part of a control a touch presses: an image the event system can hit.
RectTransform* AddPart(engine::GameObject& parent, const std::string& name, const Place& place) {
  return RectOf(AddImage(parent, name, place, Color(1, 1, 1, 0.35f))->gameObject());
}

AxisTouchButtons* AddButtons(engine::GameObject& hud, HUD& target) {
  auto* acceptance = AddRect(hud, "ThrottleArea", {{0.6f, 0}, {1, 0.7f}, {0, 0}, {0, 0}});
  auto* control = AddRect(hud, "Throttle", Place::At({0.88f, 0.3f}, {160, 330}));
  auto* buttons = control->AddComponent<AxisTouchButtons>();
  buttons->_acceptance = RectOf(acceptance);
  // The three parts fill the control's height without gaps: reverse up to 0.4, idle up to 0.6,
  // forward above.
  buttons->_positiveButton = AddPart(*control, "Forward", {{0, 0.6f}, {1, 1}, {0, 0}, {0, 0}});
  buttons->_idleButton = AddPart(*control, "Idle", {{0, 0.4f}, {1, 0.6f}, {0, 0}, {0, 0}});
  buttons->_negativeButton = AddPart(*control, "Reverse", {{0, 0}, {1, 0.4f}, {0, 0}, {0, 0}});
  buttons->_positive = buttons->_positiveButton->GetComponent<engine::ui::Image>();
  buttons->_negative = buttons->_negativeButton->GetComponent<engine::ui::Image>();
  auto* knob = AddImage(*control, "Knob", Place::At({0.5f, 0.5f}, {90, 90}));
  knob->SetRaycastTarget(false);
  buttons->_toggle = RectOf(knob->gameObject());
  // The handlers hold a reference and test it on each call, so an event raised after the HUD is
  // gone does nothing.
  engine::Ref<HUD> in(&target);
  buttons->_onPositive.AddScoped(buttons, [in] {
    if (auto* i = in.get()) i->SetThrottle(1);
  });
  buttons->_onNegative.AddScoped(buttons, [in] {
    if (auto* i = in.get()) i->SetThrottle(-1);
  });
  buttons->_onNoTouch.AddScoped(buttons, [in] {
    if (auto* i = in.get()) i->SetThrottle(0);
  });
  return buttons;
}

AxisTouchSlider* AddSlider(engine::GameObject& hud, HUD& target) {
  auto* acceptance = AddRect(hud, "SteeringArea", {{0, 0}, {0.4f, 0.7f}, {0, 0}, {0, 0}});
  auto* control = AddRect(hud, "Steering", Place::At({0.15f, 0.25f}, {260, 140}));
  auto* slider = control->AddComponent<AxisTouchSlider>();
  slider->_acceptance = RectOf(acceptance);
  slider->_background = AddPart(*control, "Background", Place::Fill());
  slider->_negative = AddImage(*control, "Right", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}});
  slider->_positive = AddImage(*control, "Left", {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}});
  slider->_negative->SetRaycastTarget(false);
  slider->_positive->SetRaycastTarget(false);
  auto* knob = AddImage(*control, "Knob", Place::At({0.5f, 0.5f}, {90, 90}));
  knob->SetRaycastTarget(false);
  slider->_toggle = RectOf(knob->gameObject());
  engine::Ref<HUD> in(&target);
  slider->_onInput.AddScoped(slider, [in](float ratio) {
    if (auto* i = in.get()) i->SetSteering(ratio);
  });
  slider->_onNoTouch.AddScoped(slider, [in] {
    if (auto* i = in.get()) i->SetSteering(0);
  });
  return slider;
}

OnScreenTurn* AddScreenSides(engine::GameObject& hud, HUD& target) {
  auto* holder = AddRect(hud, "ScreenTurn", Place::Fill());
  auto* left = AddImage(*holder, "LeftArrow", Place::At({0.06f, 0.5f}, {90, 90}));
  auto* right = AddImage(*holder, "RightArrow", Place::At({0.94f, 0.5f}, {90, 90}));
  left->SetRaycastTarget(false);
  right->SetRaycastTarget(false);
  auto* turn = holder->AddComponent<OnScreenTurn>();
  turn->_leftImages.emplace_back(left);
  turn->_rightImages.emplace_back(right);
  turn->_hud = &target;
  return turn;
}

}  // namespace

TruckControls AddTruckControls(HUD& hud, TruckControlsOptions options) {
  engine::GameObject& hudRoot = *hud.gameObject();
  TruckControls controls;
  // The result then holds screenTurn alone; buttons and slider stay null, and callers have to
  // check for that.
  if (options.steering == TruckControlsOptions::Steering::ScreenSides) {
    controls.screenTurn = AddScreenSides(hudRoot, hud);
    return controls;
  }
  controls.buttons = AddButtons(hudRoot, hud);
  controls.slider = AddSlider(hudRoot, hud);
  controls.buttons->Init();
  controls.slider->Init();
  return controls;
}

}  // namespace ca::zepho::orvinet
