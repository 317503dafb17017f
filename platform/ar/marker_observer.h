#pragma once
// Follows the code markers the camera sees: a numbered marker is reported with its
// instance number and the name of the template it was printed from.
#include <cstdint>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace engine::ar {

struct MarkerInstance {
  std::uint64_t instanceId = 0;
  std::string templateName;
  friend bool operator==(const MarkerInstance&, const MarkerInstance&) = default;
};

class MarkerObserver : public Behaviour {
 public:
  Event<const MarkerInstance&>& onMarkerFound() { return _found; }
  Event<const MarkerInstance&>& onMarkerLost() { return _lost; }

 private:
  Event<const MarkerInstance&> _found;
  Event<const MarkerInstance&> _lost;
};

}  // namespace engine::ar
