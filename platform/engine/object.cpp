/*
 * Implements weak lookups, destruction, enabling and routine control for engine objects. Deferred
 * destruction goes through the engine's queue, while immediate destruction calls the virtual
 * DestroyNow, which ends with the owning object removing the component. A behaviour's live flag
 * pairs OnEnable with OnDisable, and engine registration changes before either hook runs.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {
// Starts at 1, so the first object gets id 1; the atomic increment keeps ids distinct across
// threads.
std::atomic<std::uint64_t> g_nextInstanceId{1};

template <typename T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& v) {
  return v;
}
}  // namespace

bool IsAliveObject(const std::weak_ptr<Object>& o) {
  auto s = o.lock();
  // A successful lock proves only that the memory remains; a destroyed object can still be held by
  // a shared pointer.
  return s && !s->IsDestroyed();
}

std::weak_ptr<Object> WeakOf(const Object* o) {
  if (!o) return {};
  // The object must already be owned by a shared_ptr, otherwise shared_from_this throws.
  return std::const_pointer_cast<Object>(o->shared_from_this());
}

// ---- Object ----

Object::Object() : _instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

void Object::Destroy(Object* o) {
  if (!o || o->_destroyed) return;
  Engine::QueueDestroy(o);
}

void Object::DestroyImmediate(Object* o) {
  if (!o || o->_destroyed) return;
  // Holds the memory until DestroyNow returns, even if its owner lets go during the call.
  auto keep = o->shared_from_this();
  o->DestroyNow();
}

// ---- Component ----

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string empty;
  return _gameObject ? _gameObject->name() : empty;
}

void Component::SetName(std::string name) {
  if (_gameObject) _gameObject->SetName(std::move(name));
}

void Component::DestroyNow() {
  if (_destroyed) return;
  // Refusal leaves _destroyed false, so the transform stays usable.
  if (_gameObject && _gameObject->_transform == this) {
    Debug::LogError("Destroying the transform of '" + _gameObject->name() + "' is not permitted; destroy the object");
    return;
  }
  _destroyed = true;
  if (_gameObject) _gameObject->RemoveComponent(this);
}

// ---- Behaviour ----

Behaviour::~Behaviour() {
  if (_updateSlot >= 0 || _lateSlot >= 0 || _fixedSlot >= 0) Engine::UnregisterBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return !_destroyed && _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
  if (_enabled == value || _destroyed) return;
  _enabled = value;
  // The new flag is already stored, so a change made while inactive or before Awake is remembered
  // without running a hook.
  if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken) return;
  auto keep = shared_from_this();
  if (value) {
    if (_live) return;
    // Set before OnEnable so that a nested SetEnabled(false) inside the hook still unregisters and
    // runs OnDisable.
    _live = true;
    Engine::RegisterBehaviour(this);
    if (!_started) Engine::QueueStart(this);
    Engine::InvokeHook(this, "OnEnable", [this] { OnEnable(); });
  } else {
    if (!_live) return;
    _live = false;
    Engine::UnregisterBehaviour(this);
    StopAllCoroutines();
    Engine::InvokeHook(this, "OnDisable", [this] { OnDisable(); });
  }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  if (_destroyed || !_gameObject || !_gameObject->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (_gameObject ? _gameObject->name() : std::string("?")) + "' is inactive!");
    return Coroutine{};
  }
  return Coroutine(RoutineScheduler::Start(this, std::move(routine)));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
  auto s = routine.state();
  if (!s) return;
  // An expired host locks to null and never matches, so only this behaviour's own routines are
  // stopped.
  if (s->host.lock().get() != this) return;
  RoutineScheduler::Stop(s);
}

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Behaviour::DestroyNow() {
  if (_destroyed) return;
  if (!_gameObject) {
    _destroyed = true;
    return;
  }
  auto keep = shared_from_this();
  if (_live) {
    _live = false;
    Engine::UnregisterBehaviour(this);
    StopAllCoroutines();
    Engine::InvokeHook(this, "OnDisable", [this] { OnDisable(); });
  }
  // Repeated around OnDestroy because _destroyed is still false, so either hook may have started
  // new routines.
  StopAllCoroutines();
  if (_awoken) Engine::InvokeHook(this, "OnDestroy", [this] { OnDestroy(); });
  StopAllCoroutines();
  Engine::UnregisterBehaviour(this);
  _destroyed = true;
  _gameObject->RemoveComponent(this);
}

}  // namespace engine
