/*
 * Turns finger movement into rotation each frame, then eases the model back when the view closes.
 * Start records the pose that RepositionModel returns to, so the model must stand in its rest pose
 * when this component starts.
 */
#include "scan/paddock/dino_rotation.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/serie.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace ca::zepho {

void DinoRotation::Start() {
  // Touches already reach the engine's input directly; nothing to switch on for them.
  _startRotation = transform()->localEulerAngles();
}

void DinoRotation::Update() {
  // Two or more fingers do not turn the model.
  if (engine::Input::touchCount() != 1) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Moved) {
    // The turn is multiplied on the right, so it is about the model's own up axis. At 0.5 degrees
    // per pixel, a drag of 100 pixels to the right turns it by -50 degrees.
    transform()->SetLocalRotation(
        transform()->localRotation() *
        engine::Quaternion::AngleAxis(-(touch.position.x - lastPos.x) * _rotationSpeed, engine::Vector3::up()));
  }
  // Stored on Began as well, so the first move is measured from where the finger landed.
  if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved) lastPos = touch.position;
}

void DinoRotation::OnClose() { StartCoroutine(RepositionModel()); }

engine::Routine DinoRotation::RepositionModel() {
  engine::Vector3 from = transform()->localEulerAngles();
  for (float timer = 0.f; timer < RETURN_TIME;) {
    timer += engine::Time::deltaTime();
    float t = engine::Mathf::Clamp01(_easeInOut.Evaluate(timer / RETURN_TIME));
    transform()->SetLocalEulerAngles(engine::Vector3::LerpUnclamped(from, _startRotation, t));
    co_await engine::NextFrame();
  }
  // Sets the exact start angles, whatever the curve returned last.
  transform()->SetLocalEulerAngles(_startRotation);
  // The card opens only when a current dinosaur with a series exists; the component is removed
  // either way.
  if (DinosaurBase* dino = DinoSelection::_current())
    if (Serie* serie = dino->_serie()) ui::UI::Open(serie->_dinoWindowRef);
  engine::Object::Destroy(this);
}

}  // namespace ca::zepho
