// The settings page and the languages page over the menu shell.
#include "backend/appcms/app_environment.h"
#include "core/audio/audio.h"
#include "platform/device/device_clock.h"
#include "platform/engine/application.h"
#include "platform/engine/prefs.h"
#include "platform/localization/localization.h"
#include "scan/paddock/dinosaur_audio_events.h"
#include "screens/header/languages.h"
#include "screens/header/settings.h"
#include "screens/menu/hud_btn.h"
#include "tests/screens/pages/pages_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::Audio;
using ca::zepho::ui::Settings;
using engine::localization::Localization;

class HeaderPagesTest : public PagesTest {
 protected:
  // Gives null when the page did not open. The failed tap is recorded here, and each caller
  // decides whether it can go on.
  Settings* OpenSettings() {
    EXPECT_TRUE(TapAndSettle("Header/Settings"));
    return UI::GetWindow<Settings>();
  }
  // Returns -1 for a missing object or image, a value no expected alpha has, so a wrong path fails
  // the comparison and is not taken for a transparent picture.
  static float Alpha(const Window* w, const std::string& path) {
    auto* o = In(w, path);
    auto* image = o ? o->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->color().a : -1.f;
  }
};

TEST_F(HeaderPagesTest, ClosingTheSettingsReturnsToTheSectionItWasOpenedFrom) {
  struct Case {
    std::string section;  // empty: home, where the shell starts
    std::string foreground;
    std::string background;
  };
  // Both cases run in the same shell without a rebuild, so the order counts: home has to come
  // first, while the shell is still there, and closing the settings brings it back there for the
  // second case.
  for (const Case& c : {Case{"", "none", "none"}, Case{"Footer/Collection", "Collection", "MenuBackground"}}) {
    SCOPED_TRACE(c.section.empty() ? "home" : c.section);
    if (!c.section.empty()) {
      ASSERT_TRUE(TapAndSettle(c.section));
    }
    // Read before the page opens, to show that the page neither replaces the saved section while
    // it is open nor when it closes.
    const auto saved = MenuHUD::LastOpenButton();
    Settings* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Showing(WindowLayers::Foreground), "Settings");
    EXPECT_EQ(Showing(WindowLayers::Background), "MenuBackground");
    EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(MenuHUD::HUDButton::Settings));
    EXPECT_EQ(MenuHUD::LastOpenButton(), saved);

    // Uses the device's back action; the next test leaves through the page's own Back button, so
    // both ways out are covered.
    UiDriver::PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Showing(WindowLayers::Foreground), c.foreground);
    EXPECT_EQ(Showing(WindowLayers::Background), c.background);
    EXPECT_EQ(hud->CurrentToggledButton(), hud->Button(saved));
    EXPECT_EQ(MenuHUD::LastOpenButton(), saved);
    EXPECT_FALSE(hud->Blocked());
  }
}

TEST_F(HeaderPagesTest, SettingsOverACardHideAndSilenceItUntilTheyClose) {
  auto* dino = Wild("Wild_M201");
  ca::zepho::DinosaurDatabase::SetUnlocked(dino);
  DinoWindowUpdated* card = OpenCard(dino);
  ASSERT_NE(card, nullptr);
  // The test adds no sounds itself; they have to be there once the card is open, and the check is
  // fatal because the mute flag is read from them twice.
  auto* sounds = engine::GameObject::FindObjectOfType<ca::zepho::DinosaurAudioEvents>();
  ASSERT_NE(sounds, nullptr);

  Settings* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(card->gameObject()->activeSelf());
  EXPECT_TRUE(sounds->_mute);

  ASSERT_TRUE(Press(settings, "Back"));
  EXPECT_EQ(Showing(WindowLayers::Foreground), "none");
  // Compares the window itself and not its name: the card has to be the one that was hidden, not a
  // new copy.
  EXPECT_EQ(UI::GetWindow(WindowLayers::Middleground), card);
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_FALSE(sounds->_mute);
  // The card is not re-opened over: the section saved is still the collection, with no
  // collection window on show.
  EXPECT_EQ(MenuHUD::LastOpenButton(), MenuHUD::HUDButton::Collection);
}

TEST_F(HeaderPagesTest, TheSettingsShowTheVersionLineTheYearAndTheSwitches) {
  engine::Application::SetVersion("1.4.0");
  engine::device::DeviceClock::SetToday(engine::device::CalendarDate{2031, 5, 2});
  Terms({{"Settings/TradeMark", "(c) {Year} Kuvo"}});
  // The switches are static and a press flips them, so both are set to a known state before the
  // page draws them.
  Audio::_playlistEnabled = true;
  Audio::_soundsEnabled = true;
  Settings* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(TextOf(settings, "Version"),
            "1.4.0_" + ca::zepho::AppEnvironment::_BuildNumber() + "_Production");
  // The year comes from the device clock set above, which replaces {Year} in the term.
  EXPECT_EQ(TextOf(settings, "TradeMark"), "(c) 2031 Kuvo");
  // The side in force is drawn opaque and the other one at 0.2, so each press has to swap the two
  // values. Music is pressed twice to cover both directions.
  EXPECT_FLOAT_EQ(Alpha(settings, "Music/On"), 1.f);
  EXPECT_FLOAT_EQ(Alpha(settings, "Music/Off"), 0.2f);

  ASSERT_TRUE(Press(settings, "Music"));
  EXPECT_FALSE(Audio::_playlistEnabled);
  EXPECT_FLOAT_EQ(Alpha(settings, "Music/On"), 0.2f);
  EXPECT_FLOAT_EQ(Alpha(settings, "Music/Off"), 1.f);
  ASSERT_TRUE(Press(settings, "Sounds"));
  EXPECT_FALSE(Audio::_soundsEnabled);
  EXPECT_FLOAT_EQ(Alpha(settings, "Sounds/On"), 0.2f);
  ASSERT_TRUE(Press(settings, "Music"));
  EXPECT_TRUE(Audio::_playlistEnabled);
  EXPECT_FLOAT_EQ(Alpha(settings, "Music/On"), 1.f);
}

class LanguagesTest : public HeaderPagesTest {
 protected:
  // Adds two languages with the titles of both pages in each, so that a change of language can be
  // read off a page's text.
  void SetUp() override {
    HeaderPagesTest::SetUp();
    auto& source = Localization::AddSource();
    source.AddLanguage("English", "en");
    source.AddLanguage("French", "fr");
    for (auto [term, en, fr] : {std::tuple{"Settings/Title", "Settings", "Réglages"},
                                std::tuple{"Languages/Title", "Languages", "Langues"}}) {
      source.SetTranslation(term, "English", en);
      source.SetTranslation(term, "French", fr);
    }
  }
  // Null if the settings did not open or their button could not be pressed; otherwise whatever
  // window is on the foreground, which the test then checks by name.
  Window* OpenLanguages() {
    Settings* settings = OpenSettings();
    if (!settings || !Press(settings, "Languages")) return nullptr;
    return UI::GetWindow(WindowLayers::Foreground);
  }
};

TEST_F(LanguagesTest, ALanguageTappedBecomesTheInterfacesAndIsKeptForTheNextRun) {
  Window* page = OpenLanguages();
  ASSERT_EQ(NameOf(page), "Languages");
  EXPECT_TRUE(In(page, "List/English/Selected")->activeSelf());
  EXPECT_FALSE(In(page, "List/French/Selected")->activeSelf());
  EXPECT_EQ(TextOf(page, "Title"), "Languages");

  ASSERT_TRUE(Press(page, "List/French"));
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
  // The open page takes the new language at once, without being closed and opened again.
  EXPECT_EQ(TextOf(page, "Title"), "Langues");
  EXPECT_TRUE(In(page, "List/French/Selected")->activeSelf());
  EXPECT_FALSE(In(page, "List/English/Selected")->activeSelf());

  // Back goes to the settings page, already in the new language.
  UiDriver::PressBack();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Showing(WindowLayers::Foreground), "Settings");
  EXPECT_EQ(TextOf(UI::GetWindow(WindowLayers::Foreground), "Title"), "Réglages");

  // A restart: the texts come back, the kept language with them.
  engine::PlayerPrefs::Save();
  engine::PlayerPrefs::ReopenForTests();
  // Drops the sources along with the current language, so the languages have to be added again
  // before the kept one can be matched against them.
  Localization::ResetForTests();
  auto& source = Localization::AddSource();
  source.AddLanguage("English", "en");
  source.AddLanguage("French", "fr");
  EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

TEST_F(LanguagesTest, AnUnknownKeptLanguageFallsBackToTheDefaultAndSaysSo) {
  // Written before the reset, so that the localization starts afresh with the unknown code already
  // in the preferences.
  engine::PlayerPrefs::SetString(Localization::LANGUAGE_KEY, "xx");
  Localization::ResetForTests();
  auto& source = Localization::AddSource();
  source.AddLanguage("English", "en");
  source.AddLanguage("French", "fr");
  // Capturing starts only after the languages are added, so the warning has to come from asking
  // for the current language.
  engine::LogCapture log;
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "'xx'"));
}

}  // namespace
}  // namespace kuvo::testing
