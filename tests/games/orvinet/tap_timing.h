#pragma once
// The end's tap timing as a player watches it: the marker has just entered the zone, so a
// tap landing a frame or two later still finds it inside.
#include <cmath>

#include "games/orvinet/end_sequence.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::orvinet::testing {

inline bool MarkerEntersTheZone() {
  auto* moving = engine::GameObject::FindObjectOfType<MovingOrvinet>();
  auto* click = moving ? moving->GetComponent<ClickHandler>() : nullptr;
  if (!click || !moving->_IsInit()) return false;
  float x = moving->GetComponent<engine::ui::RectTransform>()->localPosition().x;
  const auto& zone = click->_ValideArea();
  float entry = moving->_IsForward() ? zone.Min : zone.Max;
  return zone.Min <= x && x <= zone.Max && std::fabs(x - entry) < (zone.Max - zone.Min) / 2;
}

}  // namespace ca::zepho::orvinet::testing
