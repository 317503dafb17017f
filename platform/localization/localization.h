#pragma once
// The localisation package: translated texts for the whole app.
//
// Texts come from language sources (language_source.h), asked in order: the first source
// that knows a term answers. The current language is chosen by name or code; until one is
// chosen it is the one chosen in an earlier run (its code is kept in the preferences under
// LANGUAGE_KEY), or the first language of the first source that has any when that code is
// unknown (logged) or none was kept.
//
// Parameters: a text may hold "{Name}" placeholders (a name of letters, digits and "_" that
// is not all digits, so "{0}" format fields are left alone). They are filled from the
// parameter holders (LocalizationParams) on the text's own object and its parents first,
// then from the holders registered as global (such as the one holding "DinoName"). A
// placeholder no holder knows stays as written.
//
// Localising everything (LocalizeAll) raises onLocalize and refreshes every enabled
// LocalizedText; a change of language does it too.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/localization/language_source.h"

namespace engine {
class GameObject;
}

namespace engine::localization {

class LocalizationParams;
class LocalizedText;

class Localization {
 public:
  static constexpr const char* LANGUAGE_KEY = "Language";

  // The sources, first asked first.
  static const std::vector<std::shared_ptr<LanguageSource>>& Sources();
  static LanguageSource& AddSource();
  static bool HasSources() { return !Sources().empty(); }

  // Every language of every source, each once, in order of first appearance.
  static std::vector<Language> AllLanguages();
  static std::string CurrentLanguage();
  static std::string CurrentLanguageCode();
  // Makes a known language current (by name), keeps its code for the next runs and
  // localises everything; false (and nothing changed) for a language no source has.
  static bool SetCurrentLanguage(const std::string& name);
  static bool SetCurrentLanguageCode(const std::string& code);
  // The code of a language by its name; empty when unknown.
  static std::string GetLanguageCode(const std::string& name);

  // The text of `term` in the current language (or `language`), with parameters applied when
  // asked; none when no source knows the term.
  static std::optional<std::string> TryGetTranslation(std::string_view term, bool applyParameters = true,
                                                      const GameObject* localParametersRoot = nullptr,
                                                      const std::string& language = "");
  // As TryGetTranslation; the empty text for an unknown term.
  static std::string GetTranslation(std::string_view term, bool applyParameters = true,
                                    const GameObject* localParametersRoot = nullptr,
                                    const std::string& language = "");

  // Fills the "{Name}" placeholders of `text` (local holders of `localParametersRoot` first).
  static std::string ApplyParameters(std::string_view text, const GameObject* localParametersRoot = nullptr);

  // Raised by LocalizeAll, after the texts were refreshed.
  static Event<>& onLocalize();
  static void LocalizeAll();

  // Bookkeeping of the components (called by them).
  static void RegisterGlobalParameters(LocalizationParams* holder);
  static void UnregisterGlobalParameters(LocalizationParams* holder);
  static void RegisterText(LocalizedText* text);
  static void UnregisterText(LocalizedText* text);

  // No sources, no language chosen, no listeners (also done on every engine reset).
  static void ResetForTests();
};

}  // namespace engine::localization
