/*
 * Places a stage and passes each tracking report to the handlers on its object, which raise
 * events.
 */
#include "platform/ar/anchor_stage.h"

namespace engine::ar {

void AnchorBehaviour::Anchor(Vector3 position, Quaternion rotation) {
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
  SetTracked(true);
}

void AnchorBehaviour::SetTracked(bool tracked) {
  // There is no comparison with the old value: repeating a report notifies the handlers again.
  _tracked = tracked;
  for (auto* handler : GetComponents<TrackingEventHandler>()) {
    if (tracked)
      handler->OnTrackingFound();
    else
      handler->OnTrackingLost();
  }
}

void TrackingEventHandler::OnTrackingFound() { _found.Invoke(); }
void TrackingEventHandler::OnTrackingLost() { _lost.Invoke(); }

}  // namespace engine::ar
