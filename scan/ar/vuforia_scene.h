#pragma once
// The base of the two AR scenes that stand the selected dinosaur on a real floor (the lab
// and the photo mode). It starts the camera with the ground-anchor check, opens the
// scene's window, takes the user's taps on detected planes (keeping the highest plane),
// hands the loaded model to the subclass, and takes the user back to the dinosaur's
// paddock: by the window's navigation button, when the menu shell's settings or wishlist
// page closes over the Collection section, or when the app comes back after the model was
// placed.
//
// Life: starting (downloads, permission, engine) -> setting up (SetupScene, the model)
// -> ready (`_sceneRdy`, waiting for a tap on a plane) -> placed (`_objInit`) -> leaving
// (`_clicked`). The next scene load destroys it.
#include <optional>
#include <string>

#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/ar/anchor_stage.h"
#include "platform/ar/plane_finder.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/renderer.h"
#include "platform/ui/animator.h"
#include "scan/ar/ar_effect.h"
#include "scan/ar/plane_dissolve.h"
#include "scan/ar/vuforia_initializer.h"

namespace ca::zepho {

class DinosaurUpdated;

class VuforiaScene : public engine::Behaviour {
 public:
  static constexpr const char* UNLOCKED = "Unlocked";

  // The scene's window, opened from the template with this scene as its parameter.
  ui::WindowPrefab _window;
  engine::Ref<engine::ar::PlaneFinder> _planeFinder;
  // The anchor under which the model is placed; it carries the tracking handler.
  engine::Ref<engine::GameObject> _groundPlaneStage;
  engine::Ref<PlaneDissolve> _planeDissolver;
  engine::Ref<Disolve> _dissolve;
  engine::Ref<VuforiaInitializer> _vuforiaInitializer;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  // Subclasses run the base first.
  virtual engine::Routine SetupScene();
  // Called by the subclass once the model is instantiated.
  virtual void OnDinoLoaded(engine::GameObject* obj);
  // Instantiates the model of `dino` on the ground-plane stage and hands it to OnDinoLoaded;
  // without a dinosaur or a model it logs (naming `where`) and lets the menu shell go, and
  // _CurrentDinosaur() stays empty.
  engine::Routine LoadDinosaurModel(DinosaurUpdated* dino, std::string where);
  // Places the model on `_highestPlane` and sets `_objInit`.
  virtual void OnGroundFound() = 0;

  void GoBack();
  void OnPermissionGranted();
  engine::Routine OnPermissionGrantedRoutine();
  void OnWindowChange(ui::Window* window);
  engine::Routine ReturnToDinoCard();
  void OnInteractiveHitTest(const engine::ar::HitTestResult* result);

  bool _SceneRdy() const { return _sceneRdy; }
  bool _ObjInit() const { return _objInit; }
  bool _HasFocus() const { return _hasFocus; }
  bool _Clicked() const { return _clicked; }
  const std::optional<engine::ar::HitTestResult>& _HighestPlane() const { return _highestPlane; }
  engine::GameObject* _CurrentDinosaur() const { return _currentDinosaur.get(); }
  engine::render::SkinnedMeshRenderer* _CurrentDinoRenderer() const { return _currentDinoRenderer.get(); }
  engine::ui::Animator* _DinoAnimator() const { return _dinoAnimator.get(); }

 protected:
  engine::Routine StartRoutine();
  // The menu shell's settings or wishlist page.
  static bool IsMenuPage(const ui::Window* window);

  bool _sceneRdy = false;
  std::optional<engine::ar::HitTestResult> _highestPlane;
  engine::Ref<engine::ui::Animator> _dinoAnimator;
  engine::Ref<engine::render::SkinnedMeshRenderer> _currentDinoRenderer;
  engine::Ref<engine::GameObject> _currentDinosaur;
  bool _objInit = false;
  bool _hasFocus = false;
  bool _clicked = false;

 private:
  engine::ListenerId _windowListener = 0;
};

}  // namespace ca::zepho
