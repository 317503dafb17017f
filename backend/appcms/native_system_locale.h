#pragma once
// The device's locale as the Android platform reports it: language and country joined by
// "_" (en_US), and the country code taken from it. The CMS host choice asks whether the
// country is "CN"; the debug window shows the locale.
#include <string>

namespace ca::zepho {

class NativeSystemLocale {
 public:
  // language + "_" + country; empty when the device reports no locale.
  static std::string GetNativeSystemLocale();
  // The last part of the locale split at "-" (else at "_"); empty without either.
  static std::string GetCountryCode();
  // The same rule for any locale text.
  static std::string CountryCodeOf(const std::string& localeText);
  // Exact, case-sensitive.
  static bool CheckForSpecificLocale(const std::string& countryCodeToCheck);
};

}  // namespace ca::zepho
