/*
 * Feeds two visual effects: one component publishes its object's world position as a shader global
 * each frame, the other pulses the chromatic aberration of the volume on its own object while it
 * is enabled.
 */
#include "scan/ar/lab_effect_components.h"

#include "platform/render/shader_globals.h"

namespace ca::zepho {

void ThermalCenterPoint::Update() {
  engine::Vector3 p = transform()->position();
  engine::render::ShaderGlobals::SetVector(WorldPosition, engine::Vector4(p.x, p.y, p.z, 0.f));
}

void UnderwaterPostProcessAnimation::OnEnable() {
  auto* volume = GetComponent<engine::render::Volume>();
  _chromaticAberration = volume && volume->profile ? volume->profile->TryGet<engine::render::ChromaticAberration>()
                                                   : nullptr;
  if (!_chromaticAberration) return;
  engine::Ref<UnderwaterPostProcessAnimation> self(this);
  _pulse = engine::Tween::Value(_minChromaticAberrationValue, _maxChromaticAberrationValue, _animationTime,
                                [self](float v) {
                                  if (auto* s = self.get(); s && s->_chromaticAberration)
                                    s->_chromaticAberration->intensity = v;
                                });
  _pulse->For(this).Eased(engine::Ease::InOutQuad).Looped(-1, engine::Tween::LoopType::Yoyo);
}

void UnderwaterPostProcessAnimation::OnDisable() {
  // The tween loops back and forth without end, so it has to be killed here. The intensity stays
  // at its last value, and the next OnEnable starts a new tween.
  if (_pulse) _pulse->Kill();
  _pulse.reset();
}

}  // namespace ca::zepho
