// Composite formatting of translated texts, and putting translations into text fields.
#include "screens/utilities/composite_format.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "platform/ui/text.h"
#include "screens/utilities/extensions.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using ca::zepho::CompositeFormat;
using ca::zepho::Extensions;
using ca::zepho::FormatArg;
using ca::zepho::FormatError;

// Runs CompositeFormat over a table of formats with their expected texts, then over malformed
// formats that must throw FormatError. The Extensions tests go one level up: a term is looked up,
// formatted if arguments are given, and written into a text field. Only these need the engine
// fixture, for its localization source and Text component.
TEST(CompositeFormatTest, ItemsTakeTheirArgumentFormatAndAlignment) {
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // Doubled braces are literals, so in "{{{0}}}" the outer pairs give "{" and "}" around the item.
  // The format applies before the alignment: 7 with ",3:D2" becomes "07", then " 07". A value that
  // rounds to zero loses its minus sign, as -0.01 does with F1.
  const Case cases[] = {
      {"{0} / {1}", {3, 7}, "3 / 7"},
      {"{1} before {0}", {"b", "a"}, "a before b"},
      {"{0}{0}", {4}, "44"},
      {"{{{0}}}", {5}, "{5}"},
      {"no items", {}, "no items"},
      {"{0:f0} / {1}", {2.5, 9}, "3 / 9"},  // halves away from zero
      {"{0:F0}", {-2.5}, "-3"},
      {"{0:F2}", {1.0 / 3}, "0.33"},
      {"{0:F}", {2}, "2.00"},
      {"{0:F1}", {-0.01}, "0.0"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N}", {1234.5}, "1,234.50"},
      {"{0:P0}", {0.25}, "25 %"},
      {"{0:D3}", {7}, "007"},
      {"{0:d2}", {-5}, "-05"},
      {"{0}", {0.1}, "0.1"},
      {"{0}", {18446744073709551615ull}, "18446744073709551615"},
      {"{0}", {true}, "True"},
      {"[{0,4}]", {7}, "[   7]"},
      {"[{0,-4}]", {7}, "[7   ]"},
      {"[{0,3:D2}]", {7}, "[ 07]"},
      {"[{0,3}]", {"éa"}, "[ éa]"},  // alignment counts characters
      {"{0:N0}", {"text"}, "text"},  // a text ignores number formats
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected);
  }
}

TEST(CompositeFormatTest, MalformedItemsAreErrors) {
  // With the arguments 1.5 and 2, "{2}" is one past the last index, and "{0:D2}" fails because D
  // takes whole numbers and argument 0 has a fraction.
  const char* bad[] = {"{2}", "{0", "a } b", "{x}", "{}", "{0:Q}", "{0,x}", "{0:D2}", "{0:F123}", "{-1}"};
  for (const char* format : bad) {
    SCOPED_TRACE(format);
    EXPECT_THROW(CompositeFormat::Format(format, {1.5, 2}), FormatError);
  }
}

class ExtensionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& source = engine::localization::Localization::AddSource();
    source.AddLanguage("English", "en");
    source.SetTranslation("Stats/Count", "English", "{0} / {1}");
    // A named placeholder is not a valid item for the formatter, so this text only survives if the
    // plain call leaves it unparsed.
    source.SetTranslation("Hello", "English", "Hello {DinoName}");
    source.SetTranslation("Broken", "English", "{0} of {2}");
    engine::localization::Localization::SetCurrentLanguage("English");
    text = engine::GameObject::Create("Text")->AddComponent<engine::ui::Text>();
  }
  engine::ui::Text* text = nullptr;
};

TEST_F(ExtensionsTest, TranslationsGoIntoTheFieldWithoutParameters) {
  Extensions::SetTranslatedText(text, "Hello");
  EXPECT_EQ(text->text(), "Hello {DinoName}");
  // An unknown term clears the field instead of leaving the previous text in it.
  Extensions::SetTranslatedText(text, "Unknown/Term");
  EXPECT_EQ(text->text(), "");
  Extensions::SetTranslatedAndFormattedText(text, "Stats/Count", {3, 7});
  EXPECT_EQ(text->text(), "3 / 7");
  Extensions::SetTranslatedText(nullptr, "Hello");  // no field: nothing to do
}

TEST_F(ExtensionsTest, ATranslationTheArgumentsDoNotFitIsShownAsItStands) {
  engine::LogCapture log;
  // Two arguments fill indices 0 and 1, so "{2}" cannot be resolved; the logged error has to name
  // the term.
  Extensions::SetTranslatedAndFormattedText(text, "Broken", {1, 2});
  EXPECT_EQ(text->text(), "{0} of {2}");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken"));
}

}  // namespace
}  // namespace kuvo::testing
