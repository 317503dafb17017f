/*
 * Checks how a device locale becomes a language_COUNTRY text and a country code, first through the
 * device setting and then through the text rule alone.
 */
#include "backend/appcms/native_system_locale.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "tests/support/engine_fixture.h"

namespace ca::zepho {
namespace {

class NativeSystemLocaleTest : public kuvo::testing::EngineTest {};

TEST_F(NativeSystemLocaleTest, LocaleAndCountryFromTheDevice) {
  struct Case {
    const char* deviceLocale;
    const char* locale;
    const char* country;
  };
  // Script parts are dropped and the country is put in upper case: "zh-Hans-CN" gives "zh_CN",
  // "fr_ca" gives "fr_CA". A bare "de" keeps its separator with no country, and blank input gives
  // empty texts.
  const Case cases[] = {
      {"en-US", "en_US", "US"},   {"zh-CN", "zh_CN", "CN"},   {"zh-Hans-CN", "zh_CN", "CN"},
      {"fr_ca", "fr_CA", "CA"},   {"es-419", "es_419", "419"}, {"de", "de_", ""},
      {"", "", ""},               {"  ", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deviceLocale);
    engine::device::Device::SetLocale(c.deviceLocale);
    EXPECT_EQ(NativeSystemLocale::GetNativeSystemLocale(), c.locale);
    EXPECT_EQ(NativeSystemLocale::GetCountryCode(), c.country);
  }
  engine::device::Device::SetLocale("zh-CN");
  EXPECT_TRUE(NativeSystemLocale::CheckForSpecificLocale("CN"));
  // The comparison is case-sensitive.
  EXPECT_FALSE(NativeSystemLocale::CheckForSpecificLocale("cn"));
}

TEST(NativeSystemLocaleText, CountryCodeRule) {
  struct Case {
    const char* text;
    const char* country;
  };
  // The text is cut after its first separator, "-" or "_", and the rest is kept whole, so "a-b_c"
  // gives "b_c".
  const Case cases[] = {{"zh_CN", "CN"}, {"en-GB", "GB"}, {"a-b_c", "b_c"}, {"enUS", ""}, {"", ""}, {"en_", ""}};
  for (const auto& c : cases) EXPECT_EQ(NativeSystemLocale::CountryCodeOf(c.text), c.country) << c.text;
}

}  // namespace
}  // namespace ca::zepho
