/*
 * Builds the object trees of the settings, languages, help, web page and wishlist windows in code
 * and hands each window's builder to the template registry under a screen address. A window
 * builder makes the window component on the root first, then adds the controls and stores
 * references to them in the component's public fields, which the window's own methods read later.
 * The taps wired here go through lambdas that hold an engine::Ref and check it before calling the
 * window or row. The builders have internal linkage, so other code reaches them only through what
 * RegisterHeaderTemplates registers.
 */
#include "screens/header/header_templates.h"

#include "framework/ui/kuvo_ui_content.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/localization/localization_params.h"
#include "platform/ui/layout_group.h"
#include "platform/webview/web_view.h"
#include "screens/collection/collection_templates.h"
#include "screens/header/languages.h"
#include "screens/header/settings.h"
#include "screens/help/help_button.h"
#include "screens/help/help_window.h"
#include "screens/help/web_view_button.h"
#include "screens/help/web_view_window.h"
#include "screens/templates/template_kit.h"
#include "screens/windows/instructions.h"
#include "screens/wishlist/wishlist.h"

namespace ca::zepho::ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using templates::AddButton;
using templates::AddImage;
using templates::AddLocalizedText;
using templates::AddRect;
using templates::Place;

// A button whose label shows a term's translation.
engine::ui::Button* AddTermButton(GameObject& parent, const std::string& name, const Place& place,
                                  const std::string& term) {
  engine::ui::Button* button = AddButton(parent, name, place);
  templates::LocalizeLabel(button, term);
  return button;
}

// Puts the back control in the upper left corner and routes it to the window's own BackButton,
// whatever TWindow does there. The lambda holds a Ref instead of the raw pointer, so a tap that
// comes after the window is gone does nothing.
template <typename TWindow>
void BindBack(GameObject& root, TWindow* window) {
  engine::Ref<TWindow> self(window);
  AddButton(root, "Back", Place::At({0.08f, 0.9f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
}

// The topic completes the asset path: "Scan" loads help/Help_Scan. A missing asset gives a warning
// and null, which the callers store as it is, so code that uses the help data has to expect null.
const Instructions* HelpAsset(const std::string& topic) {
  auto* data = engine::Resources::Load<Instructions>("help/Help_" + topic);
  if (!data) engine::Debug::LogWarning("The help topic '" + topic + "' has no help asset");
  return data;
}

// ---- settings ----

engine::ui::Image* AddSwitchImage(GameObject& button, const std::string& name, float x) {
  // x is a fraction of the button's width, so 0.3 and 0.7 put the two images on either side of the
  // middle. The image ignores raycasts so that the button beneath stays the target of the tap.
  engine::ui::Image* image = AddImage(button, name, Place::At({x, 0.5f}, {80, 80}));
  image->SetRaycastTarget(false);
  return image;
}

// One term serves twice, as the button's label and as the title of the web window. The window is
// shared by the web page buttons; the UrlChoice tells their pages apart.
void AddWebPageButton(GameObject& root, const std::string& name, float y, const char* term, UrlChoice choice) {
  engine::ui::Button* button = AddTermButton(root, name, Place::At({0.5f, y}, {600, 100}), term);
  auto* web = button->gameObject()->AddComponent<WebViewButton>();
  web->_title = engine::localization::LocalizedString(term);
  web->_urlChoice = choice;
  web->_window = WindowReference(screens::WEB_VIEW_WINDOW.guid);
}

void BuildSettings(GameObject& root) {
  auto* settings = templates::MakeWindowRoot<Settings>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.88f, 0.95f), HeaderTerms::SETTINGS_TITLE);
  BindBack(root, settings);
  engine::Ref<Settings> self(settings);

  // Both images stay in place; Settings shows the state by tinting them in opposite ways, so it
  // needs both references.
  engine::ui::Button* music = AddTermButton(root, "Music", Place::At({0.3f, 0.75f}, {300, 140}), HeaderTerms::MUSIC);
  settings->_musicOn = AddSwitchImage(*music->gameObject(), "On", 0.3f);
  settings->_musicOff = AddSwitchImage(*music->gameObject(), "Off", 0.7f);
  music->onClick().Add([self] {
    if (auto* s = self.get()) s->ToggleThemeMusic();
  });
  engine::ui::Button* sounds =
      AddTermButton(root, "Sounds", Place::At({0.7f, 0.75f}, {300, 140}), HeaderTerms::SOUNDS);
  settings->_soundsOn = AddSwitchImage(*sounds->gameObject(), "On", 0.3f);
  settings->_soundsOff = AddSwitchImage(*sounds->gameObject(), "Off", 0.7f);
  sounds->onClick().Add([self] {
    if (auto* s = self.get()) s->ToggleMixerMusic();
  });

  // The reference is a local, so the lambdas capture it by value; captured by reference it would
  // dangle once the builder returns.
  WindowReference help(screens::HELP_WINDOW.guid);
  AddTermButton(root, "Help", Place::At({0.5f, 0.6f}, {600, 100}), HeaderTerms::HELP)->onClick().Add([self, help] {
    if (auto* s = self.get()) s->OpenWindow(help);
  });
  WindowReference languages(screens::LANGUAGES.guid);
  AddTermButton(root, "Languages", Place::At({0.5f, 0.5f}, {600, 100}), HeaderTerms::LANGUAGES)
      ->onClick()
      .Add([self, languages] {
        if (auto* s = self.get()) s->OpenWindow(languages);
      });
  AddWebPageButton(root, "Privacy", 0.4f, HeaderTerms::PRIVACY, UrlChoice::PrivacyStatement);
  AddWebPageButton(root, "Terms", 0.3f, HeaderTerms::TERMS, UrlChoice::TermsOfService);
  AddWebPageButton(root, "Ratings", 0.2f, HeaderTerms::RATINGS, UrlChoice::ESRB);

  engine::localization::LocalizedText* trademark =
      AddLocalizedText(root, "TradeMark", Place::Band(0.08f, 0.12f), HeaderTerms::TRADEMARK);
  // The parameters component sits on the text's own object and supplies {Year}; Settings::Init
  // sets the value when the page opens.
  settings->_tradeMark = trademark->gameObject()->AddComponent<engine::localization::LocalizationParams>();
  settings->_versionAndBuildNumberText = templates::AddText(root, "Version", Place::Band(0.03f, 0.07f));
}

// ---- languages ----

void BuildLanguages(GameObject& root) {
  // Back returns to the settings page, which takes this page's place.
  auto* page = templates::MakeWindowRoot<Languages>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::OpenDONOTUSE, false, true});
  // Languages has no BackButton of its own, so the inherited one handles the tap and this
  // reference names the page to open.
  page->SetBackWindowRef(WindowReference(screens::SETTINGS.guid));
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.88f, 0.95f), HeaderTerms::LANGUAGES_TITLE);
  engine::Ref<Languages> self(page);
  AddButton(root, "Back", Place::At({0.08f, 0.9f}, {120, 120}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  GameObject* list = AddRect(root, "List", Place::Band(0.1f, 0.85f));
  // One button per language the texts come in, named after it and labelled with its name.
  const auto all = engine::localization::Localization::AllLanguages();
  for (size_t i = 0; i < all.size(); ++i) {
    // The buttons step down by 0.12 of the list's height: the first sits at 0.9, the second at
    // 0.78, the third at 0.66.
    const float y = 0.9f - 0.12f * static_cast<float>(i);
    // The object's name has to stay the exact language name: LanguageButton compares it with the
    // current language, and Languages::OnClick looks the language code up by it.
    engine::ui::Button* button = AddButton(*list, all[i].name, Place::At({0.5f, y}, {600, 100}), all[i].name);
    auto* language = button->gameObject()->AddComponent<LanguageButton>();
    GameObject* selected = AddImage(*button->gameObject(), "Selected", Place::At({0.9f, 0.5f}, {60, 60}))->gameObject();
    selected->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
    // The mark starts hidden; LanguageButton::Init shows it on the current language's button once
    // the page starts.
    selected->SetActive(false);
    language->_selectedImage = selected;
    // Languages::Start initialises the buttons through this list, so one left out of it would not
    // react to taps.
    page->_btns.emplace_back(language);
  }
}

// ---- help ----

template <typename TButton>
TButton* AddHelpTopic(GameObject& page, const std::string& topic, float y, bool landscape = false) {
  // The topic string is used three times: "AR" names the object, completes the term Help/Topic/AR
  // and picks the asset help/Help_AR. A new topic needs its term and asset under the same
  // spelling.
  engine::ui::Button* button =
      AddTermButton(page, topic, Place::At({0.5f, y}, {600, 110}), "Help/Topic/" + topic);
  auto* help = button->gameObject()->AddComponent<TButton>();
  // Setting the fields after AddComponent is soon enough, as HelpButton::Awake only subscribes the
  // tap and the fields are read when the tap comes.
  help->_landscape = landscape;
  help->_helpData = HelpAsset(topic);
  return help;
}

void BuildHelpWindow(GameObject& root) {
  auto* help = templates::MakeWindowRoot<HelpWindow>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  help->_settingsWindow = WindowReference(screens::SETTINGS.guid);
  // These are terms, not finished texts; HelpWindow::ShowPage translates the one for the page it
  // shows.
  help->helpTitle = HeaderTerms::HELP_TITLE;
  help->_gameTitle = HeaderTerms::HELP_GAMES_TITLE;
  AddImage(root, "Background", Place::Fill());
  help->_titleText = templates::AddText(root, "Title", Place::Band(0.88f, 0.95f));
  BindBack(root, help);

  GameObject* main = AddRect(root, "Main", Place::Band(0.1f, 0.85f));
  // The window shows and hides the buttons in _mainBtns and _gameBtns one by one, while the rects
  // that hold them stay active. A button missing from its list would stay visible on both pages.
  help->_mainBtns.emplace_back(AddHelpTopic<HelpButtonIosAndroid>(*main, "Scan", 0.85f)->gameObject());
  help->_mainBtns.emplace_back(AddHelpTopic<HelpButton>(*main, "Collection", 0.7f)->gameObject());
  help->_mainBtns.emplace_back(AddHelpTopic<HelpButtonIosAndroid>(*main, "AR", 0.55f)->gameObject());
  engine::Ref<HelpWindow> self(help);
  engine::ui::Button* games = AddTermButton(*main, "Games", Place::At({0.5f, 0.4f}, {600, 110}), "Help/Topic/Games");
  games->onClick().Add([self] {
    if (auto* w = self.get()) w->ShowGameOption();
  });
  // The games button counts as a topic, so opening the games page hides it too; from there the
  // window's BackButton leads back.
  help->_mainBtns.emplace_back(games->gameObject());

  GameObject* gamesPage = AddRect(root, "Games", Place::Band(0.1f, 0.85f));
  // The last argument picks the landscape instructions dialog, which only these two games ask for.
  help->_gameBtns.emplace_back(AddHelpTopic<HelpButton>(*gamesPage, "Nurturing", 0.85f, true)->gameObject());
  help->_gameBtns.emplace_back(AddHelpTopic<HelpButton>(*gamesPage, "Orvinet", 0.7f, true)->gameObject());
  auto* runner = AddHelpTopic<OpenRunnerHelpPage>(*gamesPage, "Runner", 0.55f);
  // The runner's topic needs more than its help: DownloadRunner fetches the content under the
  // label, then hands the loading window and both scenes to the start routine.
  runner->_loading = WindowReference(screens::BEHIND_HUD_LOADING.guid);
  runner->_label = engine::content::AssetLabelReference(RunnerLaunch::LABEL);
  runner->_tuto = engine::content::AssetReference(RunnerLaunch::TUTORIAL.guid);
  runner->_scrollmap = engine::content::AssetReference(RunnerLaunch::SCROLL_MAP.guid);
  help->_gameBtns.emplace_back(runner->gameObject());
  help->_gameBtns.emplace_back(AddHelpTopic<HelpButton>(*gamesPage, "Soundscape", 0.4f)->gameObject());
}

// ---- web pages ----

void BuildWebViewWindow(GameObject& root) {
  // This page lies on the popup layer, so it does not take the settings page's place on the
  // foreground layer. Settings::Init closes the popup layer, which also removes a web page left
  // open.
  auto* window = templates::MakeWindowRoot<WebViewWindow>(
      root, {WindowLayers::Popup, Window::BackBehaviour::Close, true, true});
  AddImage(root, "Background", Place::Fill());
  window->_title = templates::AddText(root, "Title", Place::Band(0.9f, 0.96f));
  engine::Ref<WebViewWindow> self(window);
  AddButton(root, "Back", Place::At({0.08f, 0.93f}, {100, 100}), "<")->onClick().Add([self] {
    if (auto* w = self.get()) w->BackButton();
  });
  window->_webView = AddRect(root, "Page", Place::Band(0.f, 0.88f))->AddComponent<engine::webview::WebView>();
}

// ---- wishlist ----

void BuildWishlistedDino(GameObject& root) {
  // A row is no window, so it gets its RectTransform here. The children are placed by fractions of
  // its size: at 1000 wide, the icon holder at 0.12 is centred 120 from the left edge.
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->SetSizeDelta({1000, 220});
  auto* row = root.AddComponent<WishlistedDino>();
  GameObject* iconHolder = AddRect(root, "IconHolder", Place::At({0.12f, 0.5f}, {200, 200}));
  DinoIconOptions options;
  options.forceUnlocked = true;
  // The factory returns the base type. If it gives null or another kind of icon, the row is left
  // without an icon reference.
  if (DinoIconBase* icon = InstantiateDinoIcon(DinoIconUpdatedTemplate(options), iconHolder->transform()))
    row->_icon = dynamic_cast<DinoIconUpdated*>(icon);
  // Alpha 0 keeps the image invisible, where a white image without a picture would show as a plain
  // box.
  engine::ui::Image* toy = AddImage(root, "Toy", Place::At({0.4f, 0.5f}, {200, 200}), engine::Color{1, 1, 1, 0});
  toy->SetRaycastTarget(false);
  row->_toyImage = toy;
  row->_dinoName = templates::AddText(root, "Name", Place::At({0.68f, 0.5f}, {300, 100}));
  engine::Ref<WishlistedDino> self(row);
  AddButton(root, "Delete", Place::At({0.92f, 0.5f}, {120, 120}), "X")->onClick().Add([self] {
    if (auto* r = self.get()) r->DeleteDino();
  });
}

void BuildWishlist(GameObject& root) {
  auto* wishlist = templates::MakeWindowRoot<Wishlist>(
      root, {WindowLayers::Foreground, Window::BackBehaviour::Custom, false, true});
  AddImage(root, "Background", Place::Fill());
  AddLocalizedText(root, "Title", Place::Band(0.88f, 0.95f), HeaderTerms::WISHLIST_TITLE);
  BindBack(root, wishlist);
  GameObject* rows = AddRect(root, "Rows", Place::Band(0.1f, 0.85f));
  // The group stacks the rows, which is why a row sets a size but no position.
  rows->AddComponent<engine::ui::VerticalLayoutGroup>();
  wishlist->_prefabParent = rows->transform();
  // The row is handed over as a name and a build function, not as a finished object, so no row
  // exists yet when the page is built.
  wishlist->_wishlistedDinoPrefab = {"WishlistedDino", BuildWishlistedDino};
  wishlist->_wishlistHelp = HelpAsset("Wishlist");
}

}  // namespace

// Pages name each other by guid: Settings refers to HELP_WINDOW, LANGUAGES and WEB_VIEW_WINDOW
// that way. Dropping a line here therefore still compiles and shows only when a button is tapped.
void RegisterHeaderTemplates() {
  templates::RegisterTemplate(screens::WISHLIST, "Wishlist", BuildWishlist);
  templates::RegisterTemplate(screens::SETTINGS, "Settings", BuildSettings);
  templates::RegisterTemplate(screens::LANGUAGES, "Languages", BuildLanguages);
  templates::RegisterTemplate(screens::HELP_WINDOW, "HelpWindow", BuildHelpWindow);
  templates::RegisterTemplate(screens::WEB_VIEW_WINDOW, "WebViewWindow", BuildWebViewWindow);
}

}  // namespace ca::zepho::ui
