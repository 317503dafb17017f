/*
 * Turns a tap into an animator trigger on the dinosaur under the pointer. OnTap refreshes the
 * camera, drops taps that land on the interface, and passes the screen point to RaycastDino, which
 * casts a ray and picks the trigger. _lastTriggers carries the previous choice from tap to tap.
 */
#include "scan/paddock/tap_dino_to_roar.h"

#include "platform/device/screen.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera_projection.h"
#include "platform/touch/gestures.h"
#include "platform/ui/animator.h"
#include "platform/ui/event_system.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

void TapDinoToRoar::OnTap() {
  _camera = engine::Camera::main();
  if (IsPointerOverUIObject()) return;
  engine::Vector2 pointer = engine::touch::Gestures::PointerPosition();
  RaycastDino({pointer.x, pointer.y, 0.f});
}

bool TapDinoToRoar::IsPointerOverUIObject() {
  auto* events = engine::ui::EventSystem::current();
  if (!events) return false;
  engine::ui::PointerEventData data;
  data.position = engine::touch::Gestures::PointerPosition();
  std::vector<engine::ui::RaycastResult> results;
  events->RaycastAll(data, results);
  return !results.empty();
}

void TapDinoToRoar::RaycastDino(engine::Vector3 touchPos) {
  auto* camera = _camera.get();
  if (!camera || _triggersOnTap.empty()) return;
  float w = static_cast<float>(engine::device::Screen::width()),
        h = static_cast<float>(engine::device::Screen::height());
  if (w <= 0 || h <= 0) return;
  // Pixels become fractions of the screen: (540, 480) on 1080 x 1920 gives (0.5, 0.25). The size
  // check above keeps the division from a zero.
  auto ray = engine::render::ViewportPointToRay(*camera, {touchPos.x / w, touchPos.y / h});
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, MAX_DISTANCE, engine::Physics::AllLayers)) return;
  auto* model = hit.collider->GetComponentInParent<DinosaurPrefabUpdated>();
  if (!model) return;
  auto* animator = model->GetComponentInChildren<engine::ui::Animator>();
  if (!animator) return;
  if (!_lastTriggers.empty() && animator->GetBool(_lastTriggers)) return;  // not consumed yet

  size_t b = 0;
  if (_lastTriggers.empty()) {
    b = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_triggersOnTap.size())));
  } else {
    // Without a break the highest index that differs from the last trigger wins: with Roar and
    // Action, Roar leads to Action and Action to Roar. A single-entry list keeps b at 0.
    for (size_t i = 0; i < _triggersOnTap.size(); ++i)
      if (_triggersOnTap[i] != _lastTriggers) b = i;
  }
  std::string trigger = _triggersOnTap[b];
  if (animator->GetCurrentAnimatorStateInfo(0).IsName(trigger)) {
    if (trigger == ROAR) return;
    trigger = ROAR;
  }
  // Stores the trigger actually fired, including a substituted Roar, because the pending check
  // above asks the animator about this name.
  _lastTriggers = trigger;
  animator->SetTrigger(trigger);
}

}  // namespace ca::zepho
