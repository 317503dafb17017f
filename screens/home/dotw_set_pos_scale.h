#pragma once
// A billboard for the dinosaur-of-the-week location that keeps its on-screen size while the
// camera moves. Nothing places it yet, so it only does what Init asks: show its picture
// and fade in.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"

namespace ca::zepho {

class DOTWSetPosScale : public engine::Behaviour {
 public:
  void Init(engine::Vector3 pos, float x, float z);

  engine::Ref<engine::GameObject> _image;
  engine::Ref<engine::Camera> _camera;
  float _scaleCanvasX = 1;
  float _scaleCanvasY = 1;
  float _intitiaDist = 0;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

 private:
  engine::Routine FadeIn();
  engine::Vector3 _initialScale;
};

}  // namespace ca::zepho
