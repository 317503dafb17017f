/*
 * Builds animator controllers and runs them. Parameters of all types are stored as floats under
 * the hash of their name, and transitions read them through ConditionsHold. Advance drives an
 * update: it either enters the state that Play left pending, or moves time on, fires the clip's
 * events and looks for a transition. Enter makes a state current and bumps _entries. Since event
 * handlers can call back into the animator, Advance and FireEvents compare that counter to notice
 * that the state they were working on has been replaced.
 */
#include "platform/ui/animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/log.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

// ---- RuntimeAnimatorController ----

RuntimeAnimatorController& RuntimeAnimatorController::AddState(const std::string& stateName, float length,
                                                               bool loop) {
  // Clip and state share the name, which is how Enter finds the length. Lookups return the first
  // match, so a second state of the same name is never found by name.
  animationClips.push_back(AnimationClip{stateName, length});
  states.push_back(AnimatorState{stateName, stateName, 1.f, loop});
  return *this;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddParameter(const std::string& parameterName,
                                                                   AnimatorControllerParameterType type,
                                                                   float defaultValue) {
  parameters.push_back(AnimatorControllerParameter{parameterName, type, defaultValue});
  return *this;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddTransition(const std::string& fromState,
                                                                    const std::string& toState,
                                                                    std::vector<AnimatorCondition> conditions,
                                                                    bool hasExitTime, float exitTime) {
  // State names are not checked here. The order of adding matters: Advance takes the first
  // transition that may fire.
  transitions.push_back(AnimatorTransition{fromState, toState, std::move(conditions), hasExitTime, exitTime});
  return *this;
}

std::shared_ptr<RuntimeAnimatorController> RuntimeAnimatorController::MakeToggle(const std::string& boolParameter,
                                                                                 const std::string& offIdle,
                                                                                 const std::string& onIdle,
                                                                                 float transitionLength) {
  using Mode = AnimatorCondition::Mode;
  auto c = std::make_shared<RuntimeAnimatorController>();
  std::string toOn = onIdle + "Transition";
  std::string toOff = offIdle + "Transition";
  c->AddParameter(boolParameter, AnimatorControllerParameterType::Bool);
  c->AddState(offIdle, 1.f, true).AddState(toOn, transitionLength).AddState(onIdle, 1.f, true).AddState(toOff, transitionLength);
  c->defaultState = offIdle;
  c->AddTransition(offIdle, toOn, {{Mode::If, boolParameter, 0}});
  // No condition, only the exit time: the idle state follows once the passing clip has run its
  // full length.
  c->AddTransition(toOn, onIdle, {}, true, 1.f);
  // Lets the bool turn back halfway: the opposite passing state then starts from its own time 0,
  // not from a mirrored position. Once the clip has ended, the exit transition above is found
  // first, so the idle state is entered and left again in the next update.
  c->AddTransition(toOn, toOff, {{Mode::IfNot, boolParameter, 0}});
  c->AddTransition(onIdle, toOff, {{Mode::IfNot, boolParameter, 0}});
  c->AddTransition(toOff, offIdle, {}, true, 1.f);
  c->AddTransition(toOff, toOn, {{Mode::If, boolParameter, 0}});
  return c;
}

// The result points into `states`, so adding a state may leave it dangling.
const AnimatorState* RuntimeAnimatorController::FindState(const std::string& stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

float RuntimeAnimatorController::ClipLength(const std::string& clipName) const {
  const AnimationClip* clip = FindClip(clipName);
  // An unknown clip counts as length 0, which Advance treats as finished at once.
  return clip ? clip->length : 0;
}

const AnimationClip* RuntimeAnimatorController::FindClip(const std::string& clipName) const {
  for (const auto& clip : animationClips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

namespace {

// A few items kept on the stack; more than that spill to the heap. Events are few per clip,
// and firing them must not allocate every frame.
template <typename T, std::size_t N>
class FewItems {
 public:
  void push_back(const T& v) {
    if (_size < N) _inline[_size] = v;
    else _more.push_back(v);
    ++_size;
  }
  std::size_t size() const { return _size; }
  // With N = 16, index 15 is the last inline item and index 16 is _more[0].
  T& operator[](std::size_t i) { return i < N ? _inline[i] : _more[i - N]; }

 private:
  std::array<T, N> _inline{};
  std::vector<T> _more;
  std::size_t _size = 0;
};

}  // namespace

void SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
  // The receivers as they are now, held weakly: a handler may add or destroy components.
  FewItems<Ref<Component>, 16> receivers;
  for (const auto& c : target.components())
    if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.push_back(Ref<Component>(c.get()));
  for (std::size_t i = 0; i < receivers.size(); ++i) {
    Component* c = receivers[i].get();
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
    // A null component makes the cast give null, so the receiver must be tested before c is used.
    // This also skips components that an earlier receiver destroyed during this same event.
    if (!receiver || c->IsDestroyed()) continue;
    // The receiver's answer is dropped: one that handles the event does not keep it from the
    // others.
    Engine::InvokeHook(c, event.functionName.c_str(), [receiver, &event] { receiver->OnAnimationEvent(event); });
  }
}

// ---- Animator ----

int Animator::StringToHash(const std::string& name) {
  // FNV-1a: stable across runs and machines.
  std::uint32_t h = 2166136261u;
  // Unsigned, so that bytes above 127 are not sign-extended before the xor; otherwise the hash
  // would depend on the platform's char.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Parameters take the new controller's defaults before its first state is entered, so state
// behaviours told of that entry already see them. On a disabled animator no state is current until
// OnEnable runs.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  _controller = std::move(controller);
  ResetParameters();
  _current = AnimatorStateInfo{};
  if (isActiveAndEnabled()) OnEnable();
}

void Animator::ResetParameters() {
  _params.clear();
  if (!_controller) return;
  // Names with the same hash share one entry, and the last one listed wins.
  for (const auto& p : _controller->parameters) _params[StringToHash(p.name)] = Param{p.name, p.type, p.defaultValue};
}

void Animator::OnEnable() {
  if (!_controller) return;
  std::string first = _controller->defaultState;
  if (first.empty() && !_controller->states.empty()) first = _controller->states.front().name;
  if (!first.empty()) Enter(first, 0);
}

// Makes a state current, whether asked for by OnEnable, Play or a transition. A name without a
// state is taken as a clip name, played at speed 1 without looping.
void Animator::Enter(const std::string& stateName, float normalizedTime) {
  // Assigned in place: the state and clip names reuse the storage of the last ones.
  const std::string* clip = &stateName;
  float speed = 1.f, length = 0.f;
  bool loop = false;
  if (_controller) {
    if (const AnimatorState* s = _controller->FindState(stateName)) {
      clip = s->clip.empty() ? &s->name : &s->clip;
      speed = s->speed;
      loop = s->loop;
    }
    length = _controller->ClipLength(*clip);
  }
  if (clip != &_currentClip) _currentClip.assign(*clip);
  if (&stateName != &_current.name) _current.name.assign(stateName);
  _current.shortNameHash = StringToHash(_current.name);
  _current.length = length;
  _current.speed = speed;
  _current.loop = loop;
  _current.normalizedTime = normalizedTime;
  _currentEnded = false;
  // Counts re-entry of the same state too, which comparing names would miss.
  ++_entries;
  if (_stateBehaviours.empty()) return;
  // A behaviour may add others: the list as it is now.
  auto behaviours = _stateBehaviours;
  // Compares with _current.name because stateName may refer to _pending or to a string inside the
  // controller, and a behaviour can change either through the animator.
  for (const auto& [state, behaviour] : behaviours)
    if (state == _current.name) behaviour->OnStateEnter(*this, _current, 0);
}

void Animator::AddStateBehaviour(const std::string& stateName, std::shared_ptr<AnimatorStateBehaviour> behaviour) {
  if (behaviour) _stateBehaviours.emplace_back(stateName, std::move(behaviour));
}

// Only records the request, so of several calls before the next Advance the last one wins.
void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  _pending = stateName;
  _pendingTime = normalizedTime;
  _hasPending = true;
}

// A hash has to be turned back into a name, states before clips. One that matches neither does
// nothing, whereas an unknown name passed to the other overload still becomes the current state.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  if (!_controller) return;
  for (const auto& s : _controller->states)
    if (StringToHash(s.name) == stateNameHash) return Play(s.name, layer, normalizedTime);
  for (const auto& clip : _controller->animationClips)
    if (StringToHash(clip.name) == stateNameHash) return Play(clip.name, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const { return _current; }

Animator::Param* Animator::FindParam(int id) {
  auto it = _params.find(id);
  return it == _params.end() ? nullptr : &it->second;
}

const Animator::Param* Animator::FindParam(int id) const {
  auto it = _params.find(id);
  return it == _params.end() ? nullptr : &it->second;
}

// Every setter ends here. The type must match exactly: SetBool on a trigger warns and leaves the
// value alone. The label serves the warning only; for calls by id it is the number, as the name is
// not known.
void Animator::SetParam(int id, const std::string& label, AnimatorControllerParameterType type, float value) {
  Param* p = FindParam(id);
  if (!p) {
    Debug::LogWarning("Animator of '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "': parameter '" + label + "' does not exist.");
    return;
  }
  if (p->type != type) {
    Debug::LogWarning("Animator of '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': parameter '" +
                      p->name + "' is not of the type set.");
    return;
  }
  p->value = value;
}

void Animator::SetBool(const std::string& name, bool value) {
  SetParam(StringToHash(name), name, AnimatorControllerParameterType::Bool, value ? 1.f : 0.f);
}
void Animator::SetBool(int id, bool value) {
  SetParam(id, std::to_string(id), AnimatorControllerParameterType::Bool, value ? 1.f : 0.f);
}
bool Animator::GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
  const Param* p = FindParam(id);
  // The getters do not check the type: a float parameter of 0.5 reads as true here, and GetInteger
  // cuts 2.7 down to 2.
  return p && p->value != 0;
}
void Animator::SetTrigger(const std::string& name) {
  SetParam(StringToHash(name), name, AnimatorControllerParameterType::Trigger, 1.f);
}
void Animator::SetTrigger(int id) { SetParam(id, std::to_string(id), AnimatorControllerParameterType::Trigger, 1.f); }
void Animator::ResetTrigger(const std::string& name) {
  SetParam(StringToHash(name), name, AnimatorControllerParameterType::Trigger, 0.f);
}
void Animator::ResetTrigger(int id) { SetParam(id, std::to_string(id), AnimatorControllerParameterType::Trigger, 0.f); }
void Animator::SetFloat(const std::string& name, float value) {
  SetParam(StringToHash(name), name, AnimatorControllerParameterType::Float, value);
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(StringToHash(name));
  return p ? p->value : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  // Stored as a float, so whole numbers are exact only up to 2^24 (16777216).
  SetParam(StringToHash(name), name, AnimatorControllerParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(StringToHash(name));
  return p ? static_cast<int>(p->value) : 0;
}

// All conditions must hold, and an empty list holds, which lets transitions with only an exit time
// pass. A parameter that does not exist fails its condition, even for IfNot.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  using Mode = AnimatorCondition::Mode;
  for (const auto& c : t.conditions) {
    const Param* p = FindParam(StringToHash(c.parameter));
    if (!p) return false;
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = p->value != 0; break;
      case Mode::IfNot: ok = p->value == 0; break;
      case Mode::Greater: ok = p->value > c.threshold; break;
      case Mode::Less: ok = p->value < c.threshold; break;
      case Mode::Equals: ok = p->value == c.threshold; break;
      case Mode::NotEqual: ok = p->value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (_hasPending) {
    // Cleared before Enter, so that a Play called from OnStateEnter stays pending for the next
    // update.
    _hasPending = false;
    Enter(_pending, _pendingTime);
  } else if (!_current.name.empty()) {
    float step = dt * _speed * _current.speed;
    if (const AnimatorState* state = _controller ? _controller->FindState(_current.name) : nullptr;
        state && !state->speedParameter.empty())
      if (const Param* p = FindParam(StringToHash(state->speedParameter));
          p && p->type == AnimatorControllerParameterType::Float)
        step *= p->value;
    float from = _current.normalizedTime;
    // A dt of 0.1 at speed 1 in a clip of length 0.5 adds 0.2. The value is not wrapped for
    // looping states: 2.5 is halfway through the third loop, and an exit time of 1 means after the
    // first loop.
    _current.normalizedTime = _current.length > 0 ? from + step / _current.length : 1.f;
    unsigned entries = _entries;
    FireEvents(from, _current.normalizedTime);
    if (IsDestroyed()) return;
    // If a handler caused a new state to be entered, that state keeps its first update and no
    // transition is tried. A Play from a handler does not count as an entry, so a transition may
    // still fire now and the Play takes over in the next update.
    if (_controller && entries == _entries) {
      for (const auto& t : _controller->transitions) {
        // A transition from any state skips its own target, or it would restart that state at
        // every update while its conditions hold. One that names its source may lead back to it.
        bool fromHere = t.from.empty() ? t.to != _current.name : t.from == _current.name;
        if (!fromHere || !ConditionsHold(t)) continue;
        if (t.hasExitTime && _current.normalizedTime < t.exitTime) continue;
        // Triggers are used up only once the whole transition has passed, so one set early waits
        // for the exit time. This comes before Enter so that a trigger set again in OnStateEnter
        // is not lost.
        for (const auto& c : t.conditions) {
          Param* p = FindParam(StringToHash(c.parameter));
          if (p && p->type == AnimatorControllerParameterType::Trigger) p->value = 0;
        }
        Enter(t.to, 0);
        break;
      }
    }
  }
  if (!gameObject()) return;
  for (auto* b : GetComponents<UIBehaviour>())
    Engine::InvokeHook(b, "OnDidApplyAnimationProperties", [b] { b->OnDidApplyAnimationProperties(); });
}

// Works in two steps: it first collects the events due between the two normalised times, then
// sends them. The handlers therefore run after _currentEnded is set, and an entry they cause can
// reset it without being overwritten.
void Animator::FireEvents(float from, float to) {
  if (!_controller || _currentEnded || !gameObject()) return;
  const AnimationClip* clip = _controller->FindClip(_currentClip);
  if (!clip || clip->events.empty()) return;
  // The events as normalised times, in time order (authoring order among equal times: an
  // insertion sort keeps it).
  struct Timed {
    float at = 0;
    const AnimationEvent* event = nullptr;
  };
  FewItems<Timed, 16> events;
  // An event placed past the clip's end is pulled back to 1, so it fires at the end; in a clip of
  // length 1.2, time 0.3 becomes 0.25.
  for (const auto& e : clip->events)
    events.push_back({clip->length > 0 ? std::clamp(e.time / clip->length, 0.f, 1.f) : 0.f, &e});
  for (std::size_t i = 1; i < events.size(); ++i)
    for (std::size_t j = i; j > 0 && events[j].at < events[j - 1].at; --j) std::swap(events[j], events[j - 1]);

  FewItems<const AnimationEvent*, 32> due;
  // Without a length no stretch of time can be crossed, so everything is due at once and
  // _currentEnded prevents a repeat.
  if (clip->length <= 0) {
    for (std::size_t i = 0; i < events.size(); ++i) due.push_back(events[i].event);
    _currentEnded = true;
  } else if (!_current.loop) {
    if (!(to > from)) return;
    bool ends = to >= 1.f;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const Timed& t = events[i];
      // The start counts and the end does not: an event at 0.5 is skipped by a step from 0.4 to
      // 0.5 and fired by the next one from 0.5 to 0.6. Only the step that reaches 1 includes its
      // end, so going from 0.9 to 1.3 fires an event at 1.
      if (t.at >= from && (t.at < to || (ends && t.at <= 1.f))) due.push_back(t.event);
    }
    _currentEnded = ends;
  } else {
    if (!(to > from)) return;
    // Loop k covers [k, k + 1); an event at the clip's very end is the one of loop k at
    // k + 1, so the loop before `from` may still own one at `from`.
    for (double k = std::max(0.0, std::floor(from) - 1.0); k < to; ++k)
      for (std::size_t i = 0; i < events.size(); ++i) {
        // From 1.9 to 3.2, an event at 0.5 is due once, at 2.5, while one at 1 is due twice, at 2
        // and 3. Going loop by loop keeps the list in the order of time.
        double at = k + events[i].at;
        if (at >= from && at < to) due.push_back(events[i].event);
      }
  }

  // The clip (and so its events) belongs to the controller, which the animator holds.
  auto controller = _controller;
  unsigned entries = _entries;
  for (std::size_t i = 0; i < due.size(); ++i) {
    GameObject* object = gameObject();
    // Checked before each event, because the previous handler may have destroyed the object or
    // changed the state; the events left over are then dropped.
    if (!object || IsDestroyed() || entries != _entries) return;
    SendAnimationEvent(*object, *due[i]);
  }
}

void Animator::Update() {
  Advance(_updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine::ui
