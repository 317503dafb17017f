#pragma once
// An event whose listener list may be changed from any thread: every change swaps in a
// new list with a compare-and-swap, retried until it succeeds, and a raise walks the list
// it found at that moment.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ca::zepho::addressables {

template <typename... Args>
class AtomicEvent {
 public:
  using Handler = std::function<void(Args...)>;

  std::uint64_t Add(Handler handler) {
    std::uint64_t id = _nextId.fetch_add(1) + 1;
    Update([&](List& l) { l.push_back(Entry{id, handler}); });
    return id;
  }
  void Remove(std::uint64_t id) {
    Update([&](List& l) { std::erase_if(l, [id](const Entry& e) { return e.id == id; }); });
  }
  void Clear() { _list.store(std::make_shared<const List>()); }
  std::size_t Count() const { return _list.load()->size(); }
  void Invoke(Args... args) const {
    auto snapshot = _list.load();
    for (const auto& e : *snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    std::uint64_t id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <typename F>
  void Update(F change) {
    auto current = _list.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      change(*next);
      std::shared_ptr<const List> desired = std::move(next);
      if (_list.compare_exchange_weak(current, desired)) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
  std::atomic<std::uint64_t> _nextId{0};
};

}  // namespace ca::zepho::addressables
