#include "backend/appcms/native_system_locale.h"

#include <string_view>
#include <vector>

#include "platform/device/device.h"

namespace ca::zepho {

namespace {

bool Blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::string NativeSystemLocale::GetNativeSystemLocale() {
  // The device profile holds a language tag ("en-US", or just "en"); the platform's
  // default locale gives its language and its country (empty when there is none).
  const std::string& tag = engine::device::Device::locale();
  if (Blank(tag)) return {};
  auto parts = Split(tag, tag.find('-') != std::string::npos ? '-' : '_');
  std::string language(parts.front());
  std::string country;
  // The country is the region part: two letters or three digits, after an optional script.
  for (size_t i = 1; i < parts.size(); ++i) {
    auto p = parts[i];
    if (p.size() == 2 || (p.size() == 3 && p.find_first_not_of("0123456789") == std::string_view::npos)) {
      country = std::string(p);
      for (char& c : country)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      break;
    }
  }
  return language + "_" + country;
}

std::string NativeSystemLocale::GetCountryCode() { return CountryCodeOf(GetNativeSystemLocale()); }

std::string NativeSystemLocale::CountryCodeOf(const std::string& locale) {
  if (Blank(locale)) return {};
  char sep;
  if (locale.find('-') != std::string::npos)
    sep = '-';
  else if (locale.find('_') != std::string::npos)
    sep = '_';
  else
    return {};
  return std::string(Split(locale, sep).back());
}

bool NativeSystemLocale::CheckForSpecificLocale(const std::string& countryCodeToCheck) {
  return GetCountryCode() == countryCodeToCheck;
}

}  // namespace ca::zepho
