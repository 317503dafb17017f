/*
 * Adds the interface camera to this camera's stack through its pipeline data, which is created
 * when the object has none.
 */
#include "framework/ui/main_camera.h"

#include "framework/kit/component_extensions.h"
#include "framework/ui/ui.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

void MainCamera::Start() {
  engine::Camera* uiCamera = ui::UI::_Camera();
  if (!uiCamera) return;  // overlay canvases need no camera
  auto* data = ComponentExtensions::GetOrAddComponent<engine::PipelineCameraData>(gameObject());
  data->AddToCameraStack(uiCamera);
}

}  // namespace ca::zepho
