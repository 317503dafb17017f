#pragma once
// Something placed on the home globe by longitude and latitude.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"

namespace ca::zepho {

class HomeMarker : public engine::Behaviour {
 public:
  // The globe's radius as a share of its scale.
  static constexpr float HALF = 0.515f;
  // Latitudes are drawn further towards the poles than they are, so the authored map
  // texture and the markers line up.
  static constexpr float LATITUDE_STRETCH = 1.15f;

  // The world point on a globe of local scale `earthScaleX` centred on the origin. The
  // globe's own position and rotation are not applied: the globe sits at the origin and
  // the points are placed before it turns.
  static engine::Vector3 GetPos(float earthScaleX, engine::Vector2 longitudeLatitude);
  engine::Vector3 GetPos(engine::Vector2 longitudeLatitude) const;

  engine::Transform* _earth() const { return _earthRef.get(); }
  void SetEarth(engine::Transform* earth) { _earthRef = earth; }

  float _lookAtOffset = 0.25f;

 private:
  engine::Ref<engine::Transform> _earthRef;
};

}  // namespace ca::zepho
