/*
 * Reads an instructions dialog from JSON and finds the button labels for a page. Reading is
 * lenient: values of the wrong type are skipped or become empty terms instead of raising an error.
 * The lists are cleared and rebuilt on each load.
 */
#include "screens/windows/instructions.h"

namespace ca::zepho {
namespace {

using LocalizedString = engine::localization::LocalizedString;

LocalizedString TermOf(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? LocalizedString(it->get<std::string>()) : LocalizedString();
}

std::vector<LocalizedString> TermsOf(const nlohmann::json& doc, const char* key) {
  std::vector<LocalizedString> out;
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array()) return out;
  // A non-string entry becomes an empty term so that later labels keep their positions: "a", 5,
  // "b" gives "a", empty, "b".
  for (const auto& t : *it) out.emplace_back(t.is_string() ? t.get<std::string>() : std::string());
  return out;
}

}  // namespace

// When several sets name the same page, the earliest in the list wins. The pointer is into
// `_pageSpecificButtons` and does not survive another load.
const Instructions::PageSpecificButtons* Instructions::ButtonsForPage(int pageIndex) const {
  for (const auto& b : _pageSpecificButtons)
    if (b._pageIndex == pageIndex) return &b;
  return nullptr;
}

void Instructions::FromJson(const nlohmann::json& doc) {
  // Leaves the present content untouched, unlike an empty object, which clears the title and
  // lists.
  if (!doc.is_object()) return;
  _title = TermOf(doc, "_title");
  // Keeps its earlier value when the key is absent or not a boolean.
  if (auto it = doc.find("_noCloseButton"); it != doc.end() && it->is_boolean()) _noCloseButton = it->get<bool>();
  _instructions.clear();
  if (auto it = doc.find("_instructions"); it != doc.end() && it->is_array()) {
    for (const auto& page : *it) {
      // A skipped entry takes no index, so the pages after it move up by one; page-specific sets
      // count the pages that were kept.
      if (!page.is_object()) continue;
      Instruction i;
      i._title = TermOf(page, "_title");
      i._text = TermOf(page, "_text");
      if (auto s = page.find("_sprites"); s != page.end() && s->is_array())
        for (const auto& sprite : *s)
          if (sprite.is_string()) i._sprites.push_back(sprite.get<std::string>());
      _instructions.push_back(std::move(i));
    }
  }
  _buttons = TermsOf(doc, "_buttons");
  _pageSpecificButtons.clear();
  if (auto it = doc.find("_pageSpecificButtons"); it != doc.end() && it->is_array()) {
    for (const auto& set : *it) {
      if (!set.is_object()) continue;
      PageSpecificButtons b;
      b._localizations = TermsOf(set, "_localizations");
      // A set without an integer index stays at 0 and so applies to the first page.
      if (auto p = set.find("_pageIndex"); p != set.end() && p->is_number_integer()) b._pageIndex = p->get<int>();
      _pageSpecificButtons.push_back(std::move(b));
    }
  }
}

void Instructions::RegisterType() { engine::Resources::RegisterType<Instructions>(TYPE_NAME); }

}  // namespace ca::zepho
