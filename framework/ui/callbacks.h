#pragma once
// The completion actions of a window request: a list, so that a second close of the same
// window adds its action to the pending one. Running them never lets an exception escape:
// one is logged with the window's name, and the queue behind the request keeps moving.
#include <functional>
#include <string>
#include <vector>

namespace ca::zepho::ui {

using Action = std::function<void()>;

class Callbacks {
 public:
  Callbacks() = default;
  explicit Callbacks(Action a) { Add(std::move(a)); }
  void Add(Action a) {
    if (a) _actions.push_back(std::move(a));
  }
  void Add(Callbacks&& other) {
    for (auto& a : other._actions) _actions.push_back(std::move(a));
    other._actions.clear();
  }
  void Replace(Action a) {
    _actions.clear();
    Add(std::move(a));
  }
  bool empty() const { return _actions.empty(); }
  // Runs every action once, in the order added.
  void Invoke(const std::string& owner) const;

 private:
  std::vector<Action> _actions;
};

}  // namespace ca::zepho::ui
