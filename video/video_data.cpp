/*
 * Reads the service's JSON elements into plain structs and cleans their text. Both FromJson
 * readers accept any JSON value and return a default element when it is not an object, so callers
 * need no check of their own. The two clean-ups scan forward once and build a new text.
 */
#include "video/video_data.h"

#include <string_view>

namespace ca::zepho {
namespace {

std::optional<std::string> Text(const nlohmann::ordered_json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

// Stripped anew on each call; the stored text keeps its markup.
std::string VideoData::DescriptionURL() const { return StripTags(_descriptionUrl); }

GalleryElement GalleryElement::FromJson(const nlohmann::ordered_json& element) {
  GalleryElement e;
  if (!element.is_object()) return e;
  e.title = Text(element, "title");
  e.imageURL = Text(element, "imageURL");
  e.videoURL = Text(element, "videoURL");
  e.description = Text(element, "description");
  e.publish_date = Text(element, "publish_date");
  e.featured_video = Text(element, "featured_video");
  return e;
}

std::string ItemElement::ValueText() const {
  // Dumping a string would add quotes and escapes, so strings are returned as they are: abc stays
  // abc, while the number 5 becomes "5". Null, which is also the value of an unset member, gives
  // empty text.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}

ItemElement ItemElement::FromJson(const nlohmann::ordered_json& element) {
  ItemElement e;
  if (!element.is_object()) return e;
  e.title = Text(element, "title").value_or("");
  if (auto it = element.find("value"); it != element.end()) e.value = *it;
  e.type = Text(element, ":type").value_or("");
  return e;
}

std::string RemoveHTMLSymbol(std::string text) {
  // One pass into a new text: replacing in place moves the rest of the text at every entity.
  // Neither replacement can form the other entity, so one pass equals the two in turn.
  static constexpr std::string_view kQuot = "&quot;", kNbsp = "&nbsp;";
  std::size_t at = text.find('&');
  if (at == std::string::npos) return text;
  std::string out;
  // Both replacements are shorter than the six characters they replace, so the result fits without
  // growing.
  out.reserve(text.size() + text.size() / 8);
  out.append(text, 0, at);
  const std::string_view view(text);
  while (at < view.size()) {
    std::size_t amp = view.find('&', at);
    if (amp == std::string_view::npos) amp = view.size();
    out.append(view.substr(at, amp - at));
    if (amp == view.size()) break;
    std::string_view rest = view.substr(amp);
    if (rest.starts_with(kQuot)) {
      // Writes two characters, a backslash and a quote. A bare quote would end the JSON string it
      // stands in.
      out += "\\\"";
      at = amp + kQuot.size();
    } else if (rest.starts_with(kNbsp)) {
      out += ' ';
      at = amp + kNbsp.size();
    } else {
      // Any other ampersand is kept and only that one character passed, so an entity starting
      // right after it is still found.
      out += '&';
      at = amp + 1;
    }
  }
  return out;
}

std::string StripTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('<', at);
    if (open == std::string::npos) break;
    // The tag's end must come before the line does, as the pattern's "." stops at a newline.
    std::size_t close = text.find_first_of(">\n", open + 1);
    // A "<" with no ">" on its line is ordinary text: "1 < 2" before a newline is copied whole,
    // and the scan resumes at the newline, which goes out with the next piece.
    if (close == std::string::npos || text[close] == '\n') {
      out.append(text, at, (close == std::string::npos ? text.size() : close) - at);
      at = close == std::string::npos ? text.size() : close;
      continue;
    }
    out.append(text, at, open - at);
    at = close + 1;
  }
  // Adds what follows the last tag; when the scan ended exactly at the end, this appends nothing.
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace ca::zepho
