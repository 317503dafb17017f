/*
 * Switches the sparks on and off and keeps them at the pointer's place on the canvas given to
 * Init.
 */
#include "scan/paddock/flare_particles.h"

#include "platform/touch/gestures.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

using engine::render::ParticleSystem;

void FlareParticles::Init(engine::ui::Canvas* canvas) {
  for (auto& p : _particleToActivate)
    if (auto* system = p.get()) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  _windowCanvas = canvas;
  EmissionToggle(false);
}

// Stopping here lets sparks already in the air live out their time, unlike the clearing stop in
// Init.
void FlareParticles::EmissionToggle(bool toggle) {
  if (auto* flare = _flare.get()) flare->SetActive(toggle);
  for (auto& p : _particleToActivate) {
    auto* system = p.get();
    if (!system) continue;
    if (toggle)
      system->Play();
    else
      system->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
  }
}

void FlareParticles::Update() {
  auto* canvas = _windowCanvas.get();
  auto* rect = canvas ? dynamic_cast<engine::ui::RectTransform*>(canvas->transform()) : nullptr;
  if (!rect) return;
  engine::Vector2 local;
  if (!engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          rect, engine::touch::Gestures::PointerPosition(), local))
    return;
  // The pointer becomes a point on the canvas's own plane (z = 0), then a world position; if the
  // conversion fails, the sparks stay where they were.
  transform()->SetPosition(rect->TransformPoint(engine::Vector3(local.x, local.y, 0.f)));
}

}  // namespace ca::zepho
