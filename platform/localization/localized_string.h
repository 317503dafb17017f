#pragma once
// A term held by a field (an editor-set localised text): read it to get its translation.
#include <string>

namespace engine::localization {

struct LocalizedString {
  std::string mTerm;

  LocalizedString() = default;
  LocalizedString(std::string term) : mTerm(std::move(term)) {}  // NOLINT: terms convert implicitly

  // The term's translation in the current language with global parameters; the empty text
  // for an unknown term.
  std::string ToString() const;
  operator std::string() const { return ToString(); }  // NOLINT
  bool empty() const { return mTerm.empty(); }
};

}  // namespace engine::localization
