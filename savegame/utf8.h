#pragma once
// UTF-8 helpers for the binary reader and writer. Text in the save format is UTF-8; chars
// are UTF-16 code units. Ill-formed input is never rejected: each maximal ill-formed part
// becomes U+FFFD, the way the platform's text decoder treats it, so old files keep reading.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tesselin::Bramblet::SaveGame::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;  // kReplacement when the bytes were ill-formed
  std::size_t length;  // bytes consumed, at least 1
  bool valid;
};

// Decodes the sequence at the start of `bytes` (which must not be empty).
Decoded DecodeOne(std::span<const std::uint8_t> bytes);
// Number of bytes the sequence starting with `lead` claims (1 for a byte no sequence starts with).
std::size_t SequenceLength(std::uint8_t lead);

// Appends a code point (at most U+10FFFF, not a surrogate) as UTF-8.
void Append(std::string& out, char32_t codePoint);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string FromUtf16(std::span<const char16_t> units);
// Appends a code point as UTF-16 (one unit, or a surrogate pair above U+FFFF).
void AppendUtf16(std::vector<char16_t>& out, char32_t codePoint);

// True when the text is well-formed UTF-8.
bool IsWellFormed(std::string_view text);
// The text with every ill-formed part replaced by U+FFFD (unchanged when well formed).
std::string Sanitize(std::string_view text);

}  // namespace Tesselin::Bramblet::SaveGame::Utf8
