#pragma once
// The scene-persistent host of the device services: the orientation lock and the network
// watch hang their per-frame components on its object when they are first used. It holds
// nothing of its own; its creation hook is the singleton's.
#include "framework/kit/singleton.h"

namespace ca::zepho {

class Mobile : public Singleton<Mobile> {};

}  // namespace ca::zepho
