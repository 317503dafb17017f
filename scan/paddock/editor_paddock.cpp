/*
 * Once at start, passes the placement to the paddock camera, then starts it with the model's aim
 * and start points; without a camera or model nothing happens.
 */
#include "scan/paddock/editor_paddock.h"

#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_camera_updated.h"

namespace ca::zepho {

void EditorPaddock::Start() {
  auto* camera = _cam.get();
  auto* model = _dinoPrefab.get();
  if (!camera || !model) return;
  camera->SetFreeLookCameraSettings(nullptr, nullptr, model->transform(), _pos);
  camera->StartCameraBehaviour(nullptr, model->_lookAtBody.get(), model->_lookAtHead.get(), transform(),
                               model->_camStartPos.get());
}

}  // namespace ca::zepho
