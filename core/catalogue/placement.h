/*
 * Holds the data that places, lights and frames a dinosaur model, the data for its fun-fact page,
 * and a typed reference to the placement asset. The member initialisers are the values an asset
 * has before its FromJson runs.
 */
#pragma once
// Per-dinosaur assets read by the paddock, AR and photo scenes: how the model is placed
// and lit, and what its fun-fact page shows.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/content_references.h"
#include "platform/engine/maths.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

// One camera rig of a placement; FromJson appends these in the order of the authored list.
struct CameraRigInfo {
  float _height = 0.f;
  float _radius = 0.f;
};

class DinosaurPosScene : public engine::ScriptableObject {
 public:
  void FromJson(const nlohmann::json& doc) override;
  const engine::Vector3& NightLightRotationOverride() const { return _nightLightRotationOverride; }

  float _toySizeRatio = 1.f;
  engine::Vector3 _position{0, 0, 0};
  engine::Vector3 _rotation{0, 0, 0};

 private:
  // Private, so other classes read it through the accessor; FromJson is what writes it.
  engine::Vector3 _nightLightRotationOverride{0, 0, 0};

 public:
  // Starts at 20, not zero, so a default-built asset already has a bias.
  float _freeLookBias = 20.f;
  std::vector<CameraRigInfo> _cameraRigs;
  float _diyrDinoStartSize = 0.f;
  bool _overrideDefaultFlareIntensity = false;
  float _minFlareIntensity = 1.f;
  float _maxFlareIntensity = 3.f;
  float _distanceMultiplier1 = 0.09f;
  float _distanceMultiplier2 = 0.09f;
  float _fresnelPower = 0.7f;
  float _normalStrength = 1.f;
  float _fresnelMultiplier = 1.f;
};

class VisualFunFactsSO : public engine::ScriptableObject {
 public:
  void FromJson(const nlohmann::json& doc) override;

  std::int32_t _weightMultiplier = 1;
  AssetReferenceAtlasedSprite _sizeComparison;
  AssetReferenceAtlasedSprite _weight;
  std::vector<std::string> _countryNameList;
};

}  // namespace ca::zepho

#include "framework/kit/asset_references.h"

namespace ca::zepho {

// Adds nothing but a name of its own to the template; the inherited constructors let it be built
// in the same ways as its base.
class AssetReferenceDinoPos : public ScriptableObjectReference<DinosaurPosScene> {
 public:
  using ScriptableObjectReference<DinosaurPosScene>::ScriptableObjectReference;
};

}  // namespace ca::zepho
