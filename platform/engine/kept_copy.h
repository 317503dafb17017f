#pragma once
// A copy of a list taken for one pass over it (what the pass calls may change the list), in
// storage kept for the next copy of a list of the same type, so that passes made every frame
// allocate nothing once warm. A copy made while another is in use (a pass that leads to
// another pass) takes storage of its own. The kept storage is per thread and never freed, so
// passes made while the program exits stay safe.
#include <vector>

namespace engine {

template <typename T>
class KeptCopy {
 public:
  // Empty, to be filled through list().
  KeptCopy() {
    auto& spare = Spare();
    if (!spare.empty()) {
      _list = std::move(spare.back());
      spare.pop_back();
    }
  }
  explicit KeptCopy(const std::vector<T>& from) : KeptCopy() { _list.assign(from.begin(), from.end()); }
  ~KeptCopy() {
    _list.clear();
    Spare().push_back(std::move(_list));
  }
  KeptCopy(const KeptCopy&) = delete;
  KeptCopy& operator=(const KeptCopy&) = delete;

  std::vector<T>& list() { return _list; }
  auto begin() { return _list.begin(); }
  auto end() { return _list.end(); }

 private:
  static std::vector<std::vector<T>>& Spare() {
    thread_local auto* spare = new std::vector<std::vector<T>>();
    return *spare;
  }
  std::vector<T> _list;
};

}  // namespace engine
