#pragma once
// Post-processing as state: a profile is a list of effect components (depth of field,
// vignette, lift-gamma-gain, chromatic aberration); a volume applies a profile with a
// weight. Nothing is drawn; the values are what a test reads back.
//
// Profiles and their components are assets shared through shared_ptr. Copying a profile
// (Clone) copies the list, not the components: both lists point at the same components
// until each component is cloned too, which is what an edit that must not reach the
// authored profile does.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace engine::render {

class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  virtual std::shared_ptr<VolumeComponent> Clone() const = 0;
  std::string name;
  bool active = true;
};

template <typename T>
class VolumeComponentOf : public VolumeComponent {
 public:
  std::shared_ptr<VolumeComponent> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }
};

class DepthOfField : public VolumeComponentOf<DepthOfField> {
 public:
  enum class Mode { Off = 0, Gaussian = 1, Bokeh = 2 };
  Mode mode = Mode::Bokeh;
  float focusDistance = 10.f;
  float focalLength = 50.f;  // millimetres
  float aperture = 5.6f;
};

class Vignette : public VolumeComponentOf<Vignette> {
 public:
  Color color = Color::black();
  Vector2 center{0.5f, 0.5f};
  float intensity = 0.f;
  float smoothness = 0.2f;
};

// Colour grading by lift (shadows), gamma (mid-tones) and gain (highlights): rgb tint and
// w offset; (1, 1, 1, 0) is neutral.
class LiftGammaGain : public VolumeComponentOf<LiftGammaGain> {
 public:
  Vector4 lift{1, 1, 1, 0};
  Vector4 gamma{1, 1, 1, 0};
  Vector4 gain{1, 1, 1, 0};
};

class ChromaticAberration : public VolumeComponentOf<ChromaticAberration> {
 public:
  float intensity = 0.f;
};

class Bloom : public VolumeComponentOf<Bloom> {
 public:
  float intensity = 0.f;
  float threshold = 0.9f;
};

class VolumeProfile {
 public:
  std::string name;
  std::vector<std::shared_ptr<VolumeComponent>> components;

  // The first component of type T (none when the profile lacks one).
  template <typename T>
  T* TryGet() const {
    for (const auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* Add() {
    auto c = std::make_shared<T>();
    components.push_back(c);
    return c.get();
  }
  // A new profile whose list holds the same components.
  std::shared_ptr<VolumeProfile> Clone() const;
};

// A post-processing volume of the scene.
class Volume : public Behaviour {
 public:
  std::shared_ptr<VolumeProfile> profile;
  float weight = 1.f;
  float priority = 0.f;
  bool isGlobal = true;
};

}  // namespace engine::render
