#pragma once
// Puts the dinosaur-of-the-week location marker on the globe, facing the globe's centre
// raised a little, so it stands out of the surface.
#include "screens/home/home_marker.h"

namespace ca::zepho {

class EarthPosDOTW : public HomeMarker {
 public:
  void Init(engine::Vector2 longitudeLatitude);

  engine::Transform* _marker() const { return _markerRef.get(); }
  void SetMarker(engine::Transform* marker) { _markerRef = marker; }

 private:
  engine::Ref<engine::Transform> _markerRef;
};

}  // namespace ca::zepho
