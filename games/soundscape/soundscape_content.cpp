/*
 * Builds the soundscape game's windows in code and registers them, with the sample theme, under
 * their addresses. Each builder adds the window component to the root, creates the child objects
 * and stores references to them in the component's fields; the windows' own Init methods fill in
 * what depends on the theme. The windows point to one another only by guid, so an address used in
 * a builder needs its entry in Register(). Button, icon and sound group are matched by position
 * alone, which makes the order of creation part of the contract.
 */
#include "games/soundscape/soundscape_content.h"

#include <string>
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/ui.h"
#include "games/soundscape/mm_window.h"
#include "games/soundscape/record_warning.h"
#include "games/soundscape/ruv_udedoz_td_helper.h"
#include "games/soundscape/sound_scape_data.h"
#include "games/soundscape/sound_scape_instruction.h"
#include "games/soundscape/ss_button.h"
#include "games/soundscape/ss_controller.h"
#include "games/soundscape/ss_open_game.h"
#include "games/soundscape/ss_play_button.h"
#include "games/soundscape/ss_quit.h"
#include "games/soundscape/ss_record_button.h"
#include "games/soundscape/ss_scan_window.h"
#include "games/soundscape/ss_toggle_theme.h"
#include "platform/audio/sound_group_object.h"
#include "platform/content/addressables.h"
#include "platform/localization/localization_params.h"
#include "scan/scan_views.h"
#include "screens/templates/template_kit.h"

namespace ca::zepho::soundscape {
namespace {

using engine::GameObject;
using ui::Window;
using ui::WindowLayers;
using ui::WindowReference;
using ui::templates::AddButton;
using ui::templates::AddImage;
using ui::templates::AddRect;
using ui::templates::AddText;
using ui::templates::MakeWindowRoot;
using ui::templates::Place;

// The last page is built differently from the others, so a change here also moves the theme button
// to the new last page and calls for a text term for each page before it.
constexpr int kPages = 3;
// The sample theme lists three icons and three sound groups to match; change them together.
constexpr int kSoundButtons = 3;

// Adds one sound group as a child of the audio root. Since group i serves button i, the order of
// the calls decides which button plays it.
void Group(GameObject& root, const std::string& name, std::vector<engine::audio::VariationInfo> variations) {
  auto* g = GameObject::Create(name, root.transform())->AddComponent<engine::audio::SoundGroupObject>();
  g->bus = "Sound";
  g->variations = std::move(variations);
}

// Pages of instructions in landscape; the last holds the theme buttons.
void BuildInstructions(GameObject& root) {
  auto* w = MakeWindowRoot<SoundScapeInstruction>(root, {WindowLayers::Foreground, Window::BackBehaviour::Custom,
                                                         false, true});
  AddImage(root, "Background", Place::Fill());
  for (int i = 0; i < kPages; ++i) {
    GameObject* page = AddRect(root, "Page" + std::to_string(i), Place::Band(0.15f, 0.85f));
    // The position in _groups is the page number that Navigation and Skip work with, and the size
    // of the list gives the last page.
    w->_groups.emplace_back(page->AddComponent<ui::CanvasGroupAnimations>());
    // Pages 0 and 1 get only a text, with the terms ending in Page0 and Page1; page 2 falls
    // through to the theme button.
    if (i + 1 < kPages) {
      AddText(*page, "Text", Place::Fill(), "Games/SoundScape/Page" + std::to_string(i));
      continue;
    }
    engine::ui::Button* jungle = AddButton(*page, "Jungle", Place::At({0.5f, 0.5f}, {400, 300}), "Jungle");
    auto* open = jungle->gameObject()->AddComponent<SSOpenGame>();
    // The theme is referred to by guid, one of the two keys that Register() stores it under.
    open->_data = SoundScapeReference(addresses::JUNGLE_THEME.guid);
    open->_loading = WindowReference(addresses::LOADING.guid);
    open->_game = WindowReference(addresses::GAME.guid);
    open->_gameTablet = WindowReference(addresses::GAME_TABLET.guid);
  }
  // The click handlers hold this reference rather than the raw pointer and test it on each press,
  // so a press without a live window does nothing.
  engine::Ref<SoundScapeInstruction> self(w);
  engine::ui::Button* back = AddButton(root, "BackArrow", Place::At({0.05f, 0.5f}, {90, 90}), "<");
  back->onClick().Add([self] {
    if (auto* x = self.get()) x->Navigation(-1);
  });
  w->_backArrow = back->gameObject();
  engine::ui::Button* forward = AddButton(root, "ForwardArrow", Place::At({0.95f, 0.5f}, {90, 90}), ">");
  forward->onClick().Add([self] {
    if (auto* x = self.get()) x->Navigation(1);
  });
  w->_forwardArrow = forward->gameObject();
  engine::ui::Button* skip = AddButton(root, "Skip", Place::At({0.9f, 0.08f}, {200, 90}), "Skip");
  ui::templates::Bind(skip, w, &SoundScapeInstruction::Skip);
  // _button is the skip button, so ShowArrows hides it together with the forward arrow once the
  // theme choices are showing.
  w->_button = skip->gameObject();
  engine::ui::Button* quit = AddButton(root, "Quit", Place::At({0.05f, 0.93f}, {90, 90}), "X");
  quit->onClick().Add([self] {
    if (auto* x = self.get()) x->BackButton();
  });
  ScanViews::AddGameScanButton(root, addresses::SCAN, Place::At({0.95f, 0.93f}, {120, 90}));
  w->_loading = WindowReference(addresses::LOADING.guid);
  // Needed for leaving the game when there is no menu shell to go back to: BackRoutine then loads
  // this scene.
  w->_mainSceneRef = engine::content::AssetReference(ui::screens::MAIN_SCENE.guid);
}

void BuildScan(GameObject& root) {
  ScanViews::BuildGameScanWindow<SSScanWindow>(root, {addresses::LOADING, addresses::SETUP, true});
}

void BuildLoading(GameObject& root) {
  MakeWindowRoot<Window>(root, {WindowLayers::Loading, Window::BackBehaviour::Ignore, false, false});
  AddImage(root, "Image", Place::Fill(), engine::Color{0, 0, 0, 0.6f});
}

// Phone and tablet share this builder, and the flag changes only the spacing of the sound buttons.
// Anything else added here appears in both windows.
void BuildGame(GameObject& root, bool tablet) {
  auto* w = MakeWindowRoot<MMWindow>(root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  AddImage(root, "Background", Place::Fill());
  w->_loading = WindowReference(addresses::LOADING.guid);
  w->_instructions = WindowReference(addresses::SETUP.guid);
  w->_title = AddText(root, "Title", Place::Band(0.88f, 0.97f));
  w->_themeLogo = AddImage(root, "Logo", Place::At({0.1f, 0.92f}, {160, 120}));
  // The counters live on a child of the window, so each built window starts with a fresh set.
  w->_tDHelper = GameObject::Create("Counters", root.transform())->AddComponent<RuvUdedozTDHelper>();

  auto* play = AddButton(root, "Play", Place::At({0.8f, 0.1f}, {160, 120}), "Play");
  play->gameObject()->AddComponent<SSPlayButton>();
  auto* record = AddButton(root, "Record", Place::At({0.6f, 0.1f}, {160, 120}), "Record");
  record->gameObject()->AddComponent<SSRecordButton>()->_recordPopup = WindowReference(addresses::RECORD_POPUP.guid);

  auto* controller = GameObject::Create("Controller", root.transform())->AddComponent<SSController>();
  // Centred on the record button and larger than it: 180 by 140 against 160 by 120 leaves a rim of
  // 10 on each side.
  controller->_pulse = AddRect(root, "Pulse", Place::At({0.6f, 0.1f}, {180, 140}));
  // The blockers cover the play and record buttons while the other one runs.
  controller->_playBlocker = AddImage(root, "PlayBlocker", Place::At({0.8f, 0.1f}, {160, 120}),
                                      engine::Color{0, 0, 0, 0.4f})->gameObject();
  controller->_recordBlocker = AddImage(root, "RecordBlocker", Place::At({0.6f, 0.1f}, {160, 120}),
                                        engine::Color{0, 0, 0, 0.4f})->gameObject();
  controller->_recordSpinWheel = AddRect(root, "RecordSpin", Place::At({0.6f, 0.1f}, {100, 100}));
  controller->_playSpinWheel = AddRect(root, "PlaySpin", Place::At({0.8f, 0.1f}, {100, 100}));
  // Both spin wheels and the record blocker start hidden. The play blocker is not in this list, so
  // its state is left as created.
  for (auto* o : {controller->_recordSpinWheel.get(), controller->_playSpinWheel.get(),
                  controller->_recordBlocker.get()})
    o->SetActive(false);
  // The controller needs the button's picture, not the button, so the image is looked up on the
  // same object.
  controller->_playButton = play->gameObject()->GetComponent<engine::ui::Image>();
  w->_sSController = controller;

  // The step between button centres as a share of the width, starting at 0.2: phones get 0.2, 0.5
  // and 0.8, tablets 0.2, 0.45 and 0.7.
  const float width = tablet ? 0.25f : 0.3f;
  for (int i = 0; i < kSoundButtons; ++i) {
    auto* button = AddButton(root, "Sound" + std::to_string(i),
                             Place::At({0.2f + width * static_cast<float>(i), 0.5f}, {260, 260}));
    auto* ss = button->gameObject()->AddComponent<SSButton>();
    ss->_buttonImage = button->gameObject()->GetComponent<engine::ui::Image>();
    ss->_icon = AddImage(*button->gameObject(), "Icon", Place::Fill());
    // The icon covers the whole button; as a raycast target it would catch the presses meant for
    // the button below it.
    ss->_icon.get()->SetRaycastTarget(false);
    ss->_selectedColor = engine::Color::red();
    // Appended in index order, so that entry i is the button for icon i and sound group i of the
    // theme.
    w->_sSButtons.emplace_back(ss);
  }

  GameObject* music = AddRect(root, "Music", Place::At({0.9f, 0.92f}, {140, 100}));
  auto* toggle = music->AddComponent<SSToggleTheme>();
  AddButton(*music, "Switch", Place::Fill());
  // Red and green fill the same area, each with its own canvas group, so that the toggle can show
  // or hide them separately.
  toggle->_redButton = AddRect(*music, "Red", Place::Fill())->AddComponent<ui::CanvasGroupAnimations>();
  toggle->_greenButton = AddRect(*music, "Green", Place::Fill())->AddComponent<ui::CanvasGroupAnimations>();
  // The same helper as the window's, so both work on one set of counters.
  toggle->_tDController = w->_tDHelper;

  engine::Ref<MMWindow> self(w);
  AddButton(root, "Back", Place::At({0.05f, 0.93f}, {90, 90}), "<")->onClick().Add([self] {
    if (auto* x = self.get()) x->BackButton();
  });
  // The handler captures the reference by value, because this local is gone by the time the button
  // is pressed.
  WindowReference quit(addresses::QUIT_POPUP.guid);
  AddButton(root, "Quit", Place::At({0.13f, 0.93f}, {90, 90}), "X")->onClick().Add([quit] { ui::UI::Open(quit); });
}

void BuildQuitPopup(GameObject& root) {
  auto* w = MakeWindowRoot<SSQuit>(root, {WindowLayers::Popup, Window::BackBehaviour::Custom, true, true});
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, {1200, 700}))->gameObject();
  w->_logo = AddImage(*panel, "Logo", Place::At({0.5f, 0.85f}, {200, 120}));
  GameObject* message = AddText(*panel, "Message", Place::Band(0.35f, 0.65f), "Leave {Theme}?")->gameObject();
  // The parameters sit on the message's own object, beside the text whose {Theme} placeholder they
  // are for.
  w->_title = message->AddComponent<engine::localization::LocalizationParams>();
  w->_loading = WindowReference(addresses::LOADING.guid);
  w->_instructions = WindowReference(addresses::SETUP.guid);
  engine::Ref<SSQuit> self(w);
  // Yes leaves the theme through the popup's own BackButton, while No only closes the popup.
  AddButton(*panel, "Yes", Place::At({0.7f, 0.15f}, {300, 120}), "Yes")->onClick().Add([self] {
    if (auto* x = self.get()) x->BackButton();
  });
  AddButton(*panel, "No", Place::At({0.3f, 0.15f}, {300, 120}), "No")->onClick().Add([self] {
    if (auto* x = self.get()) ui::UI::Close(x);
  });
}

void BuildRecordPopup(GameObject& root) {
  auto* w = MakeWindowRoot<RecordWarning>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  GameObject* panel = AddImage(root, "Panel", Place::At({0.5f, 0.5f}, {1200, 700}))->gameObject();
  w->_logo = AddImage(*panel, "Logo", Place::At({0.5f, 0.85f}, {200, 120}));
  // This one sits on the panel and is separate from _noRecord below, which belongs to the message.
  w->_title = panel->AddComponent<engine::localization::LocalizationParams>();
  w->_titleText = AddText(*panel, "Title", Place::Band(0.6f, 0.75f));
  // This is the wording for a theme without a recording. RecordWarning::Init replaces it with the
  // translation of _text when a recording exists.
  w->_message = AddText(*panel, "Message", Place::Band(0.35f, 0.58f), "Record a {Theme} track");
  w->_noRecord = w->_message.get()->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  w->_text = REPLACE_TERM;
  // No click handler is added here, because RecordWarning::Init binds this button itself; a second
  // one would run Yes() twice.
  w->_yesButton = AddButton(*panel, "Yes", Place::At({0.7f, 0.15f}, {300, 120}), "Yes");
  engine::Ref<RecordWarning> self(w);
  AddButton(*panel, "No", Place::At({0.3f, 0.15f}, {300, 120}), "No")->onClick().Add([self] {
    if (auto* x = self.get()) x->BackButton();
  });
}

}  // namespace

void SoundscapeContent::Register() {
  auto reg = [](const ui::ScreenAddress& a, const std::string& name, engine::content::TemplateBuilder build) {
    ui::templates::RegisterTemplate(a, name, std::move(build));
  };
  reg(addresses::SETUP, "SoundScapeInstruction", BuildInstructions);
  reg(addresses::LOADING, "SoundScapeLoading", BuildLoading);
  // The lambdas fix the tablet flag, as a template builder takes only the root object.
  reg(addresses::GAME, "SoundScape", [](GameObject& o) { BuildGame(o, false); });
  reg(addresses::GAME_TABLET, "SoundScapeTablet", [](GameObject& o) { BuildGame(o, true); });
  reg(addresses::RECORD_POPUP, "RecordWarning", BuildRecordPopup);
  reg(addresses::QUIT_POPUP, "SSQuit", BuildQuitPopup);
  reg(addresses::SCAN, "SSScanWindow", BuildScan);
  // Registered under the guid and the readable address, so the theme can be loaded by either key.
  for (const char* key : {addresses::JUNGLE_THEME.guid, addresses::JUNGLE_THEME.address})
    engine::content::Addressables::RegisterAsset<SoundScapeData>(key, [](const nlohmann::json&) {
      auto* theme = engine::ScriptableObject::CreateInstance<SoundScapeData>();
      theme->SetName("Jungle");
      theme->_title = JUNGLE_TITLE;
      theme->_themeSprite = "JungleLogo";
      theme->_themeColor = engine::Color::green();
      theme->_iconColor = engine::Color::yellow();
      // The order follows the groups below: birds, roar and rain for buttons 0, 1 and 2.
      theme->_iconList = {"IconBirds", "IconRoar", "IconRain"};
      theme->_audioPrefab = {"JungleSounds", [](GameObject& root) {
                               // SSButton numbers variations by their order here, so Chirp is 0
                               // and Tweet is 1. Recordings keep these numbers, so reordering the
                               // list changes what a kept recording plays.
                               Group(root, "Birds", {{"Chirp", 1.f}, {"Tweet", 1.5f}});
                               Group(root, "Roar", {{"Roar", 0.8f}});
                               Group(root, "Rain", {{"Drizzle", 2.f}, {"Pour", 3.f}});
                             }};
      // The aliasing constructor shares the object's existing ownership while keeping the derived
      // type. Wrapping the raw pointer in a new shared_ptr would create a second owner that
      // deletes the object again.
      return std::shared_ptr<SoundScapeData>(theme->shared_from_this(), theme);
    });
}

}  // namespace ca::zepho::soundscape
