#include "scan/ar/custom_trackable_event_handler.h"

#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

namespace ca::zepho {

void CustomTrackableEventHandler::OnTrackingFound() {
  for (auto* renderer : GetComponentsInChildren<engine::render::Renderer>(true)) renderer->SetEnabled(true);
  for (auto* canvas : GetComponentsInChildren<engine::ui::Canvas>(true)) canvas->SetEnabled(true);
  // The engine has no colliders; the listeners hear of it last.
  engine::ar::TrackingEventHandler::OnTrackingFound();
}

}  // namespace ca::zepho
