#include "games/orvinet/trail_end.h"

#include <algorithm>

namespace ca::zepho::orvinet {

engine::Event<>& EndTrailDinosaur::OnTrailEndReached() {
  static engine::Event<> event;
  return event;
}

void EndTrailDinosaur::Win() {
  _endReached = true;
  OnTrailEndReached().Invoke();
}

}  // namespace ca::zepho::orvinet
