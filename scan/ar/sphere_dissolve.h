#pragma once
// The reveal sphere of the AR lab: a growing sphere around the dinosaur inside which the
// lab set is drawn. Its shape and edge are published as global shader values; its centre
// and radius every frame while the lab reveal asks for them.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"

class SphereDissolve : public engine::Behaviour {
 public:
  float _noiseScale = 10.f;
  float _edgeWidth = 0.02f;
  engine::Color _edgeColor = engine::Color::black();
  bool _sendSpherePositionAndRadius = true;

  static inline const int SphereRadius = engine::render::Shader::PropertyToID("_SphereRadius");
  static inline const int SpherePosition = engine::render::Shader::PropertyToID("_SpherePosition");
  static inline const int SphereDissolveNoiseScale = engine::render::Shader::PropertyToID("_SphereDissolveNoiseScale");
  static inline const int SphereDissolveEdgeWidth = engine::render::Shader::PropertyToID("_SphereDissolveEdgeWidth");
  static inline const int SphereDissolveEdgeColor = engine::render::Shader::PropertyToID("_SphereDissolveEdgeColor");

  void Awake() override;
  // Publishes the noise scale and the edge (again whenever the values are edited).
  void OnEnable() override;
  void Update() override;

  void EnableSphereDetection() { _sendSpherePositionAndRadius = true; }
  void DisableSphereDetection() { _sendSpherePositionAndRadius = false; }

 private:
  engine::Ref<engine::Transform> _transform;
};
