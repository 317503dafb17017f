#pragma once
// The common part of every care mission: a marker on a vertex of the body, a close-up
// camera, the start sequence (focus the camera, freeze the body when the mission wants it
// still, open the option window), the judging of what the user does on the body with the
// chosen option, the penalty of a wrong option, and the end sequence. Also the marker's
// animation, the animation pauser, and the objects tool missions scatter on the body.
#include <memory>
#include <string>

#include "framework/ui/window_reference.h"
#include "games/nurturing/vertices_selector.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/physics/physics.h"

namespace ca::zepho {
class DinosaurAnimatorBlinks;
}
namespace engine::ui {
class Animator;
}

namespace ca::zepho::nurturing {

class AnimationLerp;
class MissionIndicator;
class MissionsController;
class NurturingGameWindowBase;

class MissionBase : public engine::Behaviour {
 public:
  static inline const std::string WRONG_ANSWER = "WrongAnswer";

  // The vertex the mission stands on, chosen once (none when the body has no place).
  virtual VertexPtr _vertexData() = 0;
  virtual bool _pauseAnimations() const = 0;
  virtual void StartMission();
  virtual void MissionStarted() { _active = true; }
  virtual engine::Routine EndMissionRoutine(bool success);
  virtual void MissionEnded() = 0;
  void Update() override;
  virtual void StopAction() {}
  virtual bool IsOptionCorrect() = 0;
  virtual void OnMissionObjectClicked(const engine::RaycastHit& hit) = 0;

  // Placement on the body; false when the mission has no vertex to stand on.
  bool Init(MissionsController* controller);
  engine::Routine StartMissionRoutine();
  void EndMission(bool success);
  void SetIndicator(bool visible);
  void WrongOption();

  bool _isActive() const { return _active; }
  NurturingGameWindowBase* _window() const;
  MissionsController* _controller() const { return _controllerRef.get(); }

  // Template settings.
  ui::WindowReference _windowRef;
  float _offset = 0.f;
  engine::Ref<engine::cameras::VirtualCamera> _camera;
  int _mask = 1 << VerticesSelector::BODY_LAYER;

 protected:
  // The ray from the main camera through the pointer against `mask`, 100 units long.
  static bool PointerRay(int mask, engine::RaycastHit& hit);

  VertexPtr _selectedVertex;
  bool _vertexChosen = false;
  bool _active = false;
  engine::Ref<MissionsController> _controllerRef;
  engine::Ref<NurturingGameWindowBase> _windowInstanceBase;
  engine::Ref<MissionIndicator> _indicator;
  engine::Ref<AnimationLerp> _lerp;
};

// An object a tool mission scatters on the body.
class MissionObject : public engine::Behaviour {
 public:
  virtual engine::sprites::SpriteRenderer* ActivateCallToActionSprite();
  virtual void ReceiveHitPointPosition(engine::Vector3 hitPointPosition) = 0;
  void Init(engine::Vector3 pos, engine::Transform* cameraTransform);

  engine::Ref<engine::Transform> _cameraTransform;
  engine::Ref<engine::sprites::SpriteRenderer> _callToActionSprite;
};

// The marker of an open mission: five layers that scale and fade in one after another.
class MissionIndicator : public engine::Behaviour {
 public:
  void Awake() override;
  void SetVisible(bool visible);
  void ScaleAndFade(engine::sprites::SpriteRenderer* renderer, bool fadeIn, float duration);
  void Fade(engine::sprites::SpriteRenderer* renderer, bool visible, float animationDuration);

  engine::Ref<engine::sprites::SpriteRenderer> _iconRenderer;
  engine::Ref<engine::sprites::SpriteRenderer> _hatchesRenderer;
  engine::Ref<engine::sprites::SpriteRenderer> _triangleRenderer;
  engine::Ref<engine::sprites::SpriteRenderer> _circleRenderer;
  engine::Ref<engine::sprites::SpriteRenderer> _halfCircleRenderer;
  float _fadeOutScaleMultiplier = 1.75f;
  float _animationDuration = 1.25f;
};

// Slows the model's animation to a stop (or back to speed) over `_duration`.
class AnimationLerp : public engine::Behaviour {
 public:
  void Init();
  engine::Coroutine StartLerp(float end);
  engine::Coroutine Play() { return StartLerp(1); }
  engine::Coroutine Pause() { return StartLerp(0); }
  bool running() const { return _running; }

  float _duration = 0.5f;

 private:
  engine::Routine Lerp(float end);

  engine::Ref<DinosaurAnimatorBlinks> _blink;
  engine::Ref<engine::ui::Animator> _animator;
  engine::Coroutine _routine;
  bool _running = false;
};

}  // namespace ca::zepho::nurturing
