#pragma once
// The popup of a start-up failure without network: Wi-Fi settings or retry.
#include "platform/engine/object.h"

namespace ca::zepho {

class NoInternet : public engine::Behaviour {
 public:
  void OpenWifiSetting();
  void Retry();
};

}  // namespace ca::zepho
