/*
 * Checks the text lookup end to end, from a CSV table to the string a component shows. The tests
 * add a source, fill it with ImportCsv or SetTranslation, and then read it in two ways: by term
 * and language index on the source itself, or through the static Localization calls, which apply
 * the current language, the fallback rule and parameters. Later tests put parameter holders and
 * text components on game objects and watch a language or parameter change reach them. Sources,
 * the current language and the text writer are static state, so the fixture resets them around
 * each test.
 */
#include "platform/localization/localization.h"

#include <gtest/gtest.h>

#include "platform/engine/object.h"
#include "platform/localization/csv.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_string.h"
#include "platform/localization/localized_text.h"
#include "tests/support/engine_fixture.h"

namespace engine::localization {
namespace {

// Sources and the text writer are reached through static calls and so are not tied to the life of
// a fixture object. The base set-up runs first and the base tear-down last, which keeps the engine
// up while this class touches them.
class LocalizationTest : public kuvo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Lookups take the earliest source that has the term, so a source left from a previous test
    // would answer before the one a test adds.
    Localization::ResetForTests();
  }
  void TearDown() override {
    // A test may install a writer that captures its own local variables by reference. Those are
    // gone by now, so the writer is removed before the engine tears its objects down.
    LocalizedText::SetTextWriter(nullptr);
    EngineTest::TearDown();
  }
};

// One row per parsing rule: an empty cell (Menu/Quit in French), doubled quotes and a comma inside
// quotes (Card/Title), a line break inside quotes (Card/Facts), and a last row whose term is
// empty.
const char* kTable =
    "Term,English (en),Français (fr)\n"
    "Menu/Play,Play,Jouer\n"
    "Menu/Quit,Quit,\n"
    "Card/Title,\"Meet {DinoName}, the \"\"king\"\"\",\"Voici {DinoName}\"\n"
    "Card/Facts,\"Line one\nLine two\",\"Ligne un, ligne deux\"\n"
    ",ignored,ignorée\n";

TEST_F(LocalizationTest, ImportsATableWithQuotedFields) {
  auto& source = Localization::AddSource();
  // Five records follow the header, but the one without a term is skipped. The line break inside
  // Card/Facts does not begin a new record, so the count is 4.
  EXPECT_EQ(source.ImportCsv("", kTable, ImportMode::Replace), 4u);
  ASSERT_EQ(source.languages().size(), 2u);
  // The header cell "Français (fr)" is split into a name and a code.
  EXPECT_EQ(source.languages()[1], (Language{"Français", "fr"}));
  EXPECT_EQ(source.TranslationIn("Card/Facts", 0), "Line one\nLine two");
  EXPECT_EQ(source.TranslationIn("Card/Facts", 1), "Ligne un, ligne deux");
  EXPECT_EQ(source.TranslationIn("Card/Title", 0), "Meet {DinoName}, the \"king\"");
  // An empty cell counts as no translation, not as an empty text; the fallback rules depend on
  // that difference.
  EXPECT_EQ(source.TranslationIn("Menu/Quit", 1), std::nullopt);
  // No language has been selected here, and the current one is the table's first.
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
  EXPECT_EQ(Localization::GetLanguageCode("Français"), "fr");
}

TEST_F(LocalizationTest, ImportModes) {
  auto& source = Localization::AddSource();
  source.ImportCsv("", "Term,English\nA,a\nB,b\n", ImportMode::Replace);
  // AddNew takes C but leaves the existing B alone, so "b2" is dropped.
  source.ImportCsv("", "Term,English\nB,b2\nC,c\n", ImportMode::AddNew);
  EXPECT_EQ(source.Terms(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(source.TranslationIn("B", 0), "b");
  // Merge appends German as index 1 and fills it for B. The empty English cell does not erase "b".
  source.ImportCsv("", "Term,English,German (de)\nB,,bee\n", ImportMode::Merge);
  EXPECT_EQ(source.TranslationIn("B", 0), "b");
  EXPECT_EQ(source.TranslationIn("B", 1), "bee");
  // Replace discards the earlier terms, so A, B and C are gone and Z alone remains.
  source.ImportCsv("", "Term,English\nZ,z\n", ImportMode::Replace);
  EXPECT_EQ(source.Terms(), std::vector<std::string>{"Z"});
  // A category groups the table's terms.
  source.ImportCsv("Menus", "Term,English\nPlay,Play\n", ImportMode::Merge);
  // The category is put before the term with a slash: "Menus" and "Play" give "Menus/Play".
  EXPECT_EQ(source.TranslationIn("Menus/Play", 0), "Play");
}

// A table as wide as it is long where each row translates one language: what it costs
// follows the texts it holds, and every text the table leaves out reads as missing,
// whichever language came first.
TEST_F(LocalizationTest, AWideSparseTableReadsAsItStands) {
  // Stored as a full grid this would be 3000 x 3000, or nine million cells, for just 3000 texts.
  constexpr int kLanguages = 3000;
  std::string table = "Term";
  for (int l = 0; l < kLanguages; ++l) table += ",L" + std::to_string(l);
  table += ",L7 (xx)\n";  // the same language again: one column more, no language more
  // Row l has l + 1 commas before its text, which puts it in the column of language l: row 2 is
  // "T2,,,t", so its text belongs to L2. Rows stop after that text, and the columns they do not
  // reach count as missing.
  for (int l = 0; l < kLanguages; ++l) table += "T" + std::to_string(l) + std::string(static_cast<size_t>(l) + 1, ',') + "t\n";
  auto& source = Localization::AddSource();
  source.missingTranslation = MissingTranslation::Empty;
  ASSERT_EQ(source.ImportCsv("", table, ImportMode::Replace), static_cast<size_t>(kLanguages));
  ASSERT_EQ(source.languages().size(), static_cast<size_t>(kLanguages));
  // The first L7 header has no code; the repeated column supplies "xx" while the language keeps
  // its index 7.
  EXPECT_EQ(source.languages()[7], (Language{"L7", "xx"}));
  // Covers both ends, a neighbour and the language with two columns. For the last l, l + 1 is
  // 3000, one past the final language, and must read as missing too.
  for (int l : {0, 1, 7, kLanguages - 1}) {
    SCOPED_TRACE(l);
    const std::string term = "T" + std::to_string(l);
    EXPECT_EQ(source.TranslationIn(term, static_cast<size_t>(l)), "t");
    EXPECT_EQ(source.TranslationIn(term, static_cast<size_t>(l + 1)), std::nullopt);
    // Asks for the last language, in which just the last row has a text. The others give an empty
    // string because missingTranslation is Empty.
    EXPECT_EQ(source.Translate(term, kLanguages - 1), l == kLanguages - 1 ? "t" : "");
  }

  // Languages added later reach terms already there; merging and replacing keep their rules.
  source.ImportCsv("", "Term,Extra,L0\nT0,e,\n", ImportMode::Merge);
  // Columns are matched by language name, not position: L0 stays index 0 although it comes second
  // in this table, and Extra is appended at index 3000. The empty L0 cell leaves "t" in place.
  EXPECT_EQ(source.TranslationIn("T0", 0), "t");
  EXPECT_EQ(source.TranslationIn("T0", kLanguages), "e");
  EXPECT_EQ(source.TranslationIn("T1", kLanguages), std::nullopt);
  source.SetTranslation("T1", "Extra", "f");
  EXPECT_EQ(source.TranslationIn("T1", kLanguages), "f");
  // The same term twice in one table makes one term, and the second row fills what the first left
  // empty.
  source.ImportCsv("", "Term,L0\nT0,\nT0,again\n", ImportMode::Replace);
  EXPECT_EQ(source.TermCount(), 1u);
  EXPECT_EQ(source.TranslationIn("T0", 0), "again");
  EXPECT_EQ(source.TranslationIn("T0", kLanguages), std::nullopt);
}

// Uses Replace, the mode that drops existing terms, so a table that failed halfway through being
// applied would lose A. The import has to throw before it alters the source.
TEST_F(LocalizationTest, ABrokenTableChangesNothing) {
  auto& source = Localization::AddSource();
  source.ImportCsv("", "Term,English\nA,a\n", ImportMode::Replace);
  const std::pair<const char*, std::string> broken[] = {
      {"unterminated quote", "Term,English\nB,\"b\n"},
      {"no language column", "Term\nB\n"},
      {"empty", ""},
      {"blank language", "Term, \nB,b\n"},
  };
  for (const auto& [name, text] : broken) {
    SCOPED_TRACE(name);
    EXPECT_ANY_THROW(source.ImportCsv("", text, ImportMode::Replace));
    EXPECT_EQ(source.Terms(), std::vector<std::string>{"A"});
  }
}

TEST_F(LocalizationTest, MissingTranslations) {
  auto& source = Localization::AddSource();
  source.ImportCsv("", kTable, ImportMode::Replace);
  ASSERT_TRUE(Localization::SetCurrentLanguage("Français"));
  EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Jouer");

  // The current language is French, where Menu/Quit has no text, so each mode shows a different
  // answer for the same lookup.
  struct Case {
    MissingTranslation mode;
    std::string expected;
  };
  const Case cases[] = {
      {MissingTranslation::Fallback, "Quit"},
      {MissingTranslation::ShowWarning, LanguageSource::MissingWarning("Menu/Quit", "Français")},
      {MissingTranslation::Empty, ""},
  };
  for (const auto& c : cases) {
    // The mode takes effect at the next lookup; the table need not be imported again.
    source.missingTranslation = c.mode;
    EXPECT_EQ(Localization::GetTranslation("Menu/Quit"), c.expected);
  }
  // The fallback language can be another than the first.
  source.missingTranslation = MissingTranslation::Fallback;
  // Adds German as a new language. The term has neither an English nor a French text, so the
  // lookup succeeds only once German is the fallback.
  source.SetTranslation("Only/German", "German", "nur");
  source.SetFallbackLanguage("German");
  EXPECT_EQ(Localization::GetTranslation("Only/German"), "nur");
  // Unknown terms and languages.
  EXPECT_EQ(Localization::TryGetTranslation("No/Such/Term"), std::nullopt);
  // A refused switch returns false and leaves the current language as it was.
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "Français");
}

// Sources are asked in the order they were added: both have A and the first wins, while B falls
// through to the second.
TEST_F(LocalizationTest, LaterSourcesAnswerTermsTheFirstLacks) {
  Localization::AddSource().SetTranslation("A", "English", "first");
  auto& second = Localization::AddSource();
  second.SetTranslation("A", "English", "second");
  second.SetTranslation("B", "English", "only second");
  EXPECT_EQ(Localization::GetTranslation("A"), "first");
  EXPECT_EQ(Localization::GetTranslation("B"), "only second");
}

TEST_F(LocalizationTest, ParametersLocalFirstThenGlobal) {
  auto& source = Localization::AddSource();
  source.ImportCsv("", kTable, ImportMode::Replace);

  auto* selection = GameObject::Create("Selection");
  auto* global = selection->AddComponent<LocalizationParams>();
  global->SetGlobal(true);
  global->SetParameterValue("DinoName", "Rex");
  EXPECT_EQ(Localization::GetTranslation("Card/Title"), "Meet Rex, the \"king\"");

  auto* card = GameObject::Create("Card");
  auto* label = GameObject::Create("Label", card->transform());
  card->AddComponent<LocalizationParams>()->SetParameterValue("DinoName", "Local Rex");
  // The label has no parameters of its own. The search goes up to its parent Card, whose value
  // wins over the global "Rex".
  EXPECT_EQ(Localization::GetTranslation("Card/Title", true, label), "Meet Local Rex, the \"king\"");
  // With false as second argument the placeholders are left unfilled.
  EXPECT_EQ(Localization::GetTranslation("Card/Title", false), "Meet {DinoName}, the \"king\"");

  // Format fields, unknown names and stray braces are left as written.
  EXPECT_EQ(Localization::ApplyParameters("{0} of {DinoName} {Nope} { {x"), "{0} of Rex {Nope} { {x");

  // A disabled or destroyed global holder no longer answers.
  global->SetEnabled(false);
  EXPECT_EQ(Localization::ApplyParameters("{DinoName}"), "{DinoName}");
  // Enabled again, so that the next check shows the effect of destroying the holder and not of the
  // earlier disabling.
  global->SetEnabled(true);
  Object::DestroyImmediate(selection);
  EXPECT_EQ(Localization::ApplyParameters("{DinoName}"), "{DinoName}");
}

TEST_F(LocalizationTest, LocalizeAllRefreshesEveryEnabledText) {
  auto& source = Localization::AddSource();
  source.ImportCsv("", kTable, ImportMode::Replace);
  std::vector<std::pair<std::string, std::string>> written;
  // Records each write as object name and text, so the test can check who was written to and how
  // often.
  LocalizedText::SetTextWriter([&](GameObject& o, const std::string& t) { written.emplace_back(o.name(), t); });

  auto* params = GameObject::Create("Params")->AddComponent<LocalizationParams>();
  params->SetGlobal(true);
  // The last argument holds back the refresh that a parameter change sets off by default, as the
  // later change to "Bronto" shows.
  params->SetParameterValue("DinoName", "Rex", false);

  auto* title = GameObject::Create("Title")->AddComponent<LocalizedText>();
  title->SetTerm("Card/Title");
  auto* play = GameObject::Create("Play")->AddComponent<LocalizedText>();
  play->SetTerm("Menu/Play");
  auto* hidden = GameObject::Create("Hidden")->AddComponent<LocalizedText>();
  hidden->SetTerm("Menu/Play");
  // Disabled after its English text was written, so it still holds "Play" when the language
  // changes.
  hidden->SetEnabled(false);
  EXPECT_EQ(title->text(), "Meet Rex, the \"king\"");
  EXPECT_EQ(written.back(), (std::pair<std::string, std::string>{"Hidden", "Play"}));

  int localized = 0;
  Localization::onLocalize().Add([&] { ++localized; });
  written.clear();
  ASSERT_TRUE(Localization::SetCurrentLanguageCode("fr"));
  EXPECT_EQ(localized, 1);
  EXPECT_EQ(title->text(), "Voici Rex");
  EXPECT_EQ(play->text(), "Jouer");
  EXPECT_EQ(hidden->text(), "Play");
  // Title and Play were written once each; the disabled Hidden was passed over.
  EXPECT_EQ(written.size(), 2u);

  // A parameter change refreshes the texts that use it.
  params->SetParameterValue("DinoName", "Bronto");
  EXPECT_EQ(title->text(), "Voici Bronto");
  // A parameter change goes through the same refresh as a language change, so the handler runs a
  // second time.
  EXPECT_EQ(localized, 2);

  // Re-enabled texts catch up; unknown terms keep the text they had.
  hidden->SetEnabled(true);
  // It missed the switch to French while disabled, and enabling it looks its term up again.
  EXPECT_EQ(hidden->text(), "Jouer");
  play->SetTerm("No/Such/Term");
  EXPECT_EQ(play->text(), "Jouer");
  EXPECT_EQ(LocalizedString("Menu/Play").ToString(), "Jouer");
}

}  // namespace
}  // namespace engine::localization
