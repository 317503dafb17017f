#pragma once
// The AR lab: the selected dinosaur, at its toy's size, standing on the real floor inside a
// small virtual laboratory whose screens show its weight, diet and size, with a vision
// button cycling the model through the normal, thermal and X-ray views.
//
// Life: set-up (model loading; the menu shell stays blocked until it ends) -> ready (the
// tutorial hand and the plane finder) -> placed (the reveal runs) -> reveal done (the
// vision button shows) -> cycling views -> leaving through GoBack.
#include <string>
#include <vector>

#include "core/audio/playlist_helper.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "scan/ar/ar_effect.h"
#include "scan/ar/laboratory.h"
#include "scan/ar/overdraw_manager.h"
#include "scan/ar/vision_effects.h"
#include "scan/ar/vuforia_scene.h"

namespace ca::zepho {

class DinosaurPrefabLab;
class Vision;

class VuforiaLab : public VuforiaScene {
 public:
  static constexpr const char* APPEARS = "Appears";
  // In front of the camera, where the lab cheat puts a dinosaur when no plane was found.
  static inline const engine::Vector3 CHEAT_OFFSET{0.f, -0.08f, 1.f};

  engine::Ref<engine::Transform> _dinoSpawnPointTransform;
  engine::Ref<Vision> _vision;
  engine::Ref<Laboratory> _lab;
  engine::Ref<PlaylistHelper> _playlistHelper;
  bool _underwaterLab = false;
  engine::Ref<engine::render::MeshRenderer> _videoBackgroundRenderer;

  engine::Routine SetupScene() override;
  void OnGroundFound() override;
  void SetEffects();
  // The lab cheat: the model placed at once, on the plane found so far or in front of the
  // camera, the lab set hidden.
  void SpawnLab();
  bool _initialised() const { return _objInit; }
};

class Vision : public engine::Behaviour {
 public:
  using Mode = VisionEffects;
  static constexpr const char* ENTER_THERMO = "EnterThermo";
  static constexpr const char* THERMO_LOOP = "ThermoLoop";
  static constexpr const char* EXIT_THERMO = "ExitThermo";

  engine::Ref<OverdrawManager> _overdrawManager;
  engine::Ref<engine::GameObject> _disclaimerText;

  void Init(engine::render::Renderer* renderer, DinosaurPrefabLab* dinoPrefab);
  // Normal, then thermal, then X-ray, then normal again.
  void VisionChange();
  Mode _mode() const { return _visionEffect; }

 private:
  VisionEffects _visionEffect = VisionEffects::Normal;
  engine::Ref<class ComputerScreen> _screen;
  engine::Ref<Disolve> _dissolve;
  engine::Ref<Thermal> _thermal;
  engine::Ref<XRay> _xRay;
};

// The vision button: hidden until the lab reveal has finished.
class VisionBtn : public engine::Behaviour {
 public:
  void Init(std::function<void()> onClick);
};

// The placement tutorial of the lab window.
class LabTutoAnim : public engine::Behaviour {
 public:
  static constexpr const char* END = "End";
  void OnAnimationDone();
};

// On an organ model: its sound plays while it is shown.
class OrganAudio : public engine::Behaviour {
 public:
  std::string _organAudio = "HeartBeat";
  void OnEnable() override;
  void OnDisable() override;
};

class ComputerScreen : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::Canvas>> _computerCanvases;
  void Active(bool active);
};

}  // namespace ca::zepho
