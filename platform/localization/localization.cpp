/*
 * Answers term lookups from one shared State. A lookup settles the language, asks the sources in
 * the order they were added, and can pass the text found through ApplyParameters, which searches
 * holders from the given object upwards and then the global ones. Components enter and leave the
 * registration lists through the Register and Unregister methods, and LocalizeAll walks the listed
 * texts so that they look their terms up again.
 */
#include "platform/localization/localization.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"

namespace engine::localization {

namespace {

struct State {
  std::vector<std::shared_ptr<LanguageSource>> sources;
  // Language name, not code. It stays unset while the default is in use, so that a kept code can
  // still be matched once its source is added.
  std::optional<std::string> currentLanguage;
  // The kept code last found unknown, reported once.
  std::string unknownKeptCode;
  std::vector<Ref<LocalizationParams>> globalParams;
  std::vector<Ref<LocalizedText>> texts;
  Event<> onLocalize;
};

// Both statics are set up on the first call. The comma expression gives the initialiser a value,
// so the reset hook is added exactly once.
State& S() {
  static State state;
  // Engine resets bring the package back to a fresh start with the rest of the app.
  static const bool hooked = (Engine::onReset().Add([] { Localization::ResetForTests(); }), true);
  (void)hooked;
  return state;
}

// Accepts "Name", "_" and "1st"; refuses "", "0", "12" and anything with a space or another
// character in it.
bool IsParameterName(std::string_view name) {
  if (name.empty()) return false;
  bool allDigits = true;
  for (char c : name) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && c != '_') return false;
    if (c < '0' || c > '9') allDigits = false;
  }
  return !allDigits;
}

// The nearest enabled holder that knows the name wins, so a child's value hides its parent's and
// any local value hides a global one. A null root goes straight to the global holders.
std::optional<std::string> FindParameter(std::string_view name, const GameObject* root) {
  for (const GameObject* o = root; o; o = o->parentObject()) {
    for (auto* holder : o->GetComponents<LocalizationParams>()) {
      if (!holder->isActiveAndEnabled()) continue;
      if (auto v = holder->GetParameterValue(name)) return v;
    }
  }
  // There is no enabled check here because LocalizationParams takes itself off this list when
  // disabled. Holders are asked in order of registration.
  for (const auto& ref : S().globalParams) {
    if (auto* holder = ref.get())
      if (auto v = holder->GetParameterValue(name)) return v;
  }
  return std::nullopt;
}

template <typename T>
void Unregister(std::vector<Ref<T>>& list, T* item) {
  // Null references are swept out along with the item, so entries whose object is gone do not pile
  // up.
  std::erase_if(list, [item](const Ref<T>& r) { return r == nullptr || r.get() == item; });
}

}  // namespace

const std::vector<std::shared_ptr<LanguageSource>>& Localization::Sources() { return S().sources; }

LanguageSource& Localization::AddSource() {
  // The list holds pointers, so the returned reference stays valid while further sources are
  // added. A new source is asked last.
  S().sources.push_back(std::make_shared<LanguageSource>());
  return *S().sources.back();
}

std::vector<Language> Localization::AllLanguages() {
  std::vector<Language> out;
  for (const auto& source : S().sources) {
    for (const auto& lang : source->languages()) {
      // Languages are matched by name alone, and the first source's entry supplies the code, even
      // when that code is empty.
      auto same = std::find_if(out.begin(), out.end(), [&](const Language& l) { return l.name == lang.name; });
      if (same == out.end()) out.push_back(lang);
    }
  }
  return out;
}

std::string Localization::CurrentLanguage() {
  auto& s = S();
  if (s.currentLanguage) return *s.currentLanguage;
  if (const std::string kept = PlayerPrefs::GetString(LANGUAGE_KEY); !kept.empty()) {
    const auto all = AllLanguages();
    auto found = std::find_if(all.begin(), all.end(), [&](const Language& l) { return l.code == kept; });
    if (found != all.end()) {
      // Remembering the match spares later calls the preference lookup.
      s.currentLanguage = found->name;
      return found->name;
    }
    // The sources may still be on their way: only a known language list can refuse it.
    if (!all.empty() && s.unknownKeptCode != kept) {
      s.unknownKeptCode = kept;
      Debug::LogWarning("The kept language '" + kept + "' is not one of the texts' languages; the default is used");
    }
  }
  // This default is returned without being stored, so each call decides afresh until a language is
  // chosen or the kept code is matched.
  for (const auto& source : s.sources)
    if (!source->languages().empty()) return source->languages().front().name;
  return {};
}

std::string Localization::CurrentLanguageCode() { return GetLanguageCode(CurrentLanguage()); }

bool Localization::SetCurrentLanguage(const std::string& name) {
  auto all = AllLanguages();
  if (std::none_of(all.begin(), all.end(), [&](const Language& l) { return l.name == name; })) return false;
  // Must be set before LocalizeAll, because the refreshed texts ask CurrentLanguage again.
  S().currentLanguage = name;
  // A language without a code stores an empty string, which CurrentLanguage reads as nothing kept.
  PlayerPrefs::SetString(LANGUAGE_KEY, GetLanguageCode(name));
  LocalizeAll();
  return true;
}

bool Localization::SetCurrentLanguageCode(const std::string& code) {
  if (code.empty()) return false;
  for (const auto& lang : AllLanguages())
    if (lang.code == code) return SetCurrentLanguage(lang.name);
  return false;
}

std::string Localization::GetLanguageCode(const std::string& name) {
  for (const auto& lang : AllLanguages())
    if (lang.name == name) return lang.code;
  return {};
}

std::optional<std::string> Localization::TryGetTranslation(std::string_view term, bool applyParameters,
                                                           const GameObject* localParametersRoot,
                                                           const std::string& language) {
  const std::string lang = language.empty() ? CurrentLanguage() : language;
  for (const auto& source : S().sources) {
    // The first source with the term settles the answer, even if its text is a warning or empty;
    // later sources are not searched for a better translation.
    if (!source->HasTerm(term)) continue;
    auto index = source->LanguageIndex(lang);
    std::optional<std::string> text;
    if (index) {
      text = source->Translate(term, *index);
    } else {
      // A language this source lacks counts as a missing text in it.
      text = source->Translate(term, source->languages().size());
    }
    if (!text) continue;
    return applyParameters ? ApplyParameters(*text, localParametersRoot) : *text;
  }
  return std::nullopt;
}

std::string Localization::GetTranslation(std::string_view term, bool applyParameters,
                                         const GameObject* localParametersRoot, const std::string& language) {
  return TryGetTranslation(term, applyParameters, localParametersRoot, language).value_or(std::string());
}

std::string Localization::ApplyParameters(std::string_view text, const GameObject* localParametersRoot) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  // Each round copies the text before the next "{" and then either the value or the brace itself.
  // In "{a {Name}" the first candidate is "a {Name", which is no parameter name, so only "{" is
  // copied and the search goes on from "a", finding "{Name}" next.
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view name = text.substr(open + 1, close - open - 1);
    out.append(text.substr(i, open - i));
    std::optional<std::string> value;
    if (IsParameterName(name)) value = FindParameter(name, localParametersRoot);
    if (value) {
      // The value is appended and skipped over, not scanned again, so braces inside a value stay
      // as text.
      out += *value;
      i = close + 1;
    } else {
      // Not a parameter (or an unknown one): keep the brace and look on from after it.
      out.push_back('{');
      i = open + 1;
    }
  }
  out.append(text.substr(i));
  return out;
}

Event<>& Localization::onLocalize() { return S().onLocalize; }

void Localization::LocalizeAll() {
  // A copy is walked because refreshing a text can run listeners that enable or disable other
  // texts, which would change the list during the loop. The check below skips those disabled or
  // gone by then.
  auto snapshot = S().texts;
  for (const auto& ref : snapshot) {
    if (auto* text = ref.get(); text && text->isActiveAndEnabled()) text->OnLocalize();
  }
  S().onLocalize.Invoke();
}

void Localization::RegisterGlobalParameters(LocalizationParams* holder) {
  // Removing first keeps each holder listed once; registering again moves it to the end, behind
  // the other global holders.
  Unregister(S().globalParams, holder);
  S().globalParams.emplace_back(holder);
}

void Localization::UnregisterGlobalParameters(LocalizationParams* holder) { Unregister(S().globalParams, holder); }

void Localization::RegisterText(LocalizedText* text) {
  Unregister(S().texts, text);
  S().texts.emplace_back(text);
}

void Localization::UnregisterText(LocalizedText* text) { Unregister(S().texts, text); }

void Localization::ResetForTests() {
  // The preference under LANGUAGE_KEY is not touched here.
  auto& s = S();
  s.sources.clear();
  s.currentLanguage.reset();
  s.globalParams.clear();
  s.texts.clear();
  s.onLocalize.Clear();
}

}  // namespace engine::localization
