#pragma once
// An allocator that keeps the single-object blocks given back to it for the next allocation
// of the same type, so that objects made and dropped every frame (shared states of routines,
// playing sounds) allocate nothing once warm. With std::allocate_shared a block comes back
// only when the last strong and weak reference are gone, so reuse is never observable.
// Arrays go to the heap and back as usual. The kept blocks are per thread and never freed,
// so objects dropped while the program exits stay safe.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <typename T>
class KeptBlockAllocator {
 public:
  using value_type = T;

  KeptBlockAllocator() noexcept = default;
  template <typename U>
  KeptBlockAllocator(const KeptBlockAllocator<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    auto& spare = Spare();
    if (n == 1 && !spare.empty()) {
      T* p = spare.back();
      spare.pop_back();
      return p;
    }
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1) {
      try {
        Spare().push_back(p);
        return;
      } catch (...) {  // no room to keep it: back to the heap
      }
    }
    std::allocator<T>().deallocate(p, n);
  }

  template <typename U>
  bool operator==(const KeptBlockAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static std::vector<T*>& Spare() {
    thread_local auto* spare = new std::vector<T*>();
    return *spare;
  }
};

}  // namespace engine
