#pragma once
// The listeners one component has put on other objects' events, taken off together (when
// it is set up again, or destroyed) so that a second set-up does not double every call.
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::media {

class ListenerSet {
 public:
  ListenerSet() = default;
  ListenerSet(const ListenerSet&) = delete;
  ListenerSet& operator=(const ListenerSet&) = delete;
  ~ListenerSet() { Clear(); }

  // `event` belongs to `eventOwner`; `listener` is the listening component, whose handler
  // is never called once it is destroyed.
  template <typename... A>
  void Add(engine::Object* eventOwner, engine::Event<A...>& event, const engine::Object* listener,
           std::type_identity_t<std::function<void(A...)>> handler) {
    engine::ListenerId id = event.AddScoped(listener, std::move(handler));
    engine::Ref<engine::Object> owner(eventOwner);
    _removers.push_back([owner, ev = &event, id] {
      if (owner) ev->Remove(id);
    });
  }
  void Clear() {
    for (auto& remove : _removers) remove();
    _removers.clear();
  }

 private:
  std::vector<std::function<void()>> _removers;
};

}  // namespace ca::zepho::media
