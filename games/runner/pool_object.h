#pragma once
// What the runner's pools hold: pieces of the track, patterns, pick-ups and effects, all built
// from templates before the run starts and recycled afterwards.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/object.h"

namespace ca::zepho::runner {

// The common base of every pooled runner object.
class PoolObject : public engine::Behaviour {};

// The template of a pooled object: a copy is an object named "<name>(Clone)" whose root
// carries the template's component type, filled by the template's builder. The template knows
// that type without building a copy, so a pool can tell its kinds apart.
class PoolTemplate {
 public:
  PoolTemplate() = default;

  // `fill` completes the copy once the root component of type T has been added.
  template <typename T>
  static PoolTemplate Of(std::string name, std::function<void(engine::GameObject&, T&)> fill = {}) {
    static_assert(std::is_base_of_v<PoolObject, T>);
    PoolTemplate t;
    t._name = std::move(name);
    t._type = &typeid(T);
    t._build = [fill = std::move(fill)](engine::GameObject& o) -> PoolObject* {
      T* root = o.AddComponent<T>();
      if (fill) fill(o, *root);
      return root;
    };
    return t;
  }

  const std::string& name() const { return _name; }
  explicit operator bool() const { return static_cast<bool>(_build); }
  // The template's root component is exactly of type T.
  template <typename T>
  bool Is() const {
    return _type && *_type == typeid(T);
  }

  // Builds a copy under `parent`; its root component, or none when the template is empty or
  // the copy destroyed itself while it was built.
  PoolObject* Instantiate(engine::Transform* parent) const;

 private:
  std::string _name;
  const std::type_info* _type = nullptr;
  std::function<PoolObject*(engine::GameObject&)> _build;
};

}  // namespace ca::zepho::runner
