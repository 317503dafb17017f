/*
 * Loads the placement and fun-fact assets from JSON, mostly one key per member. The camera rigs
 * are the exception: they are a list of objects, checked for shape and unpacked here.
 */
#include "core/catalogue/placement.h"

#include "core/catalogue/asset_fields.h"

namespace ca::zepho {

void DinosaurPosScene::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_toySizeRatio", _toySizeRatio);
  fields::ReadVector3(doc, "_position", _position);
  fields::ReadVector3(doc, "_rotation", _rotation);
  fields::ReadVector3(doc, "_nightLightRotationOverride", _nightLightRotationOverride);
  fields::Read(doc, "_freeLookBias", _freeLookBias);
  // An absent or null list leaves _cameraRigs as it was. A list that is present replaces the old
  // entries, so an empty one clears them and loading twice does not double the rigs.
  if (auto it = doc.find("_cameraRigs"); it != doc.end() && !it->is_null()) {
    if (!it->is_array()) fields::Fail("_cameraRigs", "not a list");
    _cameraRigs.clear();
    for (const auto& rig : *it) {
      if (!rig.is_object()) fields::Fail("_cameraRigs", "an entry is not an object");
      // Built anew for each entry, so one rig's height or radius cannot carry over into the next;
      // both start at 0.
      CameraRigInfo info;
      fields::Read(rig, "_height", info._height);
      fields::Read(rig, "_radius", info._radius);
      _cameraRigs.push_back(info);
    }
  }
  fields::Read(doc, "_diyrDinoStartSize", _diyrDinoStartSize);
  fields::Read(doc, "_overrideDefaultFlareIntensity", _overrideDefaultFlareIntensity);
  fields::Read(doc, "_minFlareIntensity", _minFlareIntensity);
  fields::Read(doc, "_maxFlareIntensity", _maxFlareIntensity);
  fields::Read(doc, "_distanceMultiplier1", _distanceMultiplier1);
  fields::Read(doc, "_distanceMultiplier2", _distanceMultiplier2);
  fields::Read(doc, "_fresnelPower", _fresnelPower);
  fields::Read(doc, "_normalStrength", _normalStrength);
  fields::Read(doc, "_fresnelMultiplier", _fresnelMultiplier);
}

void VisualFunFactsSO::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_weightMultiplier", _weightMultiplier);
  fields::ReadSprite(doc, "_sizeComparison", _sizeComparison);
  fields::ReadSprite(doc, "_weight", _weight);
  fields::Read(doc, "_countryNameList", _countryNameList);
}

}  // namespace ca::zepho
