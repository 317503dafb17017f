#pragma once
// The breakable cage around a legacy cage-line model: each tap off the interface cracks it
// one damage stage further (with a buzz, a hit sound and that hit's effect) and the last
// tap breaks it open (the open action, a rattle, the cage lifts away); a broken cage ignores
// taps until it is asked back. The cage draws through its own overlay camera, first in the
// main camera's stack while the cage exists.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"

namespace ca::zepho {

class CageBreakout : public engine::Behaviour {
 public:
  static inline const std::string CAGE_GOING_DOWN = "CageGoingDown";
  static inline const std::string CAGE_GOING_UP = "CageGoingUp";
  static inline const std::string _cageHit = "CageHit";
  static inline const std::string _cageRattle = "CageRattle";

  void Init(bool isCageBroken, std::function<void()> onCageOpen);
  // The user asks for the cage back.
  void CageSpawn();
  engine::Routine FindCam();
  void Update() override;
  void OnDestroy() override;

  std::function<void()> _onCageOpen;
  // The damage stages, intact first.
  std::vector<engine::Ref<engine::render::MeshRenderer>> _cageState;
  // One effect per hit.
  std::vector<engine::Ref<engine::render::ParticleSystem>> _FX;
  engine::Ref<engine::render::MeshRenderer> _cageRenderer;
  int _clickCounter = 0;
  bool _isCageBroken = false;
  engine::Ref<engine::ui::Animator> _cageAnimator;
  engine::Ref<engine::PipelineCameraData> _cameraData;
  engine::Ref<engine::Camera> _cam;

 private:
  static bool PrimaryPointerPressed();
  static bool PointerOverUI();
  void ShowStage(int index);
  void PlayEffect(int index);
  bool _camInserted = false;
};

// The cage's animation-event sounds, beside the cage's animator.
class CageAudioEvents : public engine::Behaviour, public engine::ui::AnimationEventReceiver {
 public:
  void OnCageDroppedSound();
  void OnCageBreakSound();
  // "OnCageDroppedSound" and "OnCageBreakSound" of the cage's clips.
  bool OnAnimationEvent(const engine::ui::AnimationEvent& event) override;

  std::string _cageDrop;
  std::string _cageBreak;
};

}  // namespace ca::zepho
