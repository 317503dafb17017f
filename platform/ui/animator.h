#pragma once
// An animation state machine as state: a controller with parameters (bool, trigger, float,
// int), named states that each play a clip of a given length, and transitions between
// them; an animator that runs one controller on its object's first layer.
//
// Each update (the animator's Update, in scaled or unscaled time) does, in this order:
//   1. a state asked for with Play becomes current at the asked normalised time, and
//      nothing else happens in that update (in the frame of the Play call the layer still
//      reports its previous state, as on the engine);
//   2. otherwise the current state's normalised time advances by dt x speed / length (a
//      state without length reaches 1 at once), then the first transition that may leave
//      it fires: its conditions hold and, with an exit time, the normalised time has
//      reached it. Transitions are instant; a trigger that a transition used is consumed.
//      At most one transition fires per update.
// When the animator is enabled its layer starts again in the controller's default state;
// parameters keep their values. A state named in Play that the controller does not define
// plays the clip of that name (or nothing, with length 0).
// The clip's events fire as the playing state's time passes them (see Advance); then the UI
// behaviours on the object hear OnDidApplyAnimationProperties.
// State behaviours attached to a state hear OnStateEnter whenever that state becomes current
// (the default state on enable, a Play, a transition).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace engine::ui {

// A function of the animated object's components that a clip calls at a time of its own,
// with the parameter its author gave it.
struct AnimationEvent {
  std::string functionName;
  float time = 0;  // seconds from the clip's start
  std::string stringParameter = {};
  float floatParameter = 0;
};

// A component whose functions clip events can call by name. The animator offers each event
// to every receiver on its object; a receiver runs the function of that name when it has
// one. An event no receiver answers is ignored.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Runs the function the event names; false when this component has none of that name.
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Offers the event to every receiver on `target` (not its children), in component order.
void SendAnimationEvent(GameObject& target, const AnimationEvent& event);

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, std::vector<AnimationEvent> clipEvents = {})
      : name(std::move(clipName)), length(clipLength), events(std::move(clipEvents)) {}

  std::string name;
  float length = 0;
  std::vector<AnimationEvent> events;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: non-zero is true
};

struct AnimatorCondition {
  enum class Mode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::string clip;  // the clip it plays (its own name when empty)
  float speed = 1.f;
  bool loop = false;
  std::string speedParameter = {};  // a float parameter that multiplies `speed` (none when empty)
};

struct AnimatorTransition {
  std::string from;  // "" for a transition from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.f;
};

class RuntimeAnimatorController {
 public:
  std::string name;
  std::vector<AnimationClip> animationClips;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // the first state when empty

  // Building: a state with a clip of its own name and length (the first one added is
  // the default state unless another is named).
  RuntimeAnimatorController& AddState(const std::string& stateName, float length, bool loop = false);
  RuntimeAnimatorController& AddParameter(const std::string& parameterName, AnimatorControllerParameterType type,
                                          float defaultValue = 0);
  RuntimeAnimatorController& AddTransition(const std::string& fromState, const std::string& toState,
                                           std::vector<AnimatorCondition> conditions, bool hasExitTime = false,
                                           float exitTime = 1.f);

  // A two-position controller driven by one bool: idle in `offIdle` while false, in
  // `onIdle` while true, passing through "<onIdle>Transition" and "<offIdle>Transition"
  // (each `transitionLength` long) when the bool changes. The default state is `offIdle`.
  static std::shared_ptr<RuntimeAnimatorController> MakeToggle(const std::string& boolParameter,
                                                               const std::string& offIdle, const std::string& onIdle,
                                                               float transitionLength);

  const AnimatorState* FindState(const std::string& stateName) const;
  float ClipLength(const std::string& clipName) const;
  const AnimationClip* FindClip(const std::string& clipName) const;
};

struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  float length = 0;
  float normalizedTime = 0;
  float speed = 1.f;
  bool loop = false;
  bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
};

class Animator;

// Logic attached to one state of an animator: told each time the animator enters that state
// (after the state has become current).
class AnimatorStateBehaviour {
 public:
  virtual ~AnimatorStateBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal = 0, UnscaledTime = 2 };

  // A stable id for a parameter or state name.
  static int StringToHash(const std::string& name);

  RuntimeAnimatorController* runtimeAnimatorController() const { return _controller.get(); }
  void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
  UpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(UpdateMode m) { _updateMode = m; }
  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = s; }

  // Layer -1 means the first layer; only the first layer is modelled.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Parameters, by name or by hash. Unknown parameters are ignored with a warning.
  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(const std::string& name) const;
  bool GetBool(int id) const;
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  // Attaches a state behaviour to the named state of this animator.
  void AddStateBehaviour(const std::string& stateName, std::shared_ptr<AnimatorStateBehaviour> behaviour);
  // The first attached state behaviour of type T (none when there is none).
  template <typename T>
  T* GetBehaviour() const {
    for (const auto& [state, b] : _stateBehaviours)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // Runs one update by hand (tests); the engine runs it every frame.
  // The events of the current state's clip fire, in time order, for the stretch of clip its
  // time crossed in this update: from the time it had (included) to the time it reaches
  // (excluded), wrapping round for a looping state, so that every event fires once per
  // loop however long the frame; a clip that does not loop ends at its end, which is
  // included. An event at the time a state starts at fires in the first update that moves
  // it on (never when time stands still, at speed 0, nor when it runs backwards, at a
  // negative speed). A clip of length 0 fires its events
  // once, when it is first updated. The events of a state fire before the transition that
  // leaves it; a state left by Play skips what it did not reach.
  void Advance(float dt);

  void OnEnable() override;
  void Update() override;

 private:
  struct Param {
    std::string name;
    AnimatorControllerParameterType type;
    float value;
  };
  Param* FindParam(int id);
  const Param* FindParam(int id) const;
  void SetParam(int id, const std::string& label, AnimatorControllerParameterType type, float value);
  void Enter(const std::string& stateName, float normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ResetParameters();
  void FireEvents(float from, float to);

  std::shared_ptr<RuntimeAnimatorController> _controller;
  std::vector<std::pair<std::string, std::shared_ptr<AnimatorStateBehaviour>>> _stateBehaviours;
  std::map<int, Param> _params;
  AnimatorStateInfo _current;
  std::string _currentClip;
  bool _currentEnded = false;  // a clip that does not loop has fired up to its end
  unsigned _entries = 0;       // counts state entries, so that firing stops when one happens
  std::string _pending;
  float _pendingTime = 0;
  bool _hasPending = false;
  UpdateMode _updateMode = UpdateMode::Normal;
  float _speed = 1.f;
};

}  // namespace engine::ui
