/*
 * Builds a small but complete soundscape game in code, so tests can open windows and press buttons
 * as a player would. SetUp prepares texts, playlists and theme data, then registers a builder for
 * each window under a key; a window's objects come into being when something opens that key.
 * OpenGame hands the theme data to the game window and keeps the window in a member that the
 * accessors read, so it has to run before them. StartRecording goes through the popup, and StepFor
 * lets time pass between presses. Tests read the result from the controls' active states.
 */
#pragma once
// A soundscape theme on a fresh engine with the window manager: the game window with three
// sound buttons, its record and play controls, the music switch and counters; the record
// popup, the quit popup, the instruction window and a loading window; a "Theme" playlist
// controller and the theme's audio template (groups "Birds", "Roar" and "Rain").
#include <any>
#include <string>

#include "core/audio/audio.h"
#include "core/progress/game_progress.h"
#include "framework/ui/canvas_group_animations.h"
#include "games/soundscape/mm_window.h"
#include "games/soundscape/record_warning.h"
#include "games/soundscape/sound_scape_instruction.h"
#include "games/soundscape/ss_controller.h"
#include "games/soundscape/ss_play_button.h"
#include "games/soundscape/ss_quit.h"
#include "games/soundscape/ss_record_button.h"
#include "games/soundscape/ss_toggle_theme.h"
#include "platform/audio/audio_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/playlist_controller.h"
#include "platform/audio/sound_group_object.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {

using ca::zepho::Audio;
using ca::zepho::MMWindow;
using ca::zepho::RecordWarning;
using ca::zepho::SoundScapeData;
using ca::zepho::SoundScapeInstruction;
using ca::zepho::SSButton;
using ca::zepho::SSController;
using ca::zepho::SSPlayButton;
using ca::zepho::SSQuit;
using ca::zepho::SSRecordButton;
using ca::zepho::SSToggleTheme;
using ca::zepho::ui::CanvasGroupAnimations;
using ca::zepho::ui::templates::AddButton;
using ca::zepho::ui::templates::AddImage;
using ca::zepho::ui::templates::AddRect;
using ca::zepho::ui::templates::AddText;
using ca::zepho::ui::templates::MakeWindowRoot;
using ca::zepho::ui::templates::Place;
using engine::GameObject;
using engine::audio::AudioManager;
using engine::audio::PlaylistController;

// Each window or asset has its own key. A WindowReference made from a key opens whatever template
// was registered under it, so registering and opening must use the same constant.
inline const std::string kGameKey = "00000000000000000000000000005501";
inline const std::string kRecordPopupKey = "00000000000000000000000000005502";
inline const std::string kLoadingKey = "00000000000000000000000000005503";
inline const std::string kInstructionsKey = "00000000000000000000000000005504";
inline const std::string kQuitKey = "00000000000000000000000000005505";
inline const std::string kGameTabletKey = "00000000000000000000000000005506";
inline const std::string kDataKey = "00000000000000000000000000005507";
inline const char* kTitleTerm = "Games/SoundScape/Jungle";
inline const char* kReplaceTerm = "Games/SoundScape/Replace";

class SoundscapeTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Terms({{kTitleTerm, "Jungle Beats"}, {kReplaceTerm, "Your recording will be replaced"}});
    // The clip order matters: tests expect the first one, "MenuTheme", when the menu music is
    // back.
    AudioManager::CreatePlaylist("Theme", {{"MenuTheme", 60.f}, {"HomeTheme", 90.f}});
    // The game's music has a separate playlist, so the current clip's name tells whether the menu
    // or the game is playing.
    AudioManager::CreatePlaylist(MMWindow::RUVUDEDOZ_THEME, {{"Drums", 60.f}});
    auto* o = GameObject::Create("Theme");
    o->AddComponent<engine::audio::AudioSource>();
    theme = o->AddComponent<PlaylistController>();

    data = engine::ScriptableObject::CreateInstance<SoundScapeData>();
    data->_title = kTitleTerm;
    data->_themeSprite = "JungleLogo";
    data->_themeColor = engine::Color::blue();
    data->_iconColor = engine::Color::yellow();
    // Three icons for three sound buttons, in the same order as the groups below: birds, roar,
    // rain.
    data->_iconList = {"IconBirds", "IconRoar", "IconRain"};
    // The group names are the sound names that turn up in the analytics. Birds has two variations
    // that share the name "Chirp" but differ in length, so a clip name alone doesn't identify a
    // variation.
    data->_audioPrefab = {"JungleSounds", [](GameObject& root) {
                            Group(root, "Birds", {{"Chirp", 1.f}, {"Chirp", 2.f}, {"Tweet", 3.f}});
                            Group(root, "Roar", {{"Roar1", 0.5f}});
                            Group(root, "Rain", {{"Drizzle", 2.f}, {"Pour", 4.f}});
                          }};

    // The builders capture nothing, so a template never holds a pointer into the fixture; the
    // theme reaches the window through the open argument instead.
    RegisterWindow(kGameKey, "SoundScape", [](GameObject& root) { BuildGame(root); });
    RegisterWindow(kRecordPopupKey, "RecordWarning", [](GameObject& root) {
      auto* w = MakeWindowRoot<RecordWarning>(root, {WindowLayers::Popup, Window::BackBehaviour::Close, false, false});
      w->_logo = AddImage(root, "Logo", Place::Fill());
      w->_title = root.AddComponent<engine::localization::LocalizationParams>();
      w->_titleText = AddText(root, "Title", Place::Fill(), "Record?");
      w->_message = AddText(root, "Message", Place::Fill(), "Record a {Theme} track");
      // These parameters sit on the message's own object and the title's on the root, so the two
      // texts can be filled in separately.
      w->_noRecord = w->_message.get()->gameObject()->AddComponent<engine::localization::LocalizationParams>();
      w->_text = kReplaceTerm;
      w->_yesButton = AddButton(root, "Yes", Place::Fill(), "Yes");
    });
    RegisterWindow(kLoadingKey, "SSLoading", [](GameObject& root) {
      MakeWindowRoot<SectionWindow>(root, {WindowLayers::Loading, Window::BackBehaviour::Ignore, false, false});
    });
    RegisterWindow(kInstructionsKey, "SSInstructions", [](GameObject& root) {
      auto* w = MakeWindowRoot<SoundScapeInstruction>(
          root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, false});
      // The pages are added in order, so a page's place in the list is the index that navigation
      // uses. Tests count on the last one being 2.
      for (int i = 0; i < 3; ++i)
        w->_groups.emplace_back(AddRect(root, "Page" + std::to_string(i), Place::Fill())->AddComponent<CanvasGroupAnimations>());
      w->_backArrow = AddRect(root, "BackArrow", Place::Fill());
      w->_forwardArrow = AddRect(root, "ForwardArrow", Place::Fill());
      w->_button = AddRect(root, "Skip", Place::Fill());
      w->_loading = WindowReference(kLoadingKey);
      // Leaving without a menu shell loads this scene, which the tests look for in the journal.
      w->_mainSceneRef = engine::content::AssetReference(screens::MAIN_SCENE.guid);
    });
    RegisterWindow(kQuitKey, "SSQuit", [](GameObject& root) {
      auto* w = MakeWindowRoot<SSQuit>(root, {WindowLayers::Popup, Window::BackBehaviour::Ignore, false, false});
      w->_logo = AddImage(root, "Logo", Place::Fill());
      w->_title = root.AddComponent<engine::localization::LocalizationParams>();
      w->_loading = WindowReference(kLoadingKey);
      w->_instructions = WindowReference(kInstructionsKey);
    });
  }

  static void RegisterWindow(const std::string& key, const std::string& name, engine::content::TemplateBuilder build) {
    engine::content::Addressables::RegisterTemplate(key, name, std::move(build));
  }

  // Adds one sound group as a child of the audio template's root; the child's name is the group's
  // name, and its variations are moved in whole.
  static void Group(GameObject& root, const std::string& name, std::vector<engine::audio::VariationInfo> variations) {
    auto* g = GameObject::Create(name, root.transform())->AddComponent<engine::audio::SoundGroupObject>();
    g->variations = std::move(variations);
  }

  // Static and free of fixture state, so that a derived fixture can register the same layout under
  // another key. Child names such as "Pulse" or "PlayBlocker" are used by Shown to find the
  // controls, so a rename here must be made there too.
  static void BuildGame(GameObject& root) {
    auto* w = MakeWindowRoot<MMWindow>(root, {WindowLayers::Middleground, Window::BackBehaviour::Ignore, false, false});
    w->_loading = WindowReference(kLoadingKey);
    w->_instructions = WindowReference(kInstructionsKey);
    w->_title = AddText(root, "Title", Place::Fill());
    w->_themeLogo = AddImage(root, "Logo", Place::Fill());
    // The counters are created early because the window and the music switch at the end both refer
    // to this one component.
    w->_tDHelper = GameObject::Create("Counters", root.transform())->AddComponent<ca::zepho::RuvUdedozTDHelper>();
    auto* play = AddButton(root, "Play", Place::Fill());
    play->gameObject()->AddComponent<SSPlayButton>();
    auto* record = AddButton(root, "Record", Place::Fill())->gameObject()->AddComponent<SSRecordButton>();
    record->_recordPopup = WindowReference(kRecordPopupKey);
    auto* controller = GameObject::Create("Controller", root.transform())->AddComponent<SSController>();
    controller->_pulse = AddRect(root, "Pulse", Place::Fill());
    controller->_playBlocker = AddRect(root, "PlayBlocker", Place::Fill());
    controller->_recordSpinWheel = AddRect(root, "RecordSpin", Place::Fill());
    controller->_playSpinWheel = AddRect(root, "PlaySpin", Place::Fill());
    controller->_recordBlocker = AddRect(root, "RecordBlocker", Place::Fill());
    // As built, the pulse and the play blocker are active while both spin wheels and the record
    // blocker are off; in the notation of ControlState that is 11000, before any script changes
    // it.
    controller->_recordSpinWheel.get()->SetActive(false);
    controller->_playSpinWheel.get()->SetActive(false);
    controller->_recordBlocker.get()->SetActive(false);
    // Points at the image on the play button's own object, so a change made by the controller
    // shows on the button itself.
    controller->_playButton = play->gameObject()->GetComponent<engine::ui::Image>();
    w->_sSController = controller;
    // The loop index is the button's place in the window's list, and Sound(i) uses the same
    // number, so 0 is birds and 2 is rain.
    for (int i = 0; i < 3; ++i) {
      auto* button = AddButton(root, "Sound" + std::to_string(i), Place::Fill());
      auto* ss = button->gameObject()->AddComponent<SSButton>();
      ss->_buttonImage = button->gameObject()->GetComponent<engine::ui::Image>();
      // The icon is a child with an image of its own, so it can be coloured apart from the
      // button's background.
      ss->_icon = AddImage(*button->gameObject(), "Icon", Place::Fill());
      ss->_selectedColor = engine::Color::red();
      w->_sSButtons.emplace_back(ss);
    }
    auto* music = GameObject::Create("Music", root.transform());
    auto* toggle = music->AddComponent<SSToggleTheme>();
    // The button is a child of the object that carries the switch component, next to the red and
    // green faces.
    AddButton(*music, "Switch", Place::Fill());
    toggle->_redButton = AddRect(*music, "Red", Place::Fill())->AddComponent<CanvasGroupAnimations>();
    toggle->_greenButton = AddRect(*music, "Green", Place::Fill())->AddComponent<CanvasGroupAnimations>();
    // The switch shares the window's counters, so music periods and sound presses end up in the
    // same visit.
    toggle->_tDController = w->_tDHelper;
  }

  // Opens the window with the theme as a raw SoundScapeData pointer inside the any; the receiver
  // has to ask for exactly that type. If the window doesn't open, game is null and the accessors
  // below must not be called.
  MMWindow* OpenGame() {
    UI::Open(WindowReference(kGameKey), std::any(data));
    EXPECT_TRUE(Settle(false));
    game = UI::GetWindow<MMWindow>();
    return game;
  }
  // Takes an index from 0 to 2; there is no range check.
  SSButton* Sound(int i) const { return game->_sSButtons[static_cast<size_t>(i)].get(); }
  // The flag makes the search include inactive objects, so the button is found even while it is
  // hidden.
  SSPlayButton* Play() const { return game->GetComponentInChildren<SSPlayButton>(true); }
  SSRecordButton* Recorder() const { return game->GetComponentInChildren<SSRecordButton>(true); }
  SSController* Controls() const { return game->_sSController.get(); }
  // Looks among the window's children by name. A name that isn't found reads as not shown, so a
  // misspelt one looks just like a hidden control; activeSelf ignores whether a parent is off.
  bool Shown(const std::string& name) const {
    auto* t = game->transform()->Find(name);
    return t && t->gameObject()->activeSelf();
  }
  // "blocker pulse recordSpin playSpin recordBlocker" as 0/1.
  std::string ControlState() const {
    std::string s;
    for (const char* n : {"PlayBlocker", "Pulse", "RecordSpin", "PlaySpin", "RecordBlocker"}) s += Shown(n) ? '1' : '0';
    return s;
  }
  // Starts a recording through the popup's yes.
  void StartRecording() {
    // The first press doesn't record yet: it opens the popup, and the popup's yes starts the
    // recording.
    Recorder()->Record();
    ASSERT_TRUE(Settle(false));
    auto* popup = UI::GetWindow<RecordWarning>();
    // A failed assertion here leaves this helper but not the calling test, which carries on
    // without a running recording.
    ASSERT_NE(popup, nullptr);
    popup->Yes();
    ASSERT_TRUE(Recorder()->_IsRecording());
  }
  // Steps whole frames for about `seconds` (game and real time move together).
  static void StepFor(double seconds) {
    // Adding a half before the cut rounds to the nearest frame, so a quotient of 23.99 gives 24
    // steps and not 23.
    int frames = static_cast<int>(seconds / kFrame + 0.5);
    Step(frames);
  }

  // Plain pointers that the fixture doesn't free. The data and the playlist controller are set in
  // SetUp; the game window stays null until OpenGame has run.
  SoundScapeData* data = nullptr;
  MMWindow* game = nullptr;
  PlaylistController* theme = nullptr;
};

}  // namespace kuvo::testing
