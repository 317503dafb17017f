#include "platform/ui/text.h"

#include <algorithm>

namespace engine::ui {
namespace {
// Counts code points, not bytes, so accented texts are not measured wider than they are.
size_t CodePoints(const std::string& s, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

float Text::preferredWidth() const {
  size_t widest = 0, start = 0;
  while (start <= _text.size()) {
    size_t end = _text.find('\n', start);
    if (end == std::string::npos) end = _text.size();
    widest = std::max(widest, CodePoints(_text, start, end));
    start = end + 1;
  }
  return static_cast<float>(widest) * _fontSize * 0.5f;
}

float Text::preferredHeight() const {
  if (_text.empty()) return 0;
  auto lines = static_cast<float>(std::count(_text.begin(), _text.end(), '\n') + 1);
  return lines * _fontSize;
}

}  // namespace engine::ui
