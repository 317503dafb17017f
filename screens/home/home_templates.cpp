/*
 * Assembles the home screen's object trees in code: the home window, its two stats popups and the
 * globe. Register ties the window builders to their screen addresses, while BuildGlobe is called
 * directly with the home view as parent. A builder creates objects, adds components and fills
 * their reference fields, and those fields are the wiring that the screens' classes work through.
 * The globe's markers are instead described by a PrefabAsset, whose function builds each copy
 * later. Callbacks that act on a window or component hold it through a Ref and do nothing once it
 * is gone.
 */
#include "screens/home/home_templates.h"
#include "screens/home/whats_new_templates.h"

#include "core/debug/cheat_panels.h"
#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/orvinet_scene_content.h"
#include "platform/engine/resources.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "platform/physics/collider.h"
#include "screens/collection/collection_templates.h"
#include "screens/header/header_templates.h"
#include "screens/home/auto_click_stats_button.h"
#include "screens/home/dotw_icon.h"
#include "screens/home/earth_pos_dotw.h"
#include "screens/home/hide_dotw.h"
#include "screens/home/home_intro.h"
#include "screens/home/hide_orvinet.h"
#include "screens/home/home_window.h"
#include "screens/home/nurturing_acces.h"
#include "screens/home/runner_acces.h"
#include "screens/home/orvinet_manager.h"
#include "screens/home/orvinet_marker.h"
#include "screens/home/orvinet_kind_stats.h"
#include "screens/home/rotate_earth.h"
#include "screens/home/rotate_world_animation.h"
#include "screens/home/runner_icon.h"
#include "screens/home/runner_stats.h"
#include "screens/home/stas_runner_window.h"
#include "screens/home/stats_window.h"
#include "screens/home/unlocked_dino_stats.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"
#include "screens/widgets/snap_scroll_list.h"
#include "screens/windows/instructions.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using templates::AddButton;
using templates::AddImage;
using templates::AddRect;
using templates::AddText;
using templates::Place;

constexpr engine::Vector2 kCardSize{900, 300};
// The dialog the runner's access shows before the game's download, with its play button.
constexpr const char* RUNNER_ACCESS_INSTRUCTIONS = "runner/Instructions_Runner";

// TCard must have a _dinoCaptured field that accepts a text. The "0 / 0" is a placeholder until
// the card writes its own count.
template <typename TCard>
TCard* AddCard(engine::Transform* parent, const std::string& name) {
  GameObject* card = AddRect(*parent->gameObject(), name, Place::Fill());
  auto* stats = card->AddComponent<TCard>();
  stats->_dinoCaptured = AddText(*card, "Count", Place::Band(0.4f, 0.8f), "0 / 0");
  return stats;
}

// A tap on the card opens `window` over the home.
void OpensWindow(StatsBase& card, const ScreenAddress& window) {
  GameObject* o = card.gameObject();
  // The image has alpha 0, so it draws nothing; it gives the button a surface that takes taps over
  // the whole card.
  o->AddComponent<engine::ui::Image>()->SetColor({1, 1, 1, 0});
  // Built here and captured by value, so the callback does not depend on `window`, which is only a
  // reference, outliving this call.
  WindowReference reference(window.guid);
  o->AddComponent<engine::ui::Button>()->onClick().Add([reference] { UI::Open(reference, {}, {}, true, false); });
}

void AddCloseButton(GameObject& root, Window* window) {
  engine::Ref<Window> self(window);
  AddButton(root, "Close", Place::At({0.88f, 0.85f}, {100, 100}), "X")->onClick().Add([self] {
    if (auto* w = self.get()) UI::Close(w);
  });
}

void BuildStatsWindow(GameObject& root) {
  auto* w = templates::MakeWindowRoot<StatsWindow>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  AddImage(root, "Background", Place::At({0.5f, 0.5f}, {900, 1000}));
  // Each pair joins a row's name, which is also its visible title, to the address of the window
  // field that receives its count text. A new row needs a field and a pair here; the loop fills
  // the field.
  const std::pair<const char*, engine::Ref<engine::ui::Text>*> lines[] = {
      {"Wildmere", &w->_wildmere}, {"Vantelo", &w->_vantelo}, {"Orvinet", &w->_orvinet}, {"Emberfall", &w->_emberfall}};
  // Rows step down by 0.12, so the four sit at 0.68, 0.56, 0.44 and 0.32.
  float y = 0.68f;
  for (const auto& [name, text] : lines) {
    GameObject* line = AddRect(root, name, Place::At({0.5f, y}, {800, 120}));
    AddText(*line, "Name", Place::Band(0.5f, 1.f), name);
    *text = AddText(*line, "Count", Place::Band(0.f, 0.5f), "0 / 0");
    y -= 0.12f;
  }
  AddCloseButton(root, w);
}

void BuildRunnerIcon(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({120, 120});
  auto* icon = root.AddComponent<RunnerIcon>();
  icon->_icon = root.AddComponent<engine::ui::Image>();
  icon->_icon->SetSprite("CageLocked");
  // A built icon ends up inactive, so it stays unseen until something switches it on.
  root.SetActive(false);
}

void BuildStatsRunnerWindow(GameObject& root) {
  auto* w = templates::MakeWindowRoot<StasRunnerWindow>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  AddImage(root, "Background", Place::At({0.5f, 0.5f}, {900, 1000}));
  w->_parent = AddRect(root, "Cages", Place::At({0.5f, 0.55f}, {800, 400}))->transform();
  // This is a recipe, a name with a build function, and not an object: no icon exists under
  // "Cages" when this builder returns.
  w->_icon = {"RunnerIcon", BuildRunnerIcon};
  w->_collectedText = AddText(root, "Collected", Place::At({0.5f, 0.32f}, {800, 100}));
  auto* meter = templates::AddLocalizedText(root, "Meter", Place::At({0.5f, 0.75f}, {800, 100}));
  w->_meter = meter->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  AddCloseButton(root, w);
}

// Adds one counter for each of the kinds 1 to 3 and lists it on the card, where
// OrvinetKindStats::Awake finds it and writes its number. `set` stores the kind as a badge or as a
// trophy, which lets one builder serve both cards. It is a plain function pointer, so the lambdas
// passed in must not capture anything.
void AddCounters(OrvinetKindStats& card, void (*set)(DinosCapturedInfo&, int)) {
  for (int kind = 1; kind <= 3; ++kind) {
    // Kinds 1, 2 and 3 land at x = 0.25, 0.5 and 0.75, below the card's main count, whose band
    // starts at 0.4.
    GameObject* o = AddRect(*card.gameObject(), "Kind" + std::to_string(kind),
                            Place::At({0.25f * static_cast<float>(kind), 0.2f}, {120, 60}));
    auto* info = o->AddComponent<DinosCapturedInfo>();
    set(*info, kind);
    info->_text = AddText(*o, "Count", Place::Fill(), "0");
    card._dinosCapturedInfos.emplace_back(info);
  }
}

// A marker's picture, its tap collider and its far-side fader (facing the globe's centre,
// `target`, set when the copy is placed).
HideOrvinet* AddMarkerParts(GameObject& root, std::vector<engine::ui::Image*>& pictures, int count) {
  auto* collider = root.AddComponent<engine::BoxCollider>();
  collider->SetSize({0.6f, 0.6f, 0.1f});
  auto* hide = root.AddComponent<HideOrvinet>();
  hide->_collider = collider;
  for (int i = 0; i < count; ++i) {
    auto* image = GameObject::Create("Sprite" + std::to_string(i), root.transform())->AddComponent<engine::ui::Image>();
    // Pictures take no raycasts, so a tap gets through to the box collider, from which the globe's
    // spin finds the marker.
    image->SetRaycastTarget(false);
    // The same image goes to two owners: the fader's list here, and `pictures`, from which the
    // caller fills the marker's own fields.
    hide->_sprites.emplace_back(image);
    pictures.push_back(image);
  }
  return hide;
}

// The build function runs after this call has returned, so it captures the name, the optional
// wiring and a Ref to the centre by value. The name also selects the class: "RunnerAcces" gives a
// RunnerAcces with a pulse, and another name gives a plain NurturingAcces.
engine::content::PrefabAsset AccessTemplate(const std::string& name, engine::Transform* centre,
                                           std::function<void(Marker&)> wire = {}) {
  engine::Ref<engine::Transform> target(centre);
  return {name, [target, wire, name](GameObject& root) {
            std::vector<engine::ui::Image*> pictures;
            HideOrvinet* hide = AddMarkerParts(root, pictures, 1);
            hide->SetTarget(target.get());
            NurturingAcces* access = nullptr;
            if (name == "RunnerAcces") {
              auto* runner = root.AddComponent<RunnerAcces>();
              runner->_pulse = root.AddComponent<PulseAnimationController>();
              runner->_pulse->_pulse = {"Pulse", [](GameObject& o) { HomeTemplates::BuildPulse(o); }};
              access = runner;
            } else {
              access = root.AddComponent<NurturingAcces>();
            }
            // RunnerAcces is a NurturingAcces too, so the shared fields are set once through the
            // base pointer. NurturingAcces::Show passes the target and the fader to FadeIn and
            // changes the image's alpha.
            access->_image = pictures[0];
            access->_target = target;
            access->_hideTargetBase = hide;
            // Runs last, so the wiring sees a marker whose shared fields are already set. Calling
            // an empty std::function throws, hence the test.
            if (wire) wire(*access);
          }};
}

// The testers' panel: a toggle that shows its buttons, a skip of the globe intro and the
// next dinosaur of the week. It hides itself where cheats are not allowed.
void AddCheatPanel(GameObject& root, HomeWindow* window) {
  GameObject* panel = AddRect(root, "CheatHome", Place::At({0.15f, 0.55f}, {260, 760}));
  auto* cheat = panel->AddComponent<CheatHome>();
  auto* toggle = AddImage(*panel, "Show", Place::At({0.5f, 0.96f}, {200, 60}))->gameObject()->AddComponent<engine::ui::Toggle>();
  // Sets the starting state without raising the change event, so no listener runs while the
  // panel's fields are still empty.
  toggle->SetIsOnWithoutNotify(false);
  engine::ui::Button* skip = AddButton(*panel, "SkipIntro", Place::At({0.5f, 0.88f}, {200, 60}), "Skip intro");
  engine::Ref<HomeWindow> home(window);
  engine::Ref<CheatHome> self(cheat);
  // The two references are checked separately: the intro can still be skipped if the panel is
  // gone, and the panel still gets its call if the window is gone.
  skip->onClick().Add([home, self] {
    if (auto* w = home.get()) w->SkipIntro();
    if (auto* c = self.get()) c->HideSkipOnClick();
  });
  cheat->_skipBtn = skip->gameObject();
  // The top of the panel is kept for the toggle and the skip button. Of its 760 units of height,
  // this area ends at about 638, the skip button spans about 639 to 699 and the toggle about 700
  // to 760. Raising 0.84 would make the buttons overlap the skip.
  GameObject* buttons = AddRect(*panel, "Buttons", Place::Band(0.f, 0.84f));
  cheat->_buttons = buttons;
  cheat->_dOTW = AddText(*buttons, "DOTW", Place::Band(0.92f, 1.f));
  GameObject* column = AddRect(*buttons, "Column", Place::Band(0.f, 0.92f));
  // The template argument names the class whose methods are listed, so the catalogue cheats and
  // the home cheats need separate calls, although one component serves both.
  AddCheatButtons<Cheat>(*AddRect(*column, "Catalogue", Place::Band(0.8f, 1.f)), cheat, {{"UnlockAll", &Cheat::UnlockAll}, {"LockAll", &Cheat::LockAll}});
  AddCheatButtons<CheatHome>(*AddRect(*column, "Home", Place::Band(0.f, 0.8f)), cheat,
                             {{"WhatsNewGame", &CheatHome::WhatsNewGame},
                              {"WhatsNewVideo", &CheatHome::WhatsNewVideo},
                              {"WhatsNewDinos", &CheatHome::WhatsNewDinos},
                              {"WishlistAllDinos", &CheatHome::WishlistAllDinos},
                              {"RemoveAllDinosWishlist", &CheatHome::RemoveAllDinosWishlist},
                              {"ResetDOWTAndMOTW", &CheatHome::ResetDOWTAndMOTW},
                              {"NextDOTW", &CheatHome::NextDOTW}});
}

// Follows the same scheme as AccessTemplate, but with two pictures. They enter _renderers in
// creation order, "Sprite0" then "Sprite1".
engine::content::PrefabAsset OrvinetMarkerTemplate(engine::Transform* centre) {
  engine::Ref<engine::Transform> target(centre);
  return {"OrvinetMarker", [target](GameObject& root) {
            std::vector<engine::ui::Image*> pictures;
            HideOrvinet* hide = AddMarkerParts(root, pictures, 2);
            hide->SetTarget(target.get());
            auto* marker = root.AddComponent<OrvinetMarker>();
            for (auto* p : pictures) marker->_renderers.emplace_back(p);
            marker->_target = target;
            marker->_hideTargetBase = hide;
            // Comes after the pictures, target and fader are set, so the scene's wiring receives a
            // marker that already has them.
            orvinet::OrvinetSceneContent::WireMarker(*marker);
          }};
}

}  // namespace

void HomeTemplates::BuildHomeWindow(GameObject& root) {
  auto* window =
      templates::MakeWindowRoot<HomeWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, true});
  window->_serieImg = AddImage(root, "Logo", Place::At({0.5f, 0.9f}, {600, 200}));
  // The logo is for display only; as a raycast target it would catch touches meant for the globe
  // behind the window.
  window->_serieImg->SetRaycastTarget(false);
  engine::Ref<HomeWindow> self(window);
  AddButton(root, "Skip", Place::At({0.9f, 0.95f}, {160, 90}), "Skip")->onClick().Add([self] {
    if (auto* w = self.get()) w->SkipIntro();
  });

  GameObject* hintRoot = AddRect(root, "ActionRotate", Place::Band(0.45f, 0.55f));
  window->_actionRotate = hintRoot->AddComponent<CallToAction>();
  GameObject* hint = AddRect(*hintRoot, "Hint", Place::Fill());
  // The hint starts transparent, so it is not seen until its group is faded in.
  hint->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  hint->AddComponent<CanvasGroupAnimations>();
  AddImage(*hint, "Image", Place::Fill())->SetRaycastTarget(false);

  GameObject* stats = AddRect(root, "Stats", Place::Band(0.05f, 0.3f));
  // The group sits above both the list and the "Next" button, so HomeWindow can fade the whole
  // section and block its input in one place.
  window->_statsCanvasGroup = stats->AddComponent<engine::ui::CanvasGroup>();
  // HomeStats must be on an ancestor of the cards, because its Awake collects them from its
  // children.
  window->_stats = stats->AddComponent<HomeStats>();
  GameObject* listObject = AddRect(*stats, "List", Place::Fill());
  auto* list = listObject->AddComponent<SnapScrollList>();
  list->SetElementSize(kCardSize);
  // Cards are parented to the viewport, not to the list object, and the loop below reads them back
  // from there.
  engine::Transform* cards = list->viewport();
  OpensWindow(*AddCard<UnlockedDinoStats>(cards, "Wildmere"), screens::STATS_WINDOW);
  // The counter's number is cast straight to the enum, so the values 1 to 3 must stay the three
  // badges. KindShown casts back to an int to choose the count. The trophies below depend on the
  // same numbering.
  AddCounters(*AddCard<NurturingStats>(cards, "Nurturing"),
                              [](DinosCapturedInfo& i, int k) { i._badge = static_cast<UnlockedOrvinetDino::NurturingBadge>(k); });
  AddCounters(*AddCard<OrvinetStats>(cards, "Orvinet"),
                            [](DinosCapturedInfo& i, int k) { i._orvinetTrophy = static_cast<UnlockedOrvinetDino::Trophy>(k); });
  auto* runner = AddCard<RunnerStats>(cards, "Runner");
  runner->_meterParams = runner->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  OpensWindow(*runner, screens::STATS_RUNNER_WINDOW);
  std::vector<GameObject*> elements;
  // Runs once the four cards exist and registers them in the order they were added: Wildmere,
  // Nurturing, Orvinet, Runner. A card added after this loop would be missing from the list's
  // elements.
  for (int i = 0; i < cards->childCount(); ++i) elements.push_back(cards->GetChild(i)->gameObject());
  list->Register(elements);

  engine::ui::Button* next = AddButton(*stats, "Next", Place::At({0.95f, 0.5f}, {90, 90}), "<");
  auto* autoClick = next->gameObject()->AddComponent<AutoClickStatsButton>();
  autoClick->_magneticScrollRect = list;
  engine::Ref<AutoClickStatsButton> clicker(autoClick);
  next->onClick().Add([clicker] {
    if (auto* c = clicker.get()) c->OnClick();
  });
  // The scroll value is not needed: the button is only told that the list is moving. The
  // subscription is scoped to autoClick, the component it serves.
  list->onScrolling().AddScoped(autoClick, [clicker](float) {
    if (auto* c = clicker.get()) c->OnScrolling();
  });

  AddCheatPanel(root, window);
  AddCheatSwitch(root);
}

GameObject* HomeTemplates::BuildGlobe(GameObject& homeView) {
  GameObject* globe = GameObject::Create("Globe", homeView.transform());
  // The globe is switched off while its parts are added and wired, so its components do not wake
  // with empty references. The earlier state is remembered and put back at the end.
  const bool wasActive = globe->activeSelf();
  globe->SetActive(false);

  GameObject* cameraObject = GameObject::Create("GlobeCamera", globe->transform());
  // This tag is what a search for the main camera goes by.
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();
  // With EARTH_SCALE at 10 the camera stands at z = -30. Tying it to the scale keeps the globe's
  // size in view the same if the scale changes.
  cameraObject->transform()->SetPosition({0, 0, -3.f * EARTH_SCALE});

  GameObject* earth = GameObject::Create("Earth", globe->transform());
  earth->SetLayer(EARTH_LAYER);
  earth->transform()->SetLocalScale({EARTH_SCALE, EARTH_SCALE, EARTH_SCALE});
  earth->AddComponent<engine::SphereCollider>()->SetRadius(HomeMarker::HALF);
  auto* rotation = earth->AddComponent<RotateWorldAnimation>();
  // A layer mask has one bit per layer: 1 << 8 is 256, which selects EARTH_LAYER alone. The mask
  // and the layer set on Earth above must agree, or the spin's raycasts would miss the globe.
  earth->AddComponent<RotateEarth>()->_earthMask = 1 << EARTH_LAYER;

  auto* earthPos = globe->AddComponent<EarthPosDOTW>();
  earthPos->SetEarth(earth->transform());
  // Created beside Earth and not under it, so Earth's scale of 10 does not apply to the marker
  // while it is being built.
  GameObject* marker = GameObject::Create("DOTWMarker", globe->transform());
  earthPos->SetMarker(marker->transform());

  auto* icon = marker->AddComponent<DOTWIcon>();
  auto* group = marker->AddComponent<engine::ui::CanvasGroup>();
  // The marker starts unseen. The fader below is given this same group, so both the fade-in and
  // the far-side fade act on one alpha.
  group->SetAlpha(0);
  icon->_cGA = marker->AddComponent<CanvasGroupAnimations>();
  auto* hide = marker->AddComponent<HideDOTW>();
  hide->SetCanvasGroup(group);
  hide->SetTarget(globe->transform());
  icon->_hideTarget = hide;
  auto* pulse = marker->AddComponent<PulseAnimationController>();
  pulse->_pulse = {"Pulse", [](GameObject& o) { HomeTemplates::BuildPulse(o); }};
  icon->_pulse = pulse;
  const DinoIconTemplate iconTemplate = DinoIconUpdatedTemplate();
  // A template without a build function is accepted: the marker then simply has no dinosaur icon.
  if (iconTemplate.build) {
    GameObject* copy = GameObject::Instantiate(iconTemplate.name, iconTemplate.build, marker->transform());
    // A failed copy and a copy without the component both end as null here, which leaves _dinoIcon
    // and _icon unset.
    if (auto* dinoIcon = copy ? copy->GetComponent<DinoIconUpdated>() : nullptr) {
      icon->_dinoIcon = dinoIcon;
      icon->_icon = dinoIcon->button();
    }
  }

  auto* markers = globe->AddComponent<OrvinetManager>();
  markers->SetEarth(earth->transform());
  // The centre handed over is the globe's root, not Earth. Marker::OnVisibleSide compares a
  // marker's direction with this transform's forward axis, and Earth's own axis would turn with
  // each spin.
  markers->_nurturingAcces = AccessTemplate("NurturingAcces", globe->transform(), nurturing::CareSceneContent::WireAccess);
  // Supplies what Marker::OnClick reads for this game: the dialog to show, the label to download
  // and the loading window to open.
  markers->_runnerAcces = AccessTemplate("RunnerAcces", globe->transform(), [](Marker& access) {
    access._instructions = engine::Resources::Load<Instructions>(RUNNER_ACCESS_INSTRUCTIONS);
    access._label = engine::content::AssetLabelReference(RunnerLaunch::LABEL);
    access._loading = WindowReference(screens::BEHIND_HUD_LOADING.guid);
  });
  markers->_orvinet = OrvinetMarkerTemplate(globe->transform());

  globe->AddComponent<HomeIntro>();
  WhatsNewTemplates::AddChain(*globe, rotation);
  // Must stay after the last piece of wiring: if the globe was active when created, its components
  // wake here.
  globe->SetActive(wasActive);
  return globe;
}

PulseAnimation* HomeTemplates::BuildPulse(GameObject& root) {
  auto* pulse = root.AddComponent<PulseAnimation>();
  pulse->_glow = GameObject::Create("Glow", root.transform());
  pulse->_innerRing = GameObject::Create("InnerRing", root.transform());
  return pulse;
}

// Has to run before these windows are opened, since this is where their addresses get their
// builders.
void HomeTemplates::Register() {
  templates::RegisterTemplate(screens::HOME_WINDOW, "HomeWindow", BuildHomeWindow);
  templates::RegisterTemplate(screens::STATS_WINDOW, "StatsWindow", BuildStatsWindow);
  templates::RegisterTemplate(screens::STATS_RUNNER_WINDOW, "StasRunnerWindow", BuildStatsRunnerWindow);
  WhatsNewTemplates::Register();
}

}  // namespace ca::zepho::ui
