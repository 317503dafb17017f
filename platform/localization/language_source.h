#pragma once
// A table of translated texts: terms by language.
//
// Table layout (as delimited text, see csv.h): the first record is the header, whose first
// field names the term column ("Term") and whose further fields name one language each,
// "Name (code)" or just "Name"; every further record is a term followed by its text in
// each language, an empty field meaning "not translated". Records without a term are
// skipped. Terms may be grouped by a category, written as "category/term".
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::localization {

struct Language {
  std::string name;  // e.g. "English"
  std::string code;  // e.g. "en"; may be empty
  friend bool operator==(const Language&, const Language&) = default;
};

// What a text shows for a term that has no translation in the language asked for.
enum class MissingTranslation {
  Fallback = 0,     // the fallback language's text
  ShowWarning = 1,  // a visible warning naming the term (for finding gaps during development)
  Empty = 2,        // nothing
};

// How an imported table meets the terms already there.
enum class ImportMode {
  Replace = 0,  // the table's terms replace all terms of the source
  Merge = 1,    // the table's texts overwrite those of the same term and language; others stay
  AddNew = 2,   // only terms the source does not have yet are taken
};

class LanguageSource {
 public:
  MissingTranslation missingTranslation = MissingTranslation::Fallback;

  const std::vector<Language>& languages() const { return _languages; }
  // Adds a language (or gives the index of the one with that name).
  size_t AddLanguage(const std::string& name, const std::string& code = "");
  std::optional<size_t> LanguageIndex(std::string_view name) const;
  std::optional<size_t> LanguageIndexFromCode(std::string_view code) const;

  // The language used when a text is missing: the one set, else the first language.
  std::optional<size_t> FallbackLanguageIndex() const;
  void SetFallbackLanguage(const std::string& name) { _fallbackLanguage = name; }

  bool HasTerm(std::string_view term) const;
  size_t TermCount() const { return _terms.size(); }
  std::vector<std::string> Terms() const;
  void SetTranslation(const std::string& term, const std::string& language, const std::string& text);
  void RemoveTerm(std::string_view term);
  void ClearTerms() { _terms.clear(); }

  // The text of `term` in the language at `languageIndex`; none when the term is unknown or
  // has no text in that language.
  std::optional<std::string> TranslationIn(std::string_view term, size_t languageIndex) const;
  // The text of a known term in a language, with this source's handling of a missing text
  // applied; none when the term is unknown.
  std::optional<std::string> Translate(std::string_view term, size_t languageIndex) const;

  // The warning shown in place of a missing text.
  static std::string MissingWarning(std::string_view term, std::string_view language);

  // Reads a table (layout above) into the source: `category` (may be empty) is put in front
  // of every term. The whole table is read before anything changes, so a table that cannot
  // be read (CsvError, std::invalid_argument for a bad header) leaves the source as it was.
  // Gives the number of terms taken.
  size_t ImportCsv(std::string_view category, std::string_view text, ImportMode mode, char separator = ',');

 private:
  std::vector<Language> _languages;
  std::optional<std::string> _fallbackLanguage;
  // term -> text per language index ("" where not translated)
  std::map<std::string, std::vector<std::string>, std::less<>> _terms;
};

}  // namespace engine::localization
