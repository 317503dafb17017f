/*
 * Stores each term with a vector of texts placed by language index, so a language's position in
 * _languages is what ties the lookups together. Languages are appended and not removed, which
 * keeps indices already handed out valid. Texts come in singly through SetTranslation or in bulk
 * through ImportCsv. Reading goes through TranslationIn, on which Translate builds the handling of
 * missing texts. An empty stored text counts as no translation.
 */
#include "platform/localization/language_source.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/localization/csv.h"

namespace engine::localization {

namespace {

// Strips spaces and tabs only. Blank input gives the empty string, so callers can test the result
// with empty().
std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// "English (en)" -> {English, en}; "English" -> {English, ""}.
Language ParseLanguageHeader(std::string_view header) {
  std::string h = Trim(header);
  if (!h.empty() && h.back() == ')') {
    // The last "(" is taken, so brackets inside the name survive: "Chinese (Simplified) (zh)"
    // gives the name "Chinese (Simplified)" and the code "zh".
    auto open = h.rfind('(');
    if (open != std::string::npos) {
      return Language{Trim(std::string_view(h).substr(0, open)), Trim(std::string_view(h).substr(open + 1, h.size() - open - 2))};
    }
  }
  return Language{h, ""};
}

}  // namespace

size_t LanguageSource::AddLanguage(const std::string& name, const std::string& code) {
  if (auto i = LanguageIndex(name)) {
    // A code is filled in only while the language has none; a different code for a known language
    // is ignored.
    if (_languages[*i].code.empty()) _languages[*i].code = code;
    return *i;
  }
  // A term's texts run only as far as its last translated language (TranslationIn reads
  // past the end as "not translated"), so a new language costs nothing per term.
  _languages.push_back(Language{name, code});
  return _languages.size() - 1;
}

std::optional<size_t> LanguageSource::LanguageIndex(std::string_view name) const {
  for (size_t i = 0; i < _languages.size(); ++i)
    if (_languages[i].name == name) return i;
  return std::nullopt;
}

std::optional<size_t> LanguageSource::LanguageIndexFromCode(std::string_view code) const {
  if (code.empty()) return std::nullopt;
  for (size_t i = 0; i < _languages.size(); ++i)
    if (_languages[i].code == code) return i;
  return std::nullopt;
}

std::optional<size_t> LanguageSource::FallbackLanguageIndex() const {
  // A fallback name that matches no language is passed over, and the first language serves until
  // one of that name is added.
  if (_fallbackLanguage)
    if (auto i = LanguageIndex(*_fallbackLanguage)) return i;
  if (_languages.empty()) return std::nullopt;
  return size_t{0};
}

bool LanguageSource::HasTerm(std::string_view term) const { return _terms.find(term) != _terms.end(); }

std::vector<std::string> LanguageSource::Terms() const {
  std::vector<std::string> out;
  out.reserve(_terms.size());
  for (const auto& [term, texts] : _terms) out.push_back(term);
  return out;
}

void LanguageSource::SetTranslation(const std::string& term, const std::string& language, const std::string& text) {
  size_t index = AddLanguage(language);
  auto& texts = _terms[term];
  // Languages skipped over get empty slots: writing index 2 for a term with one text gives three
  // slots, with slot 1 untranslated.
  if (texts.size() <= index) texts.resize(index + 1);
  texts[index] = text;
}

void LanguageSource::RemoveTerm(std::string_view term) {
  auto it = _terms.find(term);
  if (it != _terms.end()) _terms.erase(it);
}

std::optional<std::string> LanguageSource::TranslationIn(std::string_view term, size_t languageIndex) const {
  auto it = _terms.find(term);
  if (it == _terms.end() || languageIndex >= it->second.size() || it->second[languageIndex].empty())
    return std::nullopt;
  return it->second[languageIndex];
}

// For a known term the result is always a text, possibly empty, so none means only "unknown term".
// An index past the last language is accepted and treated as a missing text.
std::optional<std::string> LanguageSource::Translate(std::string_view term, size_t languageIndex) const {
  if (!HasTerm(term)) return std::nullopt;
  if (auto text = TranslationIn(term, languageIndex)) return text;
  switch (missingTranslation) {
    case MissingTranslation::ShowWarning:
      return MissingWarning(term, languageIndex < _languages.size() ? _languages[languageIndex].name : "");
    case MissingTranslation::Empty:
      return std::string();
    case MissingTranslation::Fallback:
      break;
  }
  // The fallback language may lack the text too; the empty string is then the answer.
  if (auto fallback = FallbackLanguageIndex())
    if (auto text = TranslationIn(term, *fallback)) return text;
  return std::string();
}

std::string LanguageSource::MissingWarning(std::string_view term, std::string_view language) {
  std::string out = "<missing translation: ";
  out += term;
  if (!language.empty()) {
    out += " (";
    out += language;
    out += ")";
  }
  out += ">";
  return out;
}

size_t LanguageSource::ImportCsv(std::string_view category, std::string_view text, ImportMode mode, char separator) {
  std::vector<CsvRecord> table = ParseCsv(text, separator);
  if (table.empty()) throw std::invalid_argument("the table is empty: it has no header");
  const CsvRecord& header = table.front();
  if (header.size() < 2) throw std::invalid_argument("the table's header names no language");
  std::vector<Language> columns;
  for (size_t c = 1; c < header.size(); ++c) {
    Language lang = ParseLanguageHeader(header[c]);
    // Positions in the message count from 1 and include the term column, so c = 1 is reported as
    // column 2.
    if (lang.name.empty())
      throw std::invalid_argument("column " + std::to_string(c + 1) + " of the table's header names no language");
    columns.push_back(std::move(lang));
  }

  std::string prefix(category);
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  // The new state is built aside and swapped in, so nothing is half-imported.
  LanguageSource next = *this;
  // Only the terms are dropped. The copy keeps the languages, the fallback choice and the
  // missing-text setting, so language indices held elsewhere stay valid.
  if (mode == ImportMode::Replace) next._terms.clear();
  // Languages by name, so that a wide header is read in one pass.
  std::unordered_map<std::string, size_t> byName;
  for (size_t i = 0; i < next._languages.size(); ++i) byName.emplace(next._languages[i].name, i);
  // Maps table columns to language indices, shifted by one for the term column. With languages
  // English and French, a header "Term,French,German" gives {1, 2}. Columns naming the same
  // language share an index, and the later non-empty field wins.
  std::vector<size_t> columnIndex;
  for (const auto& lang : columns) {
    auto known = byName.find(lang.name);
    if (known == byName.end()) {
      size_t index = next._languages.size();
      next._languages.push_back(lang);
      byName.emplace(next._languages.back().name, index);
      columnIndex.push_back(index);
    } else {
      if (next._languages[known->second].code.empty()) next._languages[known->second].code = lang.code;
      columnIndex.push_back(known->second);
    }
  }

  size_t taken = 0;
  for (size_t r = 1; r < table.size(); ++r) {
    const CsvRecord& row = table[r];
    if (row.empty() || Trim(row[0]).empty()) continue;
    std::string term = prefix + Trim(row[0]);
    bool known = next._terms.find(term) != next._terms.end();
    // The lookup is in next, so terms added by earlier rows count as known: under AddNew the first
    // of two rows for one term wins.
    if (mode == ImportMode::AddNew && known) continue;
    auto& texts = next._terms[term];
    // A row may be shorter or longer than the header: absent fields change nothing, and fields
    // beyond the last language column are ignored.
    for (size_t c = 1; c < row.size() && c - 1 < columnIndex.size(); ++c) {
      size_t index = columnIndex[c - 1];
      if (row[c].empty()) {
        // Merging keeps what the table leaves empty; replacing takes the row as it stands.
        if (mode != ImportMode::Merge && index < texts.size()) texts[index].clear();
        continue;
      }
      if (texts.size() <= index) texts.resize(index + 1);
      texts[index] = row[c];
    }
    ++taken;
  }
  *this = std::move(next);
  return taken;
}

}  // namespace engine::localization
