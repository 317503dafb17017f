#pragma once
// Engine objects: scene objects, components and their weak handles.
//
// Ownership: a Scene owns its root objects, an object owns its children and its
// components. Everything else refers to objects through Ref<T>, a weak handle that
// compares equal to nullptr as soon as its target has been destroyed (even while the
// memory is still kept alive by an iteration snapshot).
//
// Life cycle of a Behaviour (one fixed order):
//   Awake       inside AddComponent when the object is active in the hierarchy, else at
//               its first activation; for a template copy, after the whole copy is built
//   OnEnable    right after Awake, and whenever it becomes enabled and active again
//   Start       once, at the start of the next update phase, before its first Update
//   Update      every frame while enabled and active
//   LateUpdate  every frame while enabled and active, after the routines' frame step
//   OnDisable   when disabled, deactivated or destroyed (if it was enabled)
//   OnDestroy   when destroyed (only if it had been awoken)
// Routines started on a behaviour stop when it is disabled or destroyed.
// An exception thrown by a hook is logged with the object's name and does not stop the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/maths.h"

namespace engine {

class GameObject;
class Component;
class Transform;
class Behaviour;
class Scene;
class Routine;
class Coroutine;

// Base of everything the engine owns and hands out weak handles to.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  bool IsDestroyed() const { return _destroyed; }
  std::uint64_t GetInstanceID() const { return _instanceId; }

  // Destroys at the end of the frame (objects: with their children and components).
  static void Destroy(Object* o);
  // Destroys at once. Never call it on an object whose hook is running further up the stack.
  static void DestroyImmediate(Object* o);

 protected:
  virtual void DestroyNow() = 0;
  std::string _name;
  bool _destroyed = false;

 private:
  friend class Engine;
  std::uint64_t _instanceId;
};

// A weak handle. Dereference only after checking it (or through get()).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: handles are made from plain pointers everywhere
    if (p) _ptr = std::shared_ptr<T>(p->shared_from_this(), p);
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : _ptr(o.weak()) {}

  T* get() const {
    auto s = _ptr.lock();
    if (!s || s->IsDestroyed()) return nullptr;
    return s.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  void reset() { _ptr.reset(); }
  const std::weak_ptr<T>& weak() const { return _ptr; }
  // Keeps the memory alive (not the object: it may still be destroyed meanwhile).
  std::shared_ptr<T> lock() const { return _ptr.lock(); }

 private:
  std::weak_ptr<T> _ptr;
};

// Base of all components. A component belongs to exactly one object.
class Component : public Object {
 public:
  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const override;
  void SetName(std::string name) override;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `results` (cleared first), so that a caller keeping the vector allocates nothing.
  template <typename T>
  void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const;

  // Hooks for rectangles and hierarchy changes, sent to every component of the object.
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}
  // Sent to every component of an object whose layer changes.
  virtual void OnLayerChanged() {}

 protected:
  void DestroyNow() override;

 protected:
  friend class GameObject;
  friend class Engine;
  GameObject* _gameObject = nullptr;
  bool _awoken = false;
};

// A scripted component with enable state and the life-cycle hooks.
class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return _enabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  // Runs once per fixed physics step, before that step's simulation (see Engine::Step).
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Starts a routine on this behaviour: it runs at once up to its first wait.
  // Fails (logged, empty handle) when the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Engine;
  friend struct EngineFriend;
  bool _enabled = true;
  bool _started = false;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
  bool _hasFixedUpdate = false;
  std::int64_t _updateSlot = -1;
  std::int64_t _lateSlot = -1;
  std::int64_t _fixedSlot = -1;
  bool _startQueued = false;
  bool _live = false;  // between OnEnable and OnDisable
};

// Local position, rotation and scale relative to the parent object.
class Transform : public Component {
 public:
  Transform* parent() const;
  // Reparents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Finds a descendant by a "a/b/c" path of names.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;

  const Vector3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& v);
  const Quaternion& localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  const Vector3& localScale() const { return _localScale; }
  void SetLocalScale(const Vector3& v);
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(const Vector3& v);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  void Translate(const Vector3& d) { SetPosition(position() + d); }
  void Rotate(const Vector3& euler) { SetLocalRotation(_localRotation * Quaternion::Euler(euler)); }
  void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

  // Called when the transform is replaced by a subclass (a rectangle transform).
  virtual void CopyFrom(const Transform& other);

  // Grows with every change of any transform's local values or parent (main thread), so
  // that caches of world placement, such as the physics queries', know when to look again.
  static std::uint64_t changeCount() { return _changeCount; }
  // Grows with every change of this transform's local values or parent.
  std::uint64_t version() const { return _version; }

  // One observer (the physics module) hears of each transform whose local values or parent
  // changed since it last looked: `moved` once until it calls ClearMoveNote, `gone` when
  // such a transform is destroyed before that. Either may be null.
  using MoveObserver = void (*)(Transform*);
  static void SetMoveObserver(MoveObserver moved, MoveObserver gone) {
    _onMoved = moved;
    _onGone = gone;
  }
  void ClearMoveNote() { _moveNoted = false; }
  ~Transform() override;

 protected:
  virtual void OnLocalChanged() {}
  // Records a change of local values or parent.
  void Touch() {
    ++_changeCount;
    ++_version;
    if (!_moveNoted && _onMoved) {
      _moveNoted = true;
      _onMoved(this);
    }
  }

 private:
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation = Quaternion::identity();
  Vector3 _localScale{1, 1, 1};
  static inline std::uint64_t _changeCount = 0;
  static inline MoveObserver _onMoved = nullptr;
  static inline MoveObserver _onGone = nullptr;
  std::uint64_t _version = 0;
  bool _moveNoted = false;
};

// A node of the scene tree.
class GameObject final : public Object {
 public:
  // Creates an object in the active scene, or under `parent`.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // Builds a copy of a template: the copy is named "<name>(Clone)", `build` fills it.
  // Awake and OnEnable of everything in the copy run after `build` returns.
  static GameObject* Instantiate(const std::string& templateName, const std::function<void(GameObject&)>& build,
                                 Transform* parent = nullptr);
  // The first active object named `name` in the loaded scenes.
  static GameObject* Find(const std::string& name);
  // The first live, enabled-and-active component of T across the loaded scenes.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  ~GameObject() override;

  Transform* transform() const { return _transform; }
  GameObject* parentObject() const { return _parent; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return _children; }
  Scene* scene() const;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  int layer() const { return _layer; }
  // Components hear of a change through OnLayerChanged.
  void SetLayer(int layer);
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // The authoring hint that the object never moves (state only: nothing batches or bakes).
  bool isStatic() const { return _isStatic; }
  void SetStatic(bool value) { _isStatic = value; }

  template <typename T, typename... A>
  T* AddComponent(A&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `results` (cleared first), so that a caller keeping the vector allocates nothing.
  template <typename T>
  void GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

  // The path of names from the root, "Root/Child/Leaf".
  std::string Path() const;

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Behaviour;
  friend class Engine;
  friend class Scene;
  friend class SceneManager;

  GameObject() = default;
  static std::shared_ptr<GameObject> MakeObject(std::string name);
  Component* AttachComponent(std::shared_ptr<Component> c, bool isBehaviour, bool hasUpdate, bool hasLateUpdate,
                             bool hasFixedUpdate = false);
  void ReplaceTransform(std::shared_ptr<Transform> t);
  void RemoveComponent(Component* c);
  bool UnderConstruction() const;
  void Reparent(GameObject* newParent, int index = -1);
  void OnHierarchyActiveChanged(bool nowActive);
  static void ActivationPass(GameObject* root, bool activate);

  template <typename T>
  static void CollectInChildren(const GameObject* o, bool includeInactive, std::vector<T*>& out, bool firstOnly);

  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::shared_ptr<GameObject>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Transform* _transform = nullptr;
  bool _activeSelf = true;
  bool _constructing = false;
  int _layer = 0;
  bool _isStatic = false;
  std::string _tag = "Untagged";
};

// ---- template implementations ----

template <typename T, typename... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (auto* existing = dynamic_cast<T*>(_transform)) return existing;
    auto t = std::make_shared<T>(std::forward<A>(args)...);
    ReplaceTransform(t);
    return t.get();
  } else {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    bool isBehaviour = std::is_base_of_v<Behaviour, T>;
    bool hasUpdate = false, hasLate = false, hasFixed = false;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      // A hook left as the base's no-op is never scheduled.
      hasUpdate = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
      hasLate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
      hasFixed = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    }
    Component* added = AttachComponent(c, isBehaviour, hasUpdate, hasLate, hasFixed);
    return added ? c.get() : nullptr;
  }
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename T>
void GameObject::CollectInChildren(const GameObject* o, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
  if (o->IsDestroyed()) return;
  if (!includeInactive && !o->activeInHierarchy()) return;
  for (const auto& c : o->_components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : o->_children) {
    CollectInChildren<T>(child.get(), includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (IsDestroyed()) return nullptr;
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  for (const auto& c : _components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  for (const auto& child : _children)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(this, includeInactive, out, false);
  return out;
}

template <typename T>
void GameObject::GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const {
  results.clear();
  CollectInChildren<T>(this, includeInactive, results, false);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->_parent) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject ? _gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject ? _gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
void Component::GetComponentsInChildren(bool includeInactive, std::vector<T*>& results) const {
  results.clear();
  if (_gameObject) _gameObject->GetComponentsInChildren<T>(includeInactive, results);
}

}  // namespace engine

#include "platform/engine/scene.h"

namespace engine {

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene* s : SceneManager::LoadedScenes()) {
    for (const auto& root : s->roots()) CollectInChildren<T>(root.get(), includeInactive, out, false);
  }
  if (!includeInactive) {
    std::erase_if(out, [](T* t) {
      if constexpr (std::is_base_of_v<Behaviour, T>) return !static_cast<Behaviour*>(t)->enabled();
      return false;
    });
  }
  return out;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
