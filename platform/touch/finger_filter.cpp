/*
 * Picks the fingers a gesture component acts on. The hand-added list holds weak references, so it
 * keeps no released finger alive, and a query in manual mode first prunes it against the tracked
 * fingers. Exclusions run before the count check.
 */
#include "platform/touch/finger_filter.h"

#include <algorithm>

namespace engine::touch {

// Looks up the shared owner behind the raw pointer; a finger that is not tracked, or is already
// added, changes nothing.
void FingerFilter::AddFinger(Finger* finger) {
  if (!finger) return;
  for (const auto& f : Gestures::fingers()) {
    if (f.get() != finger) continue;
    bool known =
        std::any_of(_manual.begin(), _manual.end(), [finger](const auto& w) { return w.lock().get() == finger; });
    if (!known) _manual.push_back(f);
  }
}

void FingerFilter::RemoveFinger(Finger* finger) {
  std::erase_if(_manual, [finger](const auto& w) { return w.expired() || w.lock().get() == finger; });
}

std::vector<Finger*> FingerFilter::UpdateAndGetFingers(bool ignoreUpFingers) {
  std::vector<Finger*> out;
  if (filter == FilterType::AllFingers) {
    for (const auto& f : Gestures::fingers()) out.push_back(f.get());
  } else {
    // A finger that has gone (released last frame) leaves the manual list.
    std::erase_if(_manual, [](const auto& w) {
      auto f = w.lock();
      if (!f) return true;
      const auto& live = Gestures::fingers();
      return std::none_of(live.begin(), live.end(), [&](const auto& l) { return l == f; });
    });
    for (const auto& w : _manual) out.push_back(w.lock().get());
  }
  std::erase_if(out,
                [&](Finger* f) { return (ignoreStartedOverGui && f->startedOverGui) || (ignoreUpFingers && !f->set); });
  // With two required, three fingers down and one excluded above, the remaining two pass.
  if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
  return out;
}

}  // namespace engine::touch
