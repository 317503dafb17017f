#pragma once
// The night flare, on the flare camera. While the dinosaur is locked, or at night after the
// card's day/night toggle, holding a finger on the screen lights the flare: the model plays
// its flare animation, the light follows the finger and flickers, and sparks follow it on
// the window canvas; releasing the finger puts it out.
//
// States: idle -> ready (the blend time has passed and the light knows its plane) ->
// starting (a press waits for readiness) -> lit ("FlareOpen", light and sparks on) ->
// closed (finger released: "FlareClose", light and sparks off). By day, or for an unlocked
// dinosaur, the finger events stay disabled.
#include <string>
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/touch/gestures.h"
#include "platform/ui/animator.h"
#include "scan/paddock/flare_light.h"
#include "scan/paddock/flare_particles.h"

namespace ca::zepho {

class DinosaurPrefab;

class FlarePrefab : public engine::Behaviour {
 public:
  static inline const std::string FLARE_OPEN = "FlareOpen";
  static inline const std::string FLARE_LOOP = "FlareLoop";
  static inline const std::string FLARE_CLOSE = "FlareClose";

  void Init(DinosaurPrefab* dino);
  void ToggleDayNight(bool day);
  // The finger pressed and released events of the scene's gesture components.
  void ActivateFlare(engine::touch::Finger* finger);
  void CloseFlare(engine::touch::Finger* finger);
  void SetReady(bool isReady) { _addedToStack = isReady; }
  void EnableLean(bool enable);
  void FlareControler(const std::string& audioName, bool toggle);
  engine::Routine WaitForBlend();
  engine::Routine StartFlare();

  bool _isLit() const { return _lit; }

  float _range = 5.f;
  std::string _animationName = "Flare";
  engine::content::PrefabAsset _flareRef;
  engine::Ref<FlareLight> _flareOscillation;
  std::vector<engine::Ref<engine::Behaviour>> _leansBehavior;
  float _defaultBlendTime = 2.f;

  bool _flareReady = false;
  bool _addedToStack = false;
  engine::Ref<engine::ui::Animator> _dinoAnimator;
  engine::Ref<FlareParticles> _emission;
  engine::Coroutine _activateFlare;

 private:
  // A start routine has been stored (it may have finished) and not yet cleared.
  bool _startStored = false;
  bool _lit = false;
};

}  // namespace ca::zepho
