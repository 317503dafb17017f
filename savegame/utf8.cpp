/*
 * Converts between UTF-8, code points and UTF-16, and repairs ill-formed UTF-8. DecodeOne alone
 * decides what is valid; the well-formedness check and Sanitize step through text by the length it
 * returns, which is at least 1, so their loops always advance. The appending functions do not
 * check the code point they are given.
 */
#include "savegame/utf8.h"

namespace Tesselin::Bramblet::SaveGame::Utf8 {

namespace {

bool InRange(std::uint8_t b, std::uint8_t lo, std::uint8_t hi) { return b >= lo && b <= hi; }

}  // namespace

// C0 and C1 could only start overlong forms and F5 upwards would pass U+10FFFF, so they count as
// 1, like stray continuation bytes. DecodeOne therefore reads a length of 1 for a non-ASCII lead
// as ill-formed.
std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (InRange(lead, 0xC2, 0xDF)) return 2;
  if (InRange(lead, 0xE0, 0xEF)) return 3;
  if (InRange(lead, 0xF0, 0xF4)) return 4;
  return 1;
}

Decoded DecodeOne(std::span<const std::uint8_t> bytes) {
  const std::uint8_t b0 = bytes[0];
  if (b0 < 0x80) return {b0, 1, true};
  const std::size_t length = SequenceLength(b0);
  if (length == 1) return {kReplacement, 1, false};

  // The second byte's range depends on the lead (no overlongs, no surrogates, <= U+10FFFF).
  std::uint8_t lo = 0x80;
  std::uint8_t hi = 0xBF;
  // E0 A0 80 is U+0800, the first code point needing three bytes; ED 9F BF is U+D7FF, the last
  // before the surrogates. F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF.
  if (b0 == 0xE0) lo = 0xA0;
  if (b0 == 0xED) hi = 0x9F;
  if (b0 == 0xF0) lo = 0x90;
  if (b0 == 0xF4) hi = 0x8F;

  // The mask keeps the lead's payload bits, and each later byte adds six: E2 82 AC goes 0x2, 0x82,
  // 0x20AC.
  char32_t cp = b0 & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {kReplacement, i, false};
    const std::uint8_t b = bytes[i];
    const bool ok = i == 1 ? InRange(b, lo, hi) : InRange(b, 0x80, 0xBF);
    // The offending byte is not consumed, as it may start a sequence itself: E2 82 41 gives one
    // replacement of length 2, then "A".
    if (!ok) return {kReplacement, i, false};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, length, true};
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string FromUtf16(std::span<const char16_t> units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      // Only this unit is consumed, so whatever follows a lone high surrogate is still converted.
      Append(out, kReplacement);
    } else {
      Append(out, u);
    }
  }
  return out;
}

void AppendUtf16(std::vector<char16_t>& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The reverse of the pairing in FromUtf16: U+1F600 leaves 0xF600, which splits into 0x3D and
    // 0x200, giving D83D DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

namespace {

// Length of the well-formed prefix of the text.
std::size_t WellFormedPrefix(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t i = 0;
  while (i < text.size()) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    Decoded d = DecodeOne({bytes + i, text.size() - i});
    if (!d.valid) break;
    i += d.length;
  }
  return i;
}

}  // namespace

bool IsWellFormed(std::string_view text) { return WellFormedPrefix(text) == text.size(); }

std::string Sanitize(std::string_view text) {
  std::size_t i = WellFormedPrefix(text);
  if (i == text.size()) return std::string(text);

  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // The prefix is already known to be well formed, so it is copied whole and decoding resumes at
  // the first bad byte.
  std::string out(text.substr(0, i));
  while (i < text.size()) {
    Decoded d = DecodeOne({bytes + i, text.size() - i});
    if (d.valid) {
      out.append(text.substr(i, d.length));
    } else {
      Append(out, kReplacement);
    }
    i += d.length;
  }
  return out;
}

}  // namespace Tesselin::Bramblet::SaveGame::Utf8
