/*
 * Builds in code the object trees of the legacy screens: the collection, the two cards, their
 * pages, the observation window and the breakable cage. Register ties window references to builder
 * functions, while smaller pieces such as sections, icons, the observation overlay and the cage
 * are handed over as name and builder pairs for their owners to use. Each builder adds the
 * components, wires the buttons to their methods and fills the public fields the screen classes
 * read. Several classes look up parts by component type or pair lists by index, so the objects
 * parts hang on and the order they are added in matter.
 */
#include "screens/legacy/legacy_templates.h"

#include <set>

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"
#include "framework/ui/ui.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/slider.h"
#include "scan/paddock/cage_breakout.h"
#include "scan/paddock/stats_zandrel.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_serie_icon_legacy.h"
#include "screens/legacy/collection_legacy.h"
#include "screens/legacy/dino_window_legacy.h"
#include "screens/legacy/fun_facts_legacy.h"
#include "screens/legacy/observation.h"
#include "screens/templates/template_kit.h"
#include "video/video_dinosaur.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using templates::AddButton;
using templates::AddImage;
using templates::AddLocalizedText;
using templates::AddRect;
using templates::Bind;
using templates::Place;


// ---- the collection ----

void BuildLegacyIcon(GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({200, 170});
  auto* image = root.AddComponent<engine::ui::Image>();
  auto* button = root.AddComponent<engine::ui::Button>();
  auto* icon = root.AddComponent<DinoIconBase>();
  // One image on the root is both the picture of the dinosaur and the graphic under the button, so
  // the icon needs no child objects.
  icon->SetIcon(image);
  icon->SetButton(button);
}

void BuildSection(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({1000, 600});
  auto* section = root.AddComponent<CollectionSerieIconLegacy>();
  engine::ui::Image* picture = AddImage(root, "SerieIcon", Place::Band(0.8f, 1.f));
  // The layout element goes on the picture's own object, so the section gets both the image and
  // the handle on its layout. The picture takes the top fifth and the grid the rest: 120 and 480
  // units of the 600 set above.
  section->SetSerieIcon(picture->gameObject()->AddComponent<engine::ui::LayoutElement>(), picture);
  GameObject* grid = AddRect(root, "Grid", Place::Band(0.f, 0.8f));
  section->SetGrid(grid->AddComponent<engine::ui::GridLayoutGroup>());
  section->SetParent(grid->GetComponent<engine::ui::RectTransform>());
}

void BuildCollectionLegacy(GameObject& root) {
  auto* collection = templates::MakeWindowRoot<CollectionLegacy>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::OpenDONOTUSE, false, true});
  collection->SetBackWindowRef(WindowReference(screens::COLLECTION.guid));
  // The click handler holds a Ref and checks it on each click, so it does nothing once the window
  // can no longer be reached. The other back buttons in these builders follow the same pattern.
  engine::Ref<CollectionLegacy> self(collection);
  AddButton(root, "Back", Place::At({0.08f, 0.93f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* c = self.get()) c->BackButton();
  });
  AddLocalizedText(root, "Title", Place::Band(0.9f, 0.96f), LegacyTerms::TITLE);

  engine::ui::Button* filterButton = AddButton(root, "Filter", Place::At({0.85f, 0.85f}, {200, 120}));
  // The button's own label is its "All" text.
  if (auto* label = filterButton->transform()->Find("Label")) label->gameObject()->SetName("All");
  templates::LocalizeLabel(filterButton, LegacyTerms::ALL);
  auto* filter = filterButton->gameObject()->AddComponent<legacy::LegacyDinoFilterButton>();
  engine::ui::Image* serieIcon = AddImage(*filterButton->gameObject(), "SerieIcon", Place::Fill());
  // The series icon covers the whole filter button; if it took touches, it would lie between the
  // finger and the button.
  serieIcon->SetRaycastTarget(false);
  filter->_serieIcon = serieIcon;
  // The filters: every paddock the legacy dinosaurs live in, then every legacy series.
  std::set<const legacy::PaddockLegacy*> seen;
  // A paddock shared by several dinosaurs is listed once, because the set refuses the second
  // insert; the vector keeps the order in which they were first met. A series that is not a
  // SerieLegacy gets no entry of its own, yet the paddocks of its dinosaurs still count. Null
  // series, dinosaurs and paddocks are passed over.
  for (Serie* serie : DinosaurDatabase::_legacySeries) {
    if (auto* s = dynamic_cast<legacy::SerieLegacy*>(serie)) filter->_series.emplace_back(s);
    for (DinosaurBase* dino : serie ? serie->_dinosaurs2() : std::vector<DinosaurBase*>{})
      if (auto* p = dynamic_cast<legacy::PaddockLegacy*>(dino ? dino->_paddock() : nullptr); p && seen.insert(p).second)
        filter->_paddocks.emplace_back(p);
    // Paddocks are only appended, so the front one stays the same once found and later passes
    // assign the same background again. With no legacy paddock at all, the filter keeps its
    // default.
    if (auto* first = filter->_paddocks.empty() ? nullptr : filter->_paddocks.front().get())
      filter->_normalBackground = SpriteLoader::AsAtlased(first->_backgroundIcon);
  }

  GameObject* content = AddRect(root, "Content", Place::Band(0.1f, 0.8f));
  content->AddComponent<engine::ui::VerticalLayoutGroup>();
  collection->_parent = content->transform();
  // These are recipes, not objects: nothing is built here. The collection holds the name and
  // builder of a section and of a dinosaur icon, and Content is the parent given to it for them.
  collection->_seriePrefab = {"Section", BuildSection};
  collection->_dinoIcon = {"LegacyIcon", BuildLegacyIcon};
}

// ---- the cards ----

engine::ui::Button* AddCardButton(legacy::DinoWindowLegacy& card, GameObject& row, const std::string& name, float x) {
  // Background and icon start fully transparent (alpha 0) and the button itself starts inactive,
  // so nothing of it shows until the card switches it on. The caller decides, through the card's
  // fields, which rule governs that: always active, video or cage.
  engine::ui::Button* button = AddButton(row, name, Place::At({x, 0.5f}, {160, 160}));
  engine::ui::Image* background = AddImage(*button->gameObject(), "Background", Place::Fill(), engine::Color{1, 1, 1, 0});
  background->SetRaycastTarget(name != "Roar");
  engine::ui::Image* icon = AddImage(*button->gameObject(), "Icon", Place::Fill(), engine::Color{1, 1, 1, 0});
  icon->SetRaycastTarget(false);
  // Both lists grow together, so the same index means the same button in each. The order of the
  // calls sets it: fun facts 0, observation 1, video 2, then statistics or cage at 3.
  card._iconsBackGround.emplace_back(background);
  card._icons.emplace_back(icon);
  button->gameObject()->SetActive(false);
  return button;
}

void BuildObservationOverlay(GameObject& root) {
  root.AddComponent<engine::Camera>();
  auto* overlay = root.AddComponent<ObservationBehaviour>();
  auto* canvas = GameObject::Create("Canvas", root.transform());
  canvas->AddComponent<engine::ui::RectTransform>();
  overlay->_group = canvas->AddComponent<engine::ui::CanvasGroup>();
  overlay->_background = AddImage(*canvas, "Background", Place::Fill());
  // Each overlay makes its own material object, so the brightness and shine set on it belong to
  // this overlay alone.
  auto material = std::make_shared<engine::render::Material>(LegacyTemplates::OBSERVATION_MATERIAL);
  material->SetFloat("_HsvBright", 1.f);
  material->SetFloat("_ShineLocation", 0.f);
  overlay->_backgroundMat = material;
  // Awake ran before the canvas was there.
  overlay->ResetCanvasGroup();
}

// Builds either card. The type and the flag must agree: the flag chooses the statistics button at
// run time, the type chooses the cage button at compile time, and both sit at x 0.85.
// LegacyQuarnetWindow with false would stack the two, and the plain card with true would have
// neither.
template <typename TCard>
TCard* BuildLegacyCard(GameObject& root, bool cageLine) {
  auto* card = templates::MakeWindowRoot<TCard>(
      root, {WindowLayers::Middleground, Window::BackBehaviour::Custom, false, true});
  card->_mainScene = engine::content::AssetReference(screens::MAIN_SCENE.guid);
  card->_collection = WindowReference(Collection::LEGACY_COLLECTION.guid);
  card->_legacyObservation = WindowReference(screens::LEGACY_OBSERVATION.guid);
  card->_observationPrefab = {"Observation", BuildObservationOverlay};
  AddLocalizedText(root, "Name", Place::Band(0.88f, 0.95f), "Card/Title");
  engine::Ref<DinoWindowBase> self(card);
  AddButton(root, "Back", Place::At({0.08f, 0.92f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  Bind<DinoWindowBase>(AddButton(root, "Previous", Place::At({0.06f, 0.5f}, {100, 160}), "<"), card,
                       &DinoWindowBase::Previous);
  Bind<DinoWindowBase>(AddButton(root, "Next", Place::At({0.94f, 0.5f}, {100, 160}), ">"), card,
                       &DinoWindowBase::Next);
  engine::ui::Image* serie = AddImage(root, "SerieImage", Place::At({0.5f, 0.8f}, {500, 150}));
  serie->gameObject()->SetActive(false);
  card->_serieImage = serie;

  GameObject* row = AddRect(root, "Buttons", Place::Band(0.05f, 0.2f));
  engine::ui::Button* funFacts = AddCardButton(*card, *row, "FunFacts", 0.15f);
  // OpenFunFacts looks for the button on its own object in Start, so it has to be added to the
  // button's object and not to the row. The statistics opener below depends on the same placement.
  funFacts->gameObject()->AddComponent<legacy::OpenFunFacts>()->_funFactForeground =
      WindowReference(screens::FUN_FACTS_LEGACY.guid);
  card->_alwaysActiveButtons.emplace_back(funFacts->gameObject());
  engine::ui::Button* observation = AddCardButton(*card, *row, "Observation", 0.38f);
  Bind<legacy::DinoWindowLegacy>(observation, card, &legacy::DinoWindowLegacy::ToggleObservationMode);
  engine::ui::Button* video = AddCardButton(*card, *row, "Video", 0.62f);
  card->_videoButton = video->gameObject();
  root.AddComponent<VideoDinosaur>()->_videoPlayerPanel = WindowReference(screens::VIDEO_PLAYER_PANEL.guid);
  if (!cageLine) {
    // Only the plain card keeps observation always active. On the cage line the button goes into
    // _observationButton instead, because there it shows only while the cage is broken; listing it
    // here would go against that.
    card->_alwaysActiveButtons.emplace_back(observation->gameObject());
    engine::ui::Button* stats = AddCardButton(*card, *row, "Stats", 0.85f);
    stats->gameObject()->AddComponent<legacy::StatsZandrelOpenPanel>()->_statsZandrel =
        WindowReference(screens::STATS_ZANDREL.guid);
    card->_alwaysActiveButtons.emplace_back(stats->gameObject());
  }
  if constexpr (std::is_same_v<TCard, LegacyQuarnetWindow>) {
    card->_observationButton = observation->gameObject();
    engine::ui::Button* cage = AddCardButton(*card, *row, "Cage", 0.85f);
    card->_cageButton = cage->gameObject();
    Bind<LegacyQuarnetWindow>(cage, card, &LegacyQuarnetWindow::SpawnCage);
  }
  return card;
}

// ---- the card's pages ----

void BuildFunFactsLegacy(GameObject& root) {
  auto* page = templates::MakeWindowRoot<legacy::FunFactsLegacyWindow>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.9f, 0.96f), LegacyTerms::FUN_FACTS_TITLE);
  engine::Ref<legacy::FunFactsLegacyWindow> self(page);
  AddButton(root, "Back", Place::At({0.08f, 0.93f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  GameObject* facts = AddRect(root, "Facts", Place::Band(0.1f, 0.85f));
  // Five buttons run down the page at heights 1 - 0.18 * i: 0.82 for the first and 0.10 for the
  // fifth. Their order in _funFacts is the order in which the page deals out the dinosaur's facts.
  for (int i = 1; i <= 5; ++i) {
    GameObject* o = AddRect(*facts, "Fact" + std::to_string(i), Place::At({0.5f, 1.f - 0.18f * i}, {800, 150}));
    // This image must be on the fact's own object: FunFactsLegacy fetches it with GetComponent,
    // turns it off in Init and on again only while the fact is open. The icon is a child, so that
    // lookup does not pick it.
    o->AddComponent<engine::ui::Image>();
    auto* button = o->AddComponent<engine::ui::Button>();
    auto* fact = o->AddComponent<legacy::FunFactsLegacy>();
    // The only text under the fact, found by FunFactsLegacy::Init through a search of the
    // children. A second text added here could be picked up in its place.
    templates::AddText(*o, "Text", Place::Fill());
    engine::ui::Image* icon = AddImage(*o, "Icon", Place::At({0.1f, 0.5f}, {100, 100}));
    icon->SetRaycastTarget(false);
    fact->_icon = icon;
    fact->_unlockIcon = "FunFactUnlocked";
    GameObject* glow = AddRect(*o, "Glow", Place::Fill());
    glow->SetActive(false);
    fact->_glow = glow;
    GameObject* rig = AddRect(*o, "Rig", Place::Fill());
    auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
    controller->AddState("Idle", 1.f, true);
    // FunFactsLegacy::Start finds this animator by searching the children, so the rig has to hang
    // below the fact. An open fact sets its speed to 0, which holds the idle loop, and closing
    // sets it back to 1.
    rig->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
    Bind<legacy::FunFactsLegacy>(button, fact, &legacy::FunFactsLegacy::OnButtonClick);
    page->_funFacts.emplace_back(fact);
  }
}

void BuildStatsZandrel(GameObject& root) {
  auto* page = templates::MakeWindowRoot<legacy::StasZandrelPanel>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Close, false, true});
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.9f, 0.96f), LegacyTerms::STATS_TITLE);
  engine::Ref<legacy::StasZandrelPanel> self(page);
  AddButton(root, "Back", Place::At({0.08f, 0.93f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  GameObject* bars = AddRect(root, "Bars", Place::Band(0.2f, 0.8f));
  // Four bars, one for each value StasZandrelPanel lists, at heights 0.85, 0.63, 0.41 and 0.19.
  // They are matched by index, so a bar moved in this order would show another value.
  for (int i = 0; i < 4; ++i) {
    GameObject* o = AddRect(*bars, "Bar" + std::to_string(i), Place::At({0.5f, 0.85f - 0.22f * i}, {800, 100}));
    auto* bar = o->AddComponent<StatsZandrel>();
    auto* slider = o->AddComponent<engine::ui::Slider>();
    // The slider only displays a value; the player must not be able to drag it.
    slider->SetInteractable(false);
    bar->_statsSlider = slider;
    bar->_statsValue = templates::AddText(*o, "Value", Place::At({0.95f, 0.5f}, {100, 80}));
    page->_statsDino.emplace_back(bar);
  }
}

void BuildLegacyObservation(GameObject& root) {
  auto* window = templates::MakeWindowRoot<LegacyObservation>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  window->_legacyColl = WindowReference(Collection::LEGACY_COLLECTION.guid);
  window->_mainScene = engine::content::AssetReference(screens::MAIN_SCENE.guid);
  GameObject* row = AddRect(root, "Buttons", Place::Band(0.03f, 0.15f));
  engine::Ref<LegacyObservation> self(window);
  engine::ui::Button* back = AddButton(*row, "Back", Place::At({0.2f, 0.5f}, {160, 160}));
  // Back does two things in turn: it returns to the dinosaur's card, then closes this window. Both
  // run inside one check of the Ref, so neither happens without the other.
  back->onClick().Add([self] {
    if (auto* w = self.get()) {
      w->BackToDinoCard();
      w->Close();
    }
  });
  engine::ui::Button* roar = AddButton(*row, "Roar", Place::At({0.8f, 0.5f}, {160, 160}));
  Bind<LegacyObservation>(roar, window, &LegacyObservation::Roar);
  // The roar button's own image is the one that stops taking touches while the roar plays.
  for (auto* b : {back, roar}) window->_iconsBackGround.emplace_back(b->GetComponent<engine::ui::Image>());
}

// ---- the cage ----

void BuildCage(GameObject& root) {
  // The cage has three stages, each with a renderer and a particle system on one object, so index
  // i in _cageState and in _FX means the same stage. The stage renderers start disabled, and the
  // root carries a further renderer for _cageRenderer.
  auto* cage = root.AddComponent<CageBreakout>();
  for (int i = 0; i < 3; ++i) {
    auto* stage = GameObject::Create("Stage" + std::to_string(i), root.transform());
    auto* renderer = stage->AddComponent<engine::render::MeshRenderer>();
    renderer->SetEnabled(false);
    cage->_cageState.emplace_back(renderer);
    cage->_FX.emplace_back(stage->AddComponent<engine::render::ParticleSystem>());
  }
  cage->_cageRenderer = root.AddComponent<engine::render::MeshRenderer>();
  using Type = engine::ui::AnimatorControllerParameterType;
  using Mode = engine::ui::AnimatorCondition::Mode;
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  controller->AddState("Idle", 1.f, true).AddState(CageBreakout::CAGE_GOING_DOWN, 1.f).AddState(CageBreakout::CAGE_GOING_UP, 1.f);
  controller->AddParameter(CageBreakout::CAGE_GOING_DOWN, Type::Trigger).AddParameter(CageBreakout::CAGE_GOING_UP, Type::Trigger);
  // Each movement starts from the trigger that shares its name with the state. The ways back to
  // Idle carry no condition, so no further trigger is needed once a movement has played.
  controller->AddTransition("", CageBreakout::CAGE_GOING_DOWN, {{Mode::If, CageBreakout::CAGE_GOING_DOWN}});
  controller->AddTransition("", CageBreakout::CAGE_GOING_UP, {{Mode::If, CageBreakout::CAGE_GOING_UP}});
  controller->AddTransition(CageBreakout::CAGE_GOING_DOWN, "Idle", {}, true, 1.f);
  controller->AddTransition(CageBreakout::CAGE_GOING_UP, "Idle", {}, true, 1.f);
  // The cage lands at the end of its descent and bursts open as it starts to lift.
  for (auto& clip : controller->animationClips) {
    // Clips are found by state name, so this loop must come after the states are added. The drop
    // event is placed at the clip's own length and follows it if that changes; the break event
    // stays at 0.
    if (clip.name == CageBreakout::CAGE_GOING_DOWN) clip.events.push_back({"OnCageDroppedSound", clip.length});
    if (clip.name == CageBreakout::CAGE_GOING_UP) clip.events.push_back({"OnCageBreakSound", 0.f});
  }
  GameObject* rig = GameObject::Create("Rig", root.transform());
  rig->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
  // The component with the two sounds sits on the same object as the animator whose clips carry
  // the events above. Keep the two together when changing the rig.
  auto* sounds = rig->AddComponent<CageAudioEvents>();
  sounds->_cageDrop = "CageDrop";
  sounds->_cageBreak = "CageBreak";
  GameObject::Create("CageCamera", root.transform())->AddComponent<engine::Camera>();
}

}  // namespace

// Ties each window reference to its builder. The first card is the cage line's, built as
// LegacyQuarnetWindow with the flag true; the second is the plain card with false. The overlay and
// the cage are not registered, because their owners receive them directly as prefab assets.
void LegacyTemplates::Register() {
  templates::RegisterTemplate(Collection::LEGACY_COLLECTION, "CollectionLegacy", BuildCollectionLegacy);
  templates::RegisterTemplate(screens::CARD_LEGACY_FIRST, "Card_Serie_Legacy_First",
                              [](GameObject& o) { BuildLegacyCard<LegacyQuarnetWindow>(o, true); });
  templates::RegisterTemplate(screens::CARD_LEGACY_SECOND, "Card_Serie_Legacy_Second",
                              [](GameObject& o) { BuildLegacyCard<legacy::DinoWindowLegacy>(o, false); });
  templates::RegisterTemplate(screens::FUN_FACTS_LEGACY, "FunFactsLegacy", BuildFunFactsLegacy);
  templates::RegisterTemplate(screens::STATS_ZANDREL, "StatsZandrel", BuildStatsZandrel);
  templates::RegisterTemplate(screens::LEGACY_OBSERVATION, "LegacyObservation", BuildLegacyObservation);
}

// Hangs a cage spawner under the given paddock root and gives it the recipe for the cage; the cage
// itself is not built here. The spawner's animator sits on a child rig and has two states, Caged
// and Free, with the CAGE_OPEN trigger leading to Free. The trigger's name comes from
// CageInstantiator, so the controller and the code that fires it cannot drift apart.
void LegacyTemplates::AddCageInstantiator(GameObject& paddockRoot) {
  GameObject* holder = GameObject::Create("CageInstantiator", paddockRoot.transform());
  auto* spawner = holder->AddComponent<legacy::CageInstantiator>();
  spawner->_cageRef = {"Cage", BuildCage};
  using Type = engine::ui::AnimatorControllerParameterType;
  auto controller = std::make_shared<engine::ui::RuntimeAnimatorController>();
  controller->AddState("Caged", 1.f, true).AddState("Free", 1.f, true);
  controller->AddParameter(legacy::CageInstantiator::CAGE_OPEN, Type::Trigger);
  controller->AddTransition("", "Free", {{engine::ui::AnimatorCondition::Mode::If, legacy::CageInstantiator::CAGE_OPEN}});
  GameObject::Create("Rig", holder->transform())->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(controller);
}

}  // namespace ca::zepho::ui
