/*
 * Builds the object trees of the dinosaur cards and the fun facts window in code.
 * RegisterCardTemplates hands over one builder per screen, and each builder fills the root it is
 * given. BuildCard lays out what the cards share, and the Orvinet builder adds its games to the
 * result. The builders create objects, store references to them in the window's fields and connect
 * the clicks; which parts show later is left to the components.
 */
#include "screens/cards/card_templates.h"

#include "core/debug/cheat_panels.h"

#include <string>

#include "core/analytics/analytics_feature.h"
#include "games/nurturing/care_scene_content.h"
#include "games/orvinet/orvinet_scene_content.h"
#include "platform/media/legacy_animation.h"
#include "platform/ui/canvas_group.h"
#include "scan/ar/ar_scenes.h"
#include "screens/cards/ar_shortcut.h"
#include "screens/cards/dino_window_orvinet.h"
#include "framework/ui/ui.h"
#include "screens/cards/fun_facts_updated.h"
#include "screens/cards/game_shortcut.h"
#include "screens/cards/toggle_day_night.h"
#include "screens/cards/wishlist_button.h"
#include "screens/collection/collection_templates.h"
#include "screens/home/home_templates.h"
#include "platform/engine/resources.h"
#include "platform/ui/grid_layout_group.h"
#include "screens/templates/template_kit.h"
#include "screens/utilities/call_to_action.h"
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


// Passed to WishlistButton as its moving star prefab in BuildCard; nothing here moves or fades the
// star.
void BuildStar(GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({90, 90});
  root.AddComponent<engine::ui::Image>()->SetSprite(CardSprites::MOVING_STAR);
  root.AddComponent<engine::ui::CanvasGroup>();
}

// TShortcut has to be one of the concrete shortcuts, since ARShortcut leaves OpenAR pure virtual.
// Content label, instructions and scene are not set here; BuildCard passes both results on to
// ArScenes::ConfigureShortcuts.
template <typename TShortcut>
TShortcut* AddARShortcut(GameObject& holder, const std::string& name, float x, Analytics::FeatureName feature) {
  engine::ui::Button* button = AddButton(holder, name, Place::At({x, 0.5f}, {160, 160}));
  auto* shortcut = button->gameObject()->template AddComponent<TShortcut>();
  // Must sit on the shortcut's own object: OnDownloadDone looks for it there with GetComponent and
  // reports its feature name, so the feature is counted after the download and not at the click.
  auto* analytics = button->gameObject()->template AddComponent<AnalyticsFeature>();
  analytics->_featureName = feature;
  analytics->_skipOnEnable = true;
  // The click holds a Ref and not a raw pointer, so a click after the shortcut is gone finds null
  // and does nothing. The Back and Scan handlers further down rely on the same check.
  engine::Ref<TShortcut> self(shortcut);
  button->onClick().Add([self] {
    if (auto* s = self.get()) s->OpenAR();
  });
  return shortcut;
}

// TCard has to derive from DinoWindowUpdated, whose OpenScan is bound below, and through it from
// DinoWindowBase. The typed card is returned so that a caller can go on filling it, as
// BuildOrvinetCard does.
template <typename TCard>
TCard* BuildCard(GameObject& root) {
  auto* card = templates::MakeWindowRoot<TCard>(
      root, {WindowLayers::Middleground, Window::BackBehaviour::Custom, false, true});
  card->_mainScene = engine::content::AssetReference(screens::MAIN_SCENE.guid);
  card->_collection = WindowReference(screens::COLLECTION.guid);
  card->_scanRef = WindowReference(screens::SCAN_WINDOW.guid);

  AddLocalizedText(root, "Name", Place::Band(0.88f, 0.95f), CardTerms::TITLE);
  engine::Ref<DinoWindowBase> self(card);
  AddButton(root, "Back", Place::At({0.08f, 0.92f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  // The base class is spelled out because the handler is a member of DinoWindowBase while the
  // card's own type is TCard.
  Bind<DinoWindowBase>(AddButton(root, "Previous", Place::At({0.06f, 0.5f}, {100, 160}), "<"), card,
                       &DinoWindowBase::Previous);
  Bind<DinoWindowBase>(AddButton(root, "Next", Place::At({0.94f, 0.5f}, {100, 160}), ">"), card,
                       &DinoWindowBase::Next);

  engine::ui::Button* scan = AddButton(root, "Scan", Place::At({0.5f, 0.12f}, {400, 140}));
  card->_scanButton = scan->gameObject();
  Bind<DinoWindowUpdated>(scan, card, &DinoWindowUpdated::OpenScan);

  engine::ui::Button* video = AddButton(root, "Video", Place::At({0.85f, 0.12f}, {140, 140}));
  card->_videoButton = video->gameObject();
  // The video list answers the card through SetVideoButton.
  root.AddComponent<VideoDinosaur>()->_videoPlayerPanel = WindowReference(screens::VIDEO_PLAYER_PANEL.guid);

  GameObject* ar = AddRect(root, "AR", Place::Band(0.05f, 0.2f));
  // This holder carries both AR shortcuts, so switching it off hides the two together; each can
  // also hide itself in OnEnable.
  card->_arLabButton = ar;
  // C++ leaves open which argument is evaluated first, so the two buttons may be created in either
  // order. Their places don't depend on it: they come from the anchors 0.3 and 0.7.
  ArScenes::ConfigureShortcuts(*AddARShortcut<LabShortcut>(*ar, "Lab", 0.3f, Analytics::FeatureName::ARLab),
                               *AddARShortcut<DIYRShortcut>(*ar, "Photo", 0.7f, Analytics::FeatureName::DIYW));

  GameObject* wishlist = AddRect(root, "Wishlist", Place::At({0.9f, 0.8f}, {120, 120}));
  engine::ui::Button* starButton = AddButton(*wishlist, "Star", Place::Fill());
  starButton->GetComponent<engine::ui::Image>()->SetSprite(CardSprites::WISHLISTED);
  starButton->gameObject()->AddComponent<engine::media::Animation>();
  auto* star = starButton->gameObject()->AddComponent<WishlistButton>();
  star->_notWishlisted = CardSprites::NOT_WISHLISTED;
  star->_movingStarPrefab = {"MovingStar", BuildStar};
  // A point without size at the same anchor as the wishlist holder, but a child of the root, so it
  // stays active when the holder is switched off.
  star->_starGenerator = AddRect(root, "Stars", Place::At({0.9f, 0.8f}, {0, 0}))->transform();
  card->_wishlist = star;

  engine::ui::Button* dayNight = AddButton(root, "DayNight", Place::At({0.9f, 0.65f}, {120, 120}));
  auto* toggle = dayNight->gameObject()->AddComponent<ToggleDayNight>();
  toggle->_button = dayNight;
  toggle->_loading = WindowReference(screens::BEHIND_HUD_LOADING.guid);
  // Moon and sun both fill the button and so cover each other; neither is hidden here, which
  // leaves the choice to the toggle.
  toggle->_moonImage = AddImage(*dayNight->gameObject(), "Moon", Place::Fill())->gameObject();
  toggle->_sunImage = AddImage(*dayNight->gameObject(), "Sun", Place::Fill())->gameObject();

  WindowReference funFacts(screens::FUN_FACTS.guid);
  // The reference is captured by value, as the handler outlives this function. It needs no Ref to
  // the card because it doesn't touch it.
  AddButton(root, "FunFacts", Place::At({0.15f, 0.65f}, {140, 140}))->onClick().Add([funFacts] {
    // The same flags as in card_flow::OpenAndWait: the window is shown, and an open copy is
    // reused.
    UI::Open(funFacts, {}, {}, true, false);
  });

  card->_movingHand = AddRect(root, "MovingHand", Place::At({0.5f, 0.4f}, {200, 200}))->AddComponent<CallToAction>();
  card->_flare = AddRect(root, "Flare", Place::At({0.5f, 0.4f}, {200, 200}))->AddComponent<CallToAction>();

  // The testers' panel (it hides itself where cheats are not allowed).
  GameObject* cheats = AddRect(root, "CheatDinocard", Place::At({0.12f, 0.3f}, {220, 240}));
  // Each pair is a button's label and the method it calls, so another cheat needs just another
  // pair.
  AddCheatButtons<CheatDinocard>(*cheats, cheats->AddComponent<CheatDinocard>(),
                                 {{"ToggleDinoLock", &CheatDinocard::ToggleDinoLock},
                                  {"Animations", &CheatDinocard::ActiveAnimationButton}});
  return card;
}

// Drops the returned card, which gives the function the shape RegisterTemplate is passed for the
// other screens.
void BuildUpdatedCard(GameObject& root) { BuildCard<DinoWindowUpdated>(root); }

// The shared card comes first; its typed result then takes the game shortcuts, the trophy and the
// badges.
void BuildOrvinetCard(GameObject& root) {
  auto* card = BuildCard<DinoWindowOrvinet>(root);
  // The row starts at 0.22, just above the AR band, which ends at 0.2.
  GameObject* games = AddRect(root, "Games", Place::Band(0.22f, 0.32f));
  // The games' content labels, loading and setup windows are the games' own.
  engine::ui::Button* orvinet = AddButton(*games, "Orvinet", Place::At({0.3f, 0.5f}, {160, 160}));
  orvinet::OrvinetSceneContent::WireShortcut(*orvinet->gameObject()->AddComponent<GameShortcutDinoCard>());
  card->_orvinetShortcut = orvinet->gameObject();
  engine::ui::Button* nurturing = AddButton(*games, "Nurturing", Place::At({0.7f, 0.5f}, {160, 160}));
  nurturing::CareSceneContent::WireShortcut(*nurturing->gameObject()->AddComponent<GameShortcutDinoCard>());
  card->_nurturingShortcut = nurturing->gameObject();
  engine::ui::Image* trophy = AddImage(*games, "Trophy", Place::At({0.5f, 0.5f}, {80, 80}));
  // The trophy and the badges below start inactive, so a new card shows none of them until they
  // are switched on.
  trophy->gameObject()->SetActive(false);
  card->_orvinetTrophyImage = trophy;
  // Filled in order, so a position in the list is also the index given to
  // CollectionSprites::Trophy.
  for (int i = 0; i < 3; ++i) card->_orvinetTrophies.push_back(CollectionSprites::Trophy(i));
  for (int i = 0; i < 3; ++i) {
    // The badges stand side by side at x = 0.8, 0.86 and 0.92, and enter the list in that order.
    engine::ui::Image* mark =
        AddImage(*games, "Badge" + std::to_string(i), Place::At({0.8f + 0.06f * i, 0.5f}, {40, 40}));
    mark->gameObject()->SetActive(false);
    card->_nurturingBadges.emplace_back(mark->gameObject());
  }
}

// Sets no size, as the pictures are meant for the weight holder, whose grid layout sizes its
// children. With raycasts off they don't catch touches.
void BuildWeightPicture(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>();
  root.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
}

// The pulse is shared with the home screen's templates, so a change to BuildPulse shows on this
// map too.
void BuildMapDot(GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({24, 24});
  HomeTemplates::BuildPulse(root);
}

void BuildFunFacts(GameObject& root) {
  auto* page = templates::MakeWindowRoot<FunFactsUpdated>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.9f, 0.96f), FunFactsTerms::TITLE);
  engine::Ref<FunFactsUpdated> self(page);
  AddButton(root, "Back", Place::At({0.08f, 0.93f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  GameObject* content = AddRect(root, "Content", Place::Band(0.f, 0.88f));
  auto* group = content->AddComponent<engine::ui::CanvasGroup>();
  // Alpha 0 keeps the content unseen until the page raises it; background, title and Back lie
  // outside the group and show from the start.
  group->SetAlpha(0);
  page->_canvasGroup = group;
  // A child of the content and not of the unlocked part, so it doesn't vanish when that part is
  // switched off.
  page->_sizeComparisonImage = AddImage(*content, "Size", Place::At({0.5f, 0.85f}, {800, 250}));

  // The unlocked and locked parts fill the same area and are both active here. The page receives
  // them in _unlock and _lock and has to show one at a time.
  GameObject* unlocked = AddRect(*content, "Unlocked", Place::Fill());
  page->_unlock.emplace_back(unlocked);
  page->_dietImage = AddImage(*unlocked, "Diet", Place::At({0.25f, 0.55f}, {300, 300}));
  GameObject* weight = AddRect(*unlocked, "Weight", Place::At({0.7f, 0.55f}, {400, 300}));
  weight->AddComponent<engine::ui::GridLayoutGroup>();
  page->_weightHolder = weight->GetComponent<engine::ui::RectTransform>();
  // A name with a builder, not a finished object: the pictures are made later from it, as are the
  // map's dots.
  page->_weightImagePrefab = {"Weight", BuildWeightPicture};
  GameObject* map = AddImage(*unlocked, "Map", Place::At({0.5f, 0.2f}, {1000, 400}))->gameObject();
  page->_worldMapImage = map->GetComponent<engine::ui::RectTransform>();
  page->_locationDotImage = {"Dot", BuildMapDot};
  page->_countryList = engine::Resources::Load<ca::zepho::WorldPosition>("catalogue/world_position");

  GameObject* locked = AddRect(*content, "Locked", Place::Fill());
  page->_lock.emplace_back(locked);
  AddImage(*locked, "Lock", Place::At({0.5f, 0.45f}, {300, 300}));
  AddLocalizedText(*locked, "Text", Place::Band(0.25f, 0.3f), FunFactsTerms::LOCKED);
  AddButton(*locked, "Scan", Place::At({0.5f, 0.12f}, {400, 140}))->onClick().Add([self] {
    if (auto* w = self.get()) w->OpenScan();
  });
}

}  // namespace

// Three lines share BuildUpdatedCard and differ in reference and name alone, while Orvinet needs
// its own builder for the games. A card for a further line has to be registered here as well.
void RegisterCardTemplates() {
  templates::RegisterTemplate(screens::FUN_FACTS, "FunFactsUpdated", BuildFunFacts);
  templates::RegisterTemplate(screens::CARD_WILDMERE, "Card_Serie_Wildmere", BuildUpdatedCard);
  templates::RegisterTemplate(screens::CARD_VANTELO, "Card_Serie_Vantelo", BuildUpdatedCard);
  templates::RegisterTemplate(screens::CARD_EMBERFALL, "Card_Serie_Emberfall", BuildUpdatedCard);
  templates::RegisterTemplate(screens::CARD_ORVINET, "Card_Serie_Orvinet", BuildOrvinetCard);
}

}  // namespace ca::zepho::ui
