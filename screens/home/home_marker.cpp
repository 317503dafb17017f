/*
 * Converts longitude and latitude in degrees into a point on the globe, with y towards the north
 * pole.
 */
#include "screens/home/home_marker.h"

#include <cmath>

namespace ca::zepho {

engine::Vector3 HomeMarker::GetPos(float earthScaleX, engine::Vector2 longitudeLatitude) {
  const float r = earthScaleX * HALF;
  // Latitude 60 is placed at 69 degrees. Longitude 0 lies along +x and longitude 90 along +z.
  const float phi = longitudeLatitude.y * engine::Mathf::PI / 180.f * LATITUDE_STRETCH;
  const float lambda = longitudeLatitude.x * engine::Mathf::PI / 180.f;
  return {std::cos(lambda) * std::cos(phi) * r, std::sin(phi) * r, std::sin(lambda) * std::cos(phi) * r};
}

engine::Vector3 HomeMarker::GetPos(engine::Vector2 longitudeLatitude) const {
  engine::Transform* earth = _earth();
  // Without a globe the scale counts as 1, giving a radius of 0.515.
  return GetPos(earth ? earth->localScale().x : 1.f, longitudeLatitude);
}

}  // namespace ca::zepho
