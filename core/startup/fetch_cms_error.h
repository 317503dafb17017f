#pragma once
// The popup of a failed CMS fetch: its retry starts the fetch again from empty CMS folders.
#include "platform/engine/object.h"

namespace ca::zepho {

class FetchCMSError : public engine::Behaviour {
 public:
  void Retry();
};

}  // namespace ca::zepho
