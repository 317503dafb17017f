/*
 * Publishes the reveal sphere as global shader values: its look when enabled, its radius and
 * centre each frame while _sendSpherePositionAndRadius is set.
 */
#include "scan/ar/sphere_dissolve.h"

#include "platform/render/shader_globals.h"

using engine::render::ShaderGlobals;

void SphereDissolve::Awake() { _transform = transform(); }

void SphereDissolve::OnEnable() {
  ShaderGlobals::SetFloat(SphereDissolveNoiseScale, _noiseScale);
  ShaderGlobals::SetFloat(SphereDissolveEdgeWidth, _edgeWidth);
  ShaderGlobals::SetColor(SphereDissolveEdgeColor, _edgeColor);
}

void SphereDissolve::Update() {
  engine::Transform* t = _transform.get();
  if (!_sendSpherePositionAndRadius || !t) return;
  // The local x scale is taken as the diameter, so a scale of 2 publishes a radius of 1.
  ShaderGlobals::SetFloat(SphereRadius, t->localScale().x / 2.f);
  engine::Vector3 p = t->position();
  ShaderGlobals::SetVector(SpherePosition, engine::Vector4(p.x, p.y, p.z, 0.f));
}
