#pragma once
// The sparks of the night flare: they follow the pointer on the window canvas and emit
// while the flare is lit.
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"

namespace ca::zepho {

class FlareParticles : public engine::Behaviour {
 public:
  // Clears every spark, takes the canvas to move on and starts switched off.
  void Init(engine::ui::Canvas* canvas);
  void EmissionToggle(bool toggle);
  void Update() override;

  engine::Ref<engine::GameObject> _flare;
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particleToActivate;
  engine::Ref<engine::ui::Canvas> _windowCanvas;
};

}  // namespace ca::zepho
