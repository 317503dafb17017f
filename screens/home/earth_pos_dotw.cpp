/*
 * Attaches the location marker to the globe, then places and turns it.
 */
#include "screens/home/earth_pos_dotw.h"

namespace ca::zepho {

void EarthPosDOTW::Init(engine::Vector2 longitudeLatitude) {
  engine::Transform* marker = _marker();
  if (!marker) return;
  if (engine::Transform* earth = _earth()) marker->SetParent(earth, true);
  marker->SetPosition(GetPos(longitudeLatitude));
  // Comes after SetPosition, since the direction depends on where the marker stands.
  marker->LookAt(transform()->position() + engine::Vector3::up() * _lookAtOffset);
}

}  // namespace ca::zepho
