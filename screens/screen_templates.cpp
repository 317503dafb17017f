/*
 * Builds window object trees in code and hands their builders to the content system. Each window
 * builder gets a root object, puts the window component on it through MakeWindowRoot, adds the
 * children and passes the ones the window works with to its setters. Windows opened by key are
 * registered under an address and GUID; the start-up window and the shell's background and loading
 * windows are handed over as prefabs instead. RegisterScreenTemplates does the registering, then
 * lets ConfigureLayerContent point the layer content at the registered GUIDs.
 */
#include "screens/screen_templates.h"

#include "content/download_windows.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/slider.h"
#include "screens/bootstrap/bootstrap_ui.h"
#include "screens/cards/card_templates.h"
#include "screens/collection/collection_templates.h"
#include "screens/games/games_window.h"
#include "screens/header/header_templates.h"
#include "screens/legacy/legacy_templates.h"
#include "screens/home/home_templates.h"
#include "screens/menu/hud_footer_btn.h"
#include "screens/menu/hud_footer_collection_btn.h"
#include "screens/menu/hud_footer_home_btn.h"
#include "screens/menu/hud_footer_scan_btn.h"
#include "screens/menu/hud_footer_video_btn.h"
#include "screens/menu/hud_header_btn.h"
#include "screens/menu/menu_hud.h"
#include "screens/screen_addresses.h"
#include "screens/templates/template_kit.h"
#include "screens/utilities/utility_templates.h"
#include "screens/visuals/zepho_typography.h"
#include "screens/widgets/snap_scroll_list.h"
#include "screens/windows/download_size_window.h"
#include "screens/windows/instructions.h"
#include "screens/windows/instructions_window.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using templates::AddButton;
using templates::AddImage;
using templates::AddRect;
using templates::AddText;
using templates::MakeWindowRoot;
using templates::Place;
using templates::WindowSettings;

constexpr engine::Color kShade{0, 0, 0, 0.6f};

void Register(const ScreenAddress& address, const std::string& name, engine::content::TemplateBuilder build) {
  templates::RegisterTemplate(address, name, std::move(build));
}

// ---- the shell's own windows ----

void BuildMenuBackground(GameObject& root) {
  // The two flags at the end are attachBlocker and fade, in the field order of WindowSettings;
  // being plain bools, they can be swapped without a compile error.
  MakeWindowRoot<Window>(root, {WindowLayers::Background, Window::BackBehaviour::Ignore, false, true});
  AddImage(root, "Image", Place::Fill());
}

// The layer is a parameter because one tree serves two windows: the shell's own loading window on
// Loading and the behind-HUD one on Foreground.
void BuildFullScreenLoading(GameObject& root, WindowLayers layer) {
  MakeWindowRoot<Window>(root, {layer, Window::BackBehaviour::Ignore, false, true});
  AddImage(root, "Image", Place::Fill(), kShade);
  AddImage(root, "Spinner", Place::At({0.5f, 0.5f}, {160, 160}))->SetRaycastTarget(false);
}

// Makes one shell button of class TBtn, which must offer the setters used below. `x` is the
// button's centre as a fraction of the row's width, so 0.3 in a row 1000 wide puts it at 300,
// reaching from 210 to 390.
template <typename TBtn>
TBtn* AddHudButton(GameObject& row, MenuHUD* hud, const std::string& name, float x, const ScreenAddress& section) {
  engine::ui::Button* button = AddButton(row, name, Place::At({x, 0.5f}, {180, 140}));
  GameObject* o = button->gameObject();
  auto* btn = o->AddComponent<TBtn>();
  btn->SetHud(hud);
  // AddButton puts the Image on the button's own object, so this lookup finds it.
  btn->SetGraphic(o->GetComponent<engine::ui::Image>());
  engine::ui::Image* highlight = AddImage(*o, "Highlight", Place::Fill());
  // The highlight covers the whole button, so it is left out of hit testing and the tap lands on
  // the button's own image.
  highlight->SetRaycastTarget(false);
  highlight->gameObject()->SetActive(false);
  btn->SetHighlight(highlight->gameObject());
  GameObject* icon = AddRect(*o, "Icon", Place::At({0.5f, 0.6f}, {80, 80}));
  auto* procedural = icon->AddComponent<ProceduralImage>();
  procedural->SetRaycastTarget(false);
  btn->SetIcon(procedural);
  btn->SetWindowToOpen(WindowReference(section.guid));
  return btn;
}

// The Intro trigger leads to the Intro state and the Final trigger to Final. A shell that plays
// its entrance and one that skips it therefore end in the same state. Each call makes a new
// controller, so shells share none.
std::shared_ptr<engine::ui::RuntimeAnimatorController> ShellAnimation() {
  using engine::ui::AnimatorCondition;
  using Type = engine::ui::AnimatorControllerParameterType;
  auto c = std::make_shared<engine::ui::RuntimeAnimatorController>();
  c->name = "MenuHUD";
  c->AddState("Hidden", 0).AddState("Intro", 1.f).AddState("Final", 0);
  c->AddParameter("Intro", Type::Trigger).AddParameter("Final", Type::Trigger);
  c->AddTransition("", "Intro", {{AnimatorCondition::Mode::If, "Intro", 0}});
  c->AddTransition("", "Final", {{AnimatorCondition::Mode::If, "Final", 0}});
  // The condition list is empty: Intro goes on to Final by itself, with no trigger to fire.
  c->AddTransition("Intro", "Final", {}, true, 1.f);
  return c;
}

void BuildMenuHUD(GameObject& root) {
  auto* hud = MakeWindowRoot<MenuHUD>(root, {WindowLayers::HUD, Window::BackBehaviour::Ignore, false, true});
  hud->SetSceneRefs(engine::content::AssetReference(screens::MAIN_SCENE.guid),
                    engine::content::AssetReference(screens::EMPTY_SCENE.guid));
  // The shell holds these two prefabs itself, so they have no address and are not registered.
  hud->SetBackgroundTemplate(WindowPrefab{"MenuBackground", BuildMenuBackground});
  hud->SetLoadingTemplate(
      WindowPrefab{"MenuLoading", [](GameObject& o) { BuildFullScreenLoading(o, WindowLayers::Loading); }});

  // Header and footer each take 8% of the height: on a root 1920 high that is 153.6 units.
  GameObject* header = AddRect(root, "Header", Place::Band(0.92f, 1.f));
  GameObject* footer = AddRect(root, "Footer", Place::Band(0.f, 0.08f));
  // The five centres are a fifth of the row apart. On a row 1080 wide that is 216, which leaves 36
  // between buttons 180 wide; below a width of 900 they would overlap.
  auto* home = AddHudButton<HUDFooterHomeBtn>(*footer, hud, "Home", 0.1f, screens::HOME_WINDOW);
  auto* collection = AddHudButton<HUDFooterCollectionBtn>(*footer, hud, "Collection", 0.3f, screens::COLLECTION);
  auto* scan = AddHudButton<HUDFooterScanBtn>(*footer, hud, "Scan", 0.5f, screens::SCAN_WINDOW);
  auto* video = AddHudButton<HUDFooterVideoBtn>(*footer, hud, "Video", 0.7f, screens::VIDEO_PLAYER_PANEL);
  auto* games = AddHudButton<HUDFooterBtn>(*footer, hud, "Games", 0.9f, screens::GAMES_WINDOW);
  auto* settings = AddHudButton<HUDHeaderBtn>(*header, hud, "Settings", 0.1f, screens::SETTINGS);
  auto* wishlist = AddHudButton<HUDHeaderBtn>(*header, hud, "Wishlist", 0.9f, screens::WISHLIST);
  // The order must follow HUDButton, whose values index this list: Scan is 2, so it comes third. A
  // new button needs its enum value and its place here changed together.
  hud->SetButtons({home, collection, scan, video, games, settings, wishlist});
  hud->SetFirstToggled(home);
  // A rectangle of no size at the middle of the button's lower edge. It serves as a position, and
  // as a child of the button it moves along with it.
  hud->SetWishListPos(AddRect(*wishlist->gameObject(), "WishListPos", Place::At({0.5f, 0.f}, {0, 0}))->transform());

  // At 0.4 the badge sits halfway between Collection (0.3) and Scan (0.5). It starts hidden, and
  // ShowDownloadInProgress decides whether it appears.
  engine::ui::Image* badge = AddImage(*footer, "DownloadInProgress", Place::At({0.4f, 0.8f}, {48, 48}));
  badge->SetRaycastTarget(false);
  badge->gameObject()->SetActive(false);
  hud->SetDownloadInProgress(badge->gameObject());

  // Over the buttons only: the screens below the shell stay usable.
  GameObject* blocked = AddRect(root, "Blocked", Place::Fill());
  // Alpha 0 keeps the two images invisible while they still take the taps. Their bands must match
  // those of the header and footer rows above, or part of a button would stay uncovered.
  AddImage(*blocked, "Header", Place::Band(0.92f, 1.f), engine::Color{0, 0, 0, 0});
  AddImage(*blocked, "Footer", Place::Band(0.f, 0.08f), engine::Color{0, 0, 0, 0});
  blocked->SetActive(false);
  hud->SetBlockedImage(blocked);

  GameObject* animation = AddRect(root, "Animation", Place::Fill());
  animation->AddComponent<engine::ui::Animator>()->SetRuntimeAnimatorController(ShellAnimation());
}

// ---- the start-up window ----

void BuildBootstrapUI(GameObject& root) {
  auto* w = MakeWindowRoot<BootstrapUI>(root, {WindowLayers::Loading, Window::BackBehaviour::Ignore, false, false});
  AddImage(root, "Background", Place::Fill());
  GameObject* bar = AddRect(root, "Bar", Place::At({0.5f, 0.2f}, {800, 40}));
  auto* slider = bar->AddComponent<engine::ui::Slider>();
  // The slider only displays progress, so the user must not be able to drag it.
  slider->SetInteractable(false);
  auto* percent = AddText(root, "Percent", Place::At({0.5f, 0.25f}, {300, 80}));
  auto* step = AddText(root, "Step", Place::At({0.5f, 0.15f}, {800, 60}));
  auto* version = AddText(root, "Version", Place::At({0.5f, 0.03f}, {800, 50}));
  // The order is step, percent, version, not the order of creation above. All three are Text
  // pointers, so a mix-up would compile and show values in the wrong places.
  w->SetTexts(step, percent, version);
  w->SetSlider(slider);
}

// ---- the instructions window ----

void BuildInstructionPage(GameObject& root) {
  // A page is content for the scroller and not a window, so it gets a bare rectangle instead of a
  // window root. Its image ignores touches, leaving them to what lies around it.
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({100, 100});
  root.AddComponent<engine::ui::Image>()->SetRaycastTarget(false);
}

// `landscape` changes the panel's size and nothing else. The bands inside are fractions of the
// panel and follow it: the title's 0.88 to 0.98 is 140 high on the 1400 portrait panel and 90 on
// the 900 landscape one.
void BuildInstructionsWindow(GameObject& root, WindowLayers layer, bool landscape) {
  auto* w = MakeWindowRoot<InstructionsWindow>(root, {layer, Window::BackBehaviour::Close, true, true});
  Vector2 size = landscape ? Vector2{1500, 900} : Vector2{900, 1400};
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, size))->gameObject();
  auto* title = AddText(*panel, "Title", Place::Band(0.88f, 0.98f));
  GameObject* area = AddRect(*panel, "PageArea", Place::Band(0.45f, 0.86f));
  GameObject* scrollerObject = AddRect(*area, "Scroller", Place::Fill());
  auto* scroller = scrollerObject->AddComponent<SnapScrollList>();
  auto* viewport = AddRect(*scrollerObject, "Viewport", Place::Fill())->GetComponent<engine::ui::RectTransform>();
  scroller->SetViewport(viewport);
  GameObject* indicator = AddRect(*panel, "PageIndicator", Place::Band(0.40f, 0.44f));
  scroller->SetPageIndicator(indicator->AddComponent<PageIndicator>());
  engine::ui::Text* body = AddText(*panel, "Body", Place::Band(0.2f, 0.39f));
  auto* bodyTerm = body->gameObject()->AddComponent<engine::localization::LocalizedText>();

  // The click handlers capture a Ref instead of the raw pointer, so a tap after the list is
  // destroyed finds null and does nothing.
  engine::Ref<SnapScrollList> list(scroller);
  engine::ui::Button* next = AddButton(*panel, "Next", Place::At({0.95f, 0.65f}, {90, 90}), ">");
  next->onClick().Add([list] {
    if (auto* l = list.get()) l->Next();
  });
  engine::ui::Button* previous = AddButton(*panel, "Previous", Place::At({0.05f, 0.65f}, {90, 90}), "<");
  previous->onClick().Add([list] {
    if (auto* l = list.get()) l->Previous();
  });

  // The centres fall at 0.2, 0.5 and 0.8. On the 900 wide portrait panel they are 270 apart,
  // leaving 20 between buttons 250 wide, so wider buttons or a fourth one need new spacing.
  GameObject* row = AddRect(*panel, "Buttons", Place::Band(0.03f, 0.17f));
  std::vector<engine::ui::Button*> buttons;
  for (int i = 0; i < 3; ++i)
    buttons.push_back(AddButton(*row, "Button" + std::to_string(i), Place::At({0.2f + 0.3f * i, 0.5f}, {250, 110})));

  engine::ui::Button* close = AddButton(*panel, "Close", Place::At({0.95f, 0.96f}, {80, 80}), "X");
  engine::Ref<InstructionsWindow> window(w);
  // The X goes through the window's back handling, set to Close above, instead of closing the
  // window by a path of its own.
  close->onClick().Add([window] {
    if (auto* win = window.get()) win->BackButton();
  });

  w->SetTitleText(title);
  w->SetBodyText(bodyTerm);
  w->SetArrows(next->gameObject(), previous->gameObject());
  w->SetScroller(scroller);
  // The window gets a builder for pages, not a finished page, so it can make as many as its
  // content needs.
  w->SetInstructionPrefab(engine::content::PrefabAsset{"InstructionPage", BuildInstructionPage});
  w->SetButtons(buttons);
  w->SetCloseButton(close->gameObject());
}

// ---- the download-size window ----

void BuildDownloadSizeWindow(GameObject& root, bool landscape) {
  // As in the instructions window, orientation affects the panel size alone. The title and button
  // labels are translated once, while the window is being built.
  auto* w = MakeWindowRoot<DownloadSizeWindow>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  Vector2 size = landscape ? Vector2{1200, 700} : Vector2{900, 900};
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, size))->gameObject();
  AddText(*panel, "Title", Place::Band(0.8f, 0.95f),
          engine::localization::LocalizedString(ScreenTerms::DOWNLOAD_SIZE_TITLE).ToString());
  auto* sizeText = AddText(*panel, "Size", Place::Band(0.45f, 0.75f));
  engine::Ref<DownloadSizeWindow> window(w);
  AddButton(*panel, "Decline", Place::At({0.28f, 0.15f}, {300, 120}),
            engine::localization::LocalizedString(ScreenTerms::DECLINE).ToString())
      ->onClick()
      .Add([window] {
        // Decline and Accept report through the same method and differ in the bool alone. The X
        // below does not call it: it goes through BackButton and passes no choice.
        if (auto* win = window.get()) win->ChoiceButton(false);
      });
  AddButton(*panel, "Accept", Place::At({0.72f, 0.15f}, {300, 120}),
            engine::localization::LocalizedString(ScreenTerms::ACCEPT).ToString())
      ->onClick()
      .Add([window] {
        if (auto* win = window.get()) win->ChoiceButton(true);
      });
  AddButton(*panel, "Close", Place::At({0.94f, 0.94f}, {80, 80}), "X")->onClick().Add([window] {
    if (auto* win = window.get()) win->BackButton();
  });
  w->SetSizeText(sizeText);
  // The size text and its unit go over as terms, not finished strings, because the size is not
  // known while the template is being built.
  w->SetSizeFormat(engine::localization::LocalizedString(ScreenTerms::DOWNLOAD_SIZE_TEXT),
                   engine::localization::LocalizedString(assets::DownloadWindowTerms::UNIT));
}

}  // namespace

// Fills gaps only: a reference that already has a key is kept, so content set elsewhere wins and a
// second call changes nothing the first one filled. Without layer content it returns at once.
void ConfigureLayerContent() {
  auto* content = UI::GetContent<KuvoUIContent>();
  if (!content) return;
  // A missing reference and one with an empty key both count as unset. The setter comes in as a
  // callable because each reference has its own.
  auto fill = [](const WindowReference* current, const ScreenAddress& address, auto set) {
    if (!current || current->RuntimeKey().empty()) set(WindowReference(address.guid));
  };
  fill(KuvoUIContent::GetBehindHUDLoading(), screens::BEHIND_HUD_LOADING,
       [content](WindowReference r) { content->SetLoading(std::move(r)); });
  fill(KuvoUIContent::GetInstructionsWindow(), screens::INSTRUCTIONS,
       [content](WindowReference r) { content->SetInstructionsWindow(std::move(r)); });
  fill(KuvoUIContent::GetInstructionsWindowLoadingLayer(), screens::INSTRUCTIONS_LOADING_LAYER,
       [content](WindowReference r) { content->SetInstructionsWindowLoadingLayer(std::move(r)); });
  fill(KuvoUIContent::GetInstructionsWindowLandscape(), screens::INSTRUCTIONS_LANDSCAPE,
       [content](WindowReference r) { content->SetInstructionsWindowLandscape(std::move(r)); });
  fill(KuvoUIContent::GetDownloadWindow(), screens::DOWNLOAD_SIZE,
       [content](WindowReference r) { content->SetDownloadWindow(std::move(r)); });
  fill(KuvoUIContent::GetDownloadWindowLandscape(), screens::DOWNLOAD_SIZE_LANDSCAPE,
       [content](WindowReference r) { content->SetDownloadWindowLandscape(std::move(r)); });
}

// The prefab is created on the first call and lives until the program ends, so callers may keep
// the reference.
const WindowPrefab& BootstrapUITemplate() {
  static const WindowPrefab prefab{"BootstrapUI", BuildBootstrapUI};
  return prefab;
}

void RegisterScreenTemplates() {
  Instructions::RegisterType();
  ZephoTypography::RegisterType();
  Register(screens::MENU_HUD, "MenuHUD", BuildMenuHUD);
  Register(screens::BEHIND_HUD_LOADING, "BehindHUDLoading",
           [](GameObject& o) { BuildFullScreenLoading(o, WindowLayers::Foreground); });
  Register(screens::INSTRUCTIONS, "Instructions",
           [](GameObject& o) { BuildInstructionsWindow(o, WindowLayers::Popup, false); });
  // The same portrait window as INSTRUCTIONS, placed on the Loading layer instead of Popup.
  Register(screens::INSTRUCTIONS_LOADING_LAYER, "InstructionsLoadingLayer",
           [](GameObject& o) { BuildInstructionsWindow(o, WindowLayers::Loading, false); });
  Register(screens::INSTRUCTIONS_LANDSCAPE, "InstructionsLandscape",
           [](GameObject& o) { BuildInstructionsWindow(o, WindowLayers::Popup, true); });
  Register(screens::DOWNLOAD_SIZE, "DownloadSize", [](GameObject& o) { BuildDownloadSizeWindow(o, false); });
  Register(screens::DOWNLOAD_SIZE_LANDSCAPE, "DownloadSizeLandscape",
           [](GameObject& o) { BuildDownloadSizeWindow(o, true); });
  // RegisterScene takes one key per call, so the scene is registered under both its GUID and its
  // address. Its builder adds nothing.
  for (const char* key : {screens::EMPTY_SCENE.guid, screens::EMPTY_SCENE.address})
    engine::content::Addressables::RegisterScene(key, "Empty", [](engine::Scene&) {});
  RegisterUtilityTemplates();
  RegisterCollectionTemplates();
  RegisterCardTemplates();
  RegisterHeaderTemplates();
  LegacyTemplates::Register();
  HomeTemplates::Register();
  RegisterGamesWindowTemplate();
  KuvoUIContent::RegisterBuiltIn();
  // ConfigureLayerContent needs the window manager. If there is none yet, the templates are still
  // registered, but the layer references stay unfilled until that function is called.
  if (UI::Instance()) ConfigureLayerContent();
}

}  // namespace ca::zepho::ui
