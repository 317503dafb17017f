#pragma once
// The eyelid blink of a model, played on every blend shape of its first skinned mesh.
//
// It alternates between waiting (a random pause drawn from _randomBlinkCooldown) and
// blinking: each blink closes the eyes with a quintic ease-in over half the blink time and
// opens them with a cubic ease-in over the other half. Animation events can hold the eyes
// at another weight (Override) and let them go again (StopOverride); while they are held
// away from their rest weight the automatic blinks wait.
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/renderer.h"
#include "platform/ui/animator.h"

namespace ca::zepho {

class DinosaurAnimatorBlinks : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  void Start() override;
  void Update() override;

  void Blink();
  // One blink whatever the mesh has, lasting `blinkTime` (the component's own time when
  // not positive), without suspending the automatic blinks while it runs.
  void CustomBlink(float blinkTime);
  void Override(float percent);
  void StopOverride() { Override(0.f); }
  void ResetTimer();
  // A clip event naming one of the operations above (CustomBlink and Override take the
  // event's number).
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  float _defaultPercent = 0.f;
  float _blinkTime = 0.35f;
  engine::Vector2 _randomBlinkCooldown{4.f, 6.f};

  engine::Ref<engine::render::SkinnedMeshRenderer> _mesh;
  int _blendShapesCount = 0;
  bool _blinking = false;
  bool _hasBlendShapes = false;
  float _nextBlink = 0.f;
  float _localTimer = 0.f;
  float _halfBlink = 0.175f;

 private:
  engine::Routine BlinkRoutine(float halfBlink);
  engine::Routine OverrideRoutine(float percent);
  void SetWeights(float weight);
  float NextPause() const;
};

}  // namespace ca::zepho
