#pragma once
// The sample Orvinet truck: a 400 kg body on four wheels (front steering, rear drive), its
// input manager, impact controller and visible wheels, on the truck's layer. The game scene
// and the tests build it through this one function.
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

inline constexpr int kTruckLayer = 31;

engine::GameObject* BuildTruck(engine::Transform* parent = nullptr);

}  // namespace ca::zepho::orvinet
