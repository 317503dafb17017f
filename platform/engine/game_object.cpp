/*
 * Builds, activates, moves and destroys the objects of the scene tree. Ownership runs downwards: a
 * scene's root list or a parent's child list holds the shared pointer, while the links up to
 * parent and scene are raw. Activation walks a subtree parent first, sending Awake once and
 * OnEnable whenever an enabled behaviour goes live. Hooks can change the tree under the walk, so
 * the walks that call them run over copies, hold strong pointers and test the state again
 * afterwards. Destruction finishes OnDisable for the whole subtree before the first OnDestroy.
 */
#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {

namespace {
// Scene roots and children are both vectors of owning pointers; this finds the one an
// object lives in.
std::vector<std::shared_ptr<GameObject>>& SiblingsOf(GameObject* parent, Scene* scene) {
  if (parent) return const_cast<std::vector<std::shared_ptr<GameObject>>&>(parent->children());
  return SceneFriend::Roots(scene);
}
}  // namespace

// The Transform is linked by hand, already marked awoken, so every object has one before other
// components arrive. The result belongs to no list yet; the caller has to link it into one or it
// dies with the returned pointer.
std::shared_ptr<GameObject> GameObject::MakeObject(std::string name) {
  std::shared_ptr<GameObject> o(new GameObject());
  o->_name = std::move(name);
  auto t = std::make_shared<Transform>();
  t->_gameObject = o.get();
  t->_awoken = true;
  o->_components.push_back(t);
  o->_transform = t.get();
  return o;
}

// The raw pointer returned stays valid because the parent's or the scene's list now owns the
// object. A destroyed parent counts as none, and the object becomes a root of the active scene.
GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto o = MakeObject(std::move(name));
  if (parent && parent->gameObject() && !parent->gameObject()->IsDestroyed()) {
    o->_parent = parent->gameObject();
    parent->gameObject()->_children.push_back(o);
  } else {
    Scene* s = SceneManager::GetActiveScene();
    // Just roots carry a scene; for a child it stays null and scene() climbs to the root to find
    // it.
    o->_scene = s;
    s->_roots.push_back(o);
  }
  return o.get();
}

GameObject* GameObject::Instantiate(const std::string& templateName, const std::function<void(GameObject&)>& build,
                                    Transform* parent) {
  GameObject* o = Create(templateName + "(Clone)", parent);
  // Build code or a hook may destroy the object, and this reference keeps the memory valid for the
  // IsDestroyed check at the end.
  auto keep = o->shared_from_this();
  // While the flag is set, AttachComponent and SetActive run no hooks, so Awake first runs when
  // the whole template is built and can find its sibling components and children.
  o->_constructing = true;
  try {
    if (build) build(*o);
  } catch (...) {
    o->_constructing = false;
    DestroyImmediate(o);
    throw;
  }
  o->_constructing = false;
  if (o->activeInHierarchy()) ActivationPass(o, true);
  return o->IsDestroyed() ? nullptr : o;
}

// Depth first and parent before child, in list order. Siblings are pushed in reverse so that the
// first one is popped first. An inactive object is skipped together with its whole subtree.
GameObject* GameObject::Find(const std::string& name) {
  for (Scene* s : SceneManager::LoadedScenes()) {
    std::vector<GameObject*> stack;
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
      if (o->name() == name) return o;
      for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
  }
  return nullptr;
}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return o->_scene;
}

// The active flag is checked on every ancestor, but the destroyed flag just on this object, since
// DestroyNow marks the whole subtree.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return !_destroyed;
}

bool GameObject::UnderConstruction() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (o->_constructing) return true;
  return false;
}

void GameObject::SetActive(bool value) {
  if (_activeSelf == value || _destroyed) return;
  // Only a change of the effective state runs hooks: under an inactive parent both readings are
  // false, so the flag is stored and nothing is called.
  bool was = activeInHierarchy();
  _activeSelf = value;
  bool now = activeInHierarchy();
  if (was != now && !UnderConstruction()) ActivationPass(this, now);
}

void GameObject::ActivationPass(GameObject* root, bool activate) {
  // A hook can drop the last owning reference to root while the pass still uses it.
  auto keep = root->shared_from_this();
  // Each object's state is checked again when it is reached: a hook may have changed it.
  if (root->IsDestroyed()) return;
  if (root->activeInHierarchy() != activate) return;
  // Components added by a hook are missing from this copy; AttachComponent wakes those itself.
  KeptCopy<std::shared_ptr<Component>> comps(root->_components);
  for (auto& c : comps) {
    if (c->IsDestroyed() || c->_gameObject != root) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) {
      c->_awoken = true;
      continue;
    }
    if (activate) {
      // An earlier hook in this loop may have switched the object off; the remaining behaviours
      // then wait for the next activation.
      if (!root->activeInHierarchy()) break;
      if (!b->_awoken) {
        // Set before the hook, so that a nested pass started from inside Awake doesn't call Awake
        // again.
        b->_awoken = true;
        Engine::InvokeHook(b, "Awake", [b] { b->Awake(); });
        if (b->IsDestroyed()) continue;
      }
      if (b->_enabled && !b->_live && root->activeInHierarchy()) {
        b->_live = true;
        Engine::RegisterBehaviour(b);
        // Start stays owed until it has run, so a behaviour disabled before its Start is queued
        // again here.
        if (!b->_started) Engine::QueueStart(b);
        Engine::InvokeHook(b, "OnEnable", [b] { b->OnEnable(); });
      }
    } else if (b->_live) {
      b->_live = false;
      Engine::UnregisterBehaviour(b);
      b->StopAllCoroutines();
      Engine::InvokeHook(b, "OnDisable", [b] { b->OnDisable(); });
    }
  }
  KeptCopy<std::shared_ptr<GameObject>> children(root->_children);
  for (auto& child : children) {
    // A child that is switched off itself was inactive before and after, so nothing changes below
    // it.
    if (child->IsDestroyed() || child->_parent != root || !child->_activeSelf) continue;
    ActivationPass(child.get(), activate);
  }
}

// Does for one component what ActivationPass does for a whole object. Gives null when the object
// is already destroyed or when the component is destroyed by its own hooks.
Component* GameObject::AttachComponent(std::shared_ptr<Component> c, bool isBehaviour, bool hasUpdate,
                                       bool hasLateUpdate, bool hasFixedUpdate) {
  if (_destroyed) {
    Debug::LogError("AddComponent on the destroyed object '" + _name + "'");
    return nullptr;
  }
  c->_gameObject = this;
  _components.push_back(c);
  if (!isBehaviour) {
    c->_awoken = true;
    return c.get();
  }
  // The cast is unchecked: isBehaviour has to be true just for types derived from Behaviour.
  auto* b = static_cast<Behaviour*>(c.get());
  b->_hasUpdate = hasUpdate;
  b->_hasLateUpdate = hasLateUpdate;
  b->_hasFixedUpdate = hasFixedUpdate;
  // Awake is put off here; the ActivationPass that follows the build or the switch to active
  // delivers it.
  if (UnderConstruction() || !activeInHierarchy()) return c.get();
  b->_awoken = true;
  Engine::InvokeHook(b, "Awake", [b] { b->Awake(); });
  if (b->IsDestroyed()) return nullptr;
  if (b->_enabled && !b->_live && activeInHierarchy()) {
    b->_live = true;
    Engine::RegisterBehaviour(b);
    if (!b->_started) Engine::QueueStart(b);
    Engine::InvokeHook(b, "OnEnable", [b] { b->OnEnable(); });
  }
  return b->IsDestroyed() ? nullptr : c.get();
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
  t->_gameObject = this;
  t->_awoken = true;
  Transform* old = _transform;
  // The old values are read before the loop below releases the list's reference to the old
  // transform. The new one takes over the same slot, so component order is kept.
  t->CopyFrom(*old);
  for (auto& c : _components) {
    if (c.get() == old) {
      old->_destroyed = true;
      c = t;
      break;
    }
  }
  _transform = t.get();
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(_components.begin(), _components.end(), [c](auto& p) { return p.get() == c; });
  if (it != _components.end()) _components.erase(it);
}

void GameObject::DestroyNow() {
  if (_destroyed) return;
  auto keep = shared_from_this();
  // The whole subtree, parent first.
  std::vector<std::shared_ptr<GameObject>> order;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // The order is fixed with strong pointers before the first hook runs, so hooks can't free an
    // object still waiting its turn.
    order.push_back(std::static_pointer_cast<GameObject>(o->shared_from_this()));
    for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
  }
  // Everything still live is disabled first...
  for (auto& o : order) {
    auto comps = o->_components;
    for (auto& c : comps) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b || !b->_live || b->IsDestroyed()) continue;
      b->_live = false;
      Engine::UnregisterBehaviour(b);
      b->StopAllCoroutines();
      Engine::InvokeHook(b, "OnDisable", [b] { b->OnDisable(); });
    }
  }
  // ...then destroyed.
  for (auto& o : order) o->_destroyed = true;
  // The whole subtree is already marked, so an OnDestroy hook sees all of it as destroyed and
  // AttachComponent refuses to add to it.
  for (auto& o : order) {
    auto comps = o->_components;
    for (auto& c : comps) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        b->StopAllCoroutines();
        Engine::UnregisterBehaviour(b);
        // A behaviour that never got Awake gets no OnDestroy either.
        if (b->_awoken && !b->IsDestroyed()) Engine::InvokeHook(b, "OnDestroy", [b] { b->OnDestroy(); });
        // Stops routines that OnDestroy itself started.
        b->StopAllCoroutines();
      }
      c->_destroyed = true;
    }
  }
  // Detach from the tree; the subtree's memory goes when the last snapshot lets go.
  if (_parent || _scene) {
    // Just the top object is unlinked; its descendants keep their links and go with it.
    auto& siblings = SiblingsOf(_parent, _parent ? nullptr : _scene);
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it != siblings.end()) siblings.erase(it);
  }
  _parent = nullptr;
  _scene = nullptr;
}

void GameObject::Reparent(GameObject* newParent, int index) {
  auto keep = std::static_pointer_cast<GameObject>(shared_from_this());
  // Read before unlinking, because scene() climbs through the _parent link changed below.
  Scene* sceneBefore = scene();
  auto& from = SiblingsOf(_parent, _parent ? nullptr : _scene);
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  if (it != from.end()) from.erase(it);
  _parent = newParent;
  _scene = newParent ? nullptr : sceneBefore;
  auto& to = SiblingsOf(newParent, _scene);
  // The index counts positions after the removal: moving X to 1 within X, Y, Z leaves Y, Z first
  // and gives Y, X, Z. An index out of range appends.
  if (index < 0 || index > static_cast<int>(to.size())) {
    to.push_back(keep);
  } else {
    to.insert(to.begin() + index, keep);
  }
}

// Affects this object alone; children keep their own layer.
void GameObject::SetLayer(int layer) {
  if (_layer == layer) return;
  _layer = layer;
  KeptCopy<std::shared_ptr<Component>> comps(_components);
  for (auto& c : comps)
    if (!c->IsDestroyed()) Engine::InvokeHook(c.get(), "OnLayerChanged", [&c] { c->OnLayerChanged(); });
}

std::string GameObject::Path() const {
  std::string p = _name;
  for (const GameObject* o = _parent; o; o = o->_parent) p = o->_name + "/" + p;
  return p;
}

}  // namespace engine
