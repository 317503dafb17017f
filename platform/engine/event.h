#pragma once
// Multicast events (actions with arguments).
//
// Raising iterates a snapshot of the listeners taken at the moment of the raise, so a
// listener may add or remove listeners (itself included) while the event is being raised:
// a listener removed during a raise that has not been called yet is skipped, and a
// listener added during a raise is first called by the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/kept_copy.h"

namespace engine {

class Object;
bool IsAliveObject(const std::weak_ptr<Object>& o);
std::weak_ptr<Object> WeakOf(const Object* o);

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a listener; the id removes it again.
  ListenerId Add(Handler handler) { return AddEntry(std::move(handler), {}, false); }

  // Adds a listener that lives as long as `owner`: once the owner is destroyed the
  // listener is never called again and is dropped.
  ListenerId AddScoped(const Object* owner, Handler handler) {
    return AddEntry(std::move(handler), WeakOf(owner), true);
  }

  void Remove(ListenerId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        _entries.erase(it);
        return;
      }
    }
  }

  void Clear() {
    for (auto& e : _entries) e->removed = true;
    _entries.clear();
  }

  bool Empty() const { return _entries.empty(); }
  size_t Count() const { return _entries.size(); }

  void Invoke(Args... args) {
    if (_entries.empty()) return;
    // The listeners as they stood when the raise began.
    KeptCopy<std::shared_ptr<Entry>> snapshot(_entries);
    for (auto& e : snapshot) {
      if (e->removed) continue;
      if (e->scoped && !IsAliveObject(e->owner)) {
        Remove(e->id);
        continue;
      }
      e->handler(args...);
    }
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
    std::weak_ptr<Object> owner;
    bool scoped;
    bool removed = false;
  };

  ListenerId AddEntry(Handler handler, std::weak_ptr<Object> owner, bool scoped) {
    auto e = std::make_shared<Entry>(Entry{++_nextId, std::move(handler), std::move(owner), scoped});
    _entries.push_back(e);
    return e->id;
  }


  std::vector<std::shared_ptr<Entry>> _entries;
  ListenerId _nextId = 0;
};

// Removes a listener when it goes out of scope.
template <typename... Args>
class ScopedListener {
 public:
  ScopedListener() = default;
  ScopedListener(Event<Args...>& ev, typename Event<Args...>::Handler h) : _event(&ev), _id(ev.Add(std::move(h))) {}
  ScopedListener(ScopedListener&& o) noexcept : _event(std::exchange(o._event, nullptr)), _id(o._id) {}
  ScopedListener& operator=(ScopedListener&& o) noexcept {
    Reset();
    _event = std::exchange(o._event, nullptr);
    _id = o._id;
    return *this;
  }
  ~ScopedListener() { Reset(); }
  void Reset() {
    if (_event) _event->Remove(_id);
    _event = nullptr;
  }

 private:
  Event<Args...>* _event = nullptr;
  ListenerId _id = 0;
};

}  // namespace engine
