/*
 * Assembles the scan screens' object trees in code: the home scan view, the scan windows and the
 * two success animations. A shared helper puts the camera, start-up, marker observer and
 * controller on a view, and a found marker travels from the observer to the controller's
 * `OnTargetFound`. An animation builder then adds the subtree whose component the controller keeps
 * in `_scanAnimation`. Views and animations are put together while switched off, so their
 * references are in place before they can be enabled.
 */
#include "scan/scan_views.h"

#include <memory>

#include "core/startup/main.h"
#include "framework/ui/ui.h"
#include "platform/ar/marker_observer.h"
#include "platform/content/addressables.h"
#include "platform/render/lighting.h"
#include "platform/render/particle_force_field.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/volume.h"
#include "platform/ui/animator.h"
#include "platform/ui/camera.h"
#include "scan/ar/vuforia_initializer.h"
#include "scan/scan_animation_emberfall.h"
#include "scan/scan_animation_orvinet.h"
#include "scan/scan_animation_orvinet_particles.h"
#include "scan/scan_game.h"
#include "scan/scan_home.h"
#include "scan/scan_window.h"
#include "scan/scan_window_game.h"
#include "scan/video_background_color_changer.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho {

using engine::GameObject;

namespace {

// The tint and glow the animation's authored materials give it.
constexpr engine::Color kPictureTint{0.45f, 0.8f, 1.f, 1.f};
constexpr engine::Color kDnaFresnel{0.25f, 0.75f, 1.f, 1.f};

// "Unlock" names the timed state, the trigger and the transition's condition, and
// `BuildEmberfallAnimation` hands the same word to the animation as `_animation`. Rename them
// together, or the trigger no longer reaches the state.
std::shared_ptr<engine::ui::RuntimeAnimatorController> DnaAnimation() {
  using engine::ui::AnimatorCondition;
  auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
  c->name = "DNA";
  c->AddState("Idle", 0).AddState("Unlock", 2.f);
  c->AddParameter("Unlock", engine::ui::AnimatorControllerParameterType::Trigger);
  c->AddTransition("", "Unlock", {{AnimatorCondition::Mode::If, "Unlock", 0}});
  return c;
}

// Each call allocates a new material, so two scan views never share one, and a change made to one
// view's material leaves the other's alone.
std::shared_ptr<engine::render::Material> NamedMaterial(const char* name, const char* shader) {
  auto m = std::make_shared<engine::render::Material>(shader);
  m->name = name;
  return m;
}

void AddTarget(GameObject& root, ScanWindow& window) {
  using namespace ui::templates;
  engine::ui::Image* target = AddImage(root, ScanViews::TARGET_NAME, Place::At({0.5f, 0.55f}, {640, 640}));
  target->SetSprite("ScanTarget");
  // The frame lies over the camera picture; it must not catch taps.
  target->SetRaycastTarget(false);
  // `DisableVumarkTargetImage` works through this reference and returns at once while it is unset.
  window._vumMarkTargetImage = target;
}

// Builds only the window and its target frame. Unlike a game's scan window it gets no scan view,
// because the home view is built separately by `BuildHomeScanView`.
void BuildScanWindow(GameObject& root) {
  using namespace ui::templates;
  auto* window =
      MakeWindowRoot<ScanWindow>(root, {ui::WindowLayers::Loading, ui::Window::BackBehaviour::Ignore, false, true});
  AddTarget(root, *window);
}

// The AR camera, the start-up and the marker observer of a scan view on `root`, with its
// controller.
template <typename TScan>
TScan* AddScanController(GameObject& root) {
  // `root` must be inactive when this runs, as it is in both callers: the components are added
  // first and `_vuforiaInitializer` is set only afterwards, so an active root could enable the
  // controller without its start-up.
  auto* cameraObject = GameObject::Create(ScanViews::AR_CAMERA_NAME, root.transform());
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  // The start-up first: the controller starts it when the view is enabled.
  auto* initializer = root.AddComponent<VuforiaInitializer>();
  auto* observer = root.AddComponent<engine::ar::MarkerObserver>();
  auto* scan = root.AddComponent<TScan>();
  scan->_vuforiaInitializer = initializer;
  // The lambda holds `scan` as a raw pointer, so the subscription is scoped to `scan` itself and
  // must not outlive it.
  observer->onMarkerFound().AddScoped(scan, [scan](const engine::ar::MarkerInstance& m) { scan->OnTargetFound(m); });
  return scan;
}

}  // namespace

ScanAnimationEmberfall* ScanViews::BuildEmberfallAnimation(GameObject& parent) {
  auto* root = GameObject::Create(ANIMATION_NAME, parent.transform());
  // The object's own active flag is remembered, cleared during assembly and put back at the end,
  // so the animation component is not enabled before the fields below are filled.
  bool wasActive = root->activeSelf();
  root->SetActive(false);
  // The offset is local to `parent`, where the AR camera is a sibling. The animation therefore
  // does not follow the camera through the hierarchy.
  root->transform()->SetLocalPosition({0, 0, 0.6f});
  auto* pivot = GameObject::Create("Pivot", root->transform());
  auto* dna = GameObject::Create("DNA", pivot->transform());
  auto* animator = dna->AddComponent<engine::ui::Animator>();
  animator->SetRuntimeAnimatorController(DnaAnimation());
  auto* dnaRenderer = dna->AddComponent<engine::render::MeshRenderer>();
  // One material object goes to both the renderer and the animation's `_dnaMaterial`. Giving the
  // animation a separate one would cut it off from the material the mesh was given.
  auto dnaMaterial = NamedMaterial("DNA", "Kuvo/Fresnel");
  dnaRenderer->SetSharedMaterial(dnaMaterial);

  auto* anim = root->AddComponent<ScanAnimationEmberfall>();
  anim->_pivotTransform = pivot->transform();
  anim->_dnaTransform = dna->transform();
  anim->_animator = animator;
  anim->_animation = "Unlock";
  anim->_dnaMaterial = dnaMaterial;
  anim->_particleMaterial = NamedMaterial("ScanParticles", "Kuvo/Particles");
  anim->_fresnelColor = kDnaFresnel;
  anim->_videoBackgroundTargetColor = kPictureTint;
  // The particle objects hang under the animation root beside "Pivot", so moving or turning the
  // pivot carries the DNA along but not them.
  for (const char* name : {"Sparks", "Strands"}) {
    auto* p = GameObject::Create(name, root->transform());
    p->AddComponent<engine::render::ParticleSystem>();
    anim->_particleSystems.emplace_back(p);
  }
  anim->_forceField =
      GameObject::Create("ForceField", root->transform())->AddComponent<engine::render::ParticleForceField>();
  anim->_volume = GameObject::Create("Volume", root->transform())->AddComponent<engine::render::Volume>();
  anim->_light = GameObject::Create("Light", root->transform())->AddComponent<engine::render::Light>();
  root->SetActive(wasActive);
  return anim;
}

// The signal times are fractions of `seconds`. With the default 2.5 the particles are activated at
// 0, collide at 0.75, explode at 1.75, and the background flash comes at 2.5, exactly the
// timeline's duration. Changing `seconds` stretches the whole sequence in proportion, but not the
// flash's own 0.2 duration.
ScanAnimationOrvinet* ScanViews::BuildOrvinetAnimation(GameObject& parent, double seconds) {
  auto* root = GameObject::Create(ANIMATION_NAME, parent.transform());
  bool wasActive = root->activeSelf();
  root->SetActive(false);
  auto* holder = GameObject::Create("Holder", root->transform());
  auto* director = root->AddComponent<engine::render::TimelineDirector>();
  director->SetDuration(seconds);
  auto* particles = GameObject::Create("Particles", holder->transform());
  particles->AddComponent<engine::render::ParticleSystem>();
  // The relay sits on the very object the first three signals are addressed to, and passes them on
  // to the systems in its `_particleSystems`. The signal names are plain strings, so renaming a
  // receiver's method means changing them here too.
  auto* relay = particles->AddComponent<ScanAnimationOrvinetParticles>();
  for (const char* name : {"Bolts", "Sparks"})
    relay->_particleSystems.emplace_back(
        GameObject::Create(name, particles->transform())->AddComponent<engine::render::ParticleSystem>());
  auto* flash = GameObject::Create("Flash", holder->transform())->AddComponent<VideoBackgroundColorChanger>();
  flash->_backgroundFlashDuration = 0.2f;
  director->AddSignal(0.0, particles, {"ActivateParticles"});
  director->AddSignal(seconds * 0.3, particles, {"ActivateParticlesCollision"});
  director->AddSignal(seconds * 0.7, particles, {"Explosion"});
  director->AddSignal(seconds, flash->gameObject(), {"BackgroundFlash"});
  auto* anim = root->AddComponent<ScanAnimationOrvinet>();
  anim->_playableDirector = director;
  anim->_animationHolder = holder;
  root->SetActive(wasActive);
  return anim;
}

// The view ends up active only if `scanRoot` was active on entry. A caller that passes an inactive
// root has to switch it on itself.
ScanHome* ScanViews::BuildHomeScanView(GameObject& scanRoot, Main* main) {
  bool wasActive = scanRoot.activeSelf();
  scanRoot.SetActive(false);

  auto* home = AddScanController<ScanHome>(scanRoot);
  // Beside the camera, not under it: the camera's first mesh is its picture.
  ScanAnimationEmberfall* animation = BuildEmberfallAnimation(scanRoot);
  home->_scanAnimation = animation;
  home->_main = main;

  if (main) {
    // `main` can outlive the scan view, so the hook holds a `Ref` and does nothing once the
    // animation is gone. Assigning the hook replaces any earlier one, so a second view built for
    // the same `main` takes over the reset.
    engine::Ref<ScanAnimationEmberfall> ref(animation);
    main->_scanAnimation = [ref] {
      if (auto* a = ref.get()) a->Setup();
    };
  }
  scanRoot.SetActive(wasActive);
  return home;
}

void ScanViews::RegisterScanTemplates() {
  const auto& address = ui::screens::SCAN_WINDOW;
  // Registered under both the guid and the address, so the window can be found by either key.
  engine::content::Addressables::RegisterTemplate(address.guid, "ScanWindow", BuildScanWindow);
  engine::content::Addressables::RegisterTemplate(address.address, "ScanWindow", BuildScanWindow);
}

ScanGame* ScanViews::FillGameScanWindow(GameObject& root, ScanWindowGame& window, const GameScan& game) {
  using namespace ui::templates;
  AddTarget(root, window);
  engine::Ref<ScanWindowGame> self(&window);
  engine::ui::Button* back = AddButton(root, "Back", Place::At({0.06f, 0.9f}, {120, 120}), "<");
  // The handler goes through a `Ref` as well as being scoped to the window, so a click that finds
  // the window gone is ignored.
  back->onClick().AddScoped(&window, [self] {
    if (auto* w = self.get()) w->BackButton();
  });
  // `HideButton` switches off only what is listed here. A further button that should vanish with
  // "Back" has to be added to the list too.
  window._buttons.emplace_back(back->gameObject());
  // The window and the controller each keep their own copy of the two targets: the window for its
  // back action, the controller in `_loading` and `_setup` below. Change both together.
  window._loading = ui::WindowReference(game.loading.guid);
  window._gameWindow = ui::WindowReference(game.setup.guid);

  // Built switched off: the controller starts the camera once its references are set.
  auto* view = GameObject::Create(GAME_SCAN_NAME, root.transform());
  view->SetActive(false);
  auto* scan = AddScanController<ScanGame>(*view);
  // Vehicle games get the timeline animation at its default length; any other line gets the DNA
  // animation.
  if (game.animation == ScanLine::Vehicle)
    scan->_scanAnimation = BuildOrvinetAnimation(*view);
  else
    scan->_scanAnimation = BuildEmberfallAnimation(*view);
  scan->_loading = ui::WindowReference(game.loading.guid);
  scan->_setup = ui::WindowReference(game.setup.guid);
  scan->_scan = view;
  scan->_isSoundScapeGame = game.soundscape;
  scan->_mainHUD = ui::WindowReference(ui::screens::MENU_HUD.guid);
  // This has to stay last, after every field of the controller is set. Unlike the home view, which
  // returns to its earlier state, a game's view is always switched on here.
  view->SetActive(true);
  return scan;
}

engine::ui::Button* ScanViews::AddGameScanButton(GameObject& parent, const ui::ScreenAddress& scanWindow,
                                                 const ui::templates::Place& place) {
  engine::ui::Button* button = ui::templates::AddButton(parent, SCAN_BUTTON_NAME, place, "Scan");
  // The reference is built now and captured by value, so `scanWindow` need not outlive this call.
  ui::WindowReference window(scanWindow.guid);
  button->onClick().AddScoped(button, [window] { ui::UI::Open(window); });
  return button;
}

}  // namespace ca::zepho
