/*
 * Turns text into base64 and back, with a keyed XOR step in between. Encode mixes and then writes
 * base64; Decode trims, reads base64 and mixes again. Both directions read the same process-wide
 * key, so text decodes correctly only under the key it was encoded with, and a different key gives
 * other bytes rather than a failure.
 */
#include "platform/localization/scrambler.h"

#include <array>
#include <cstdint>

#include "platform/engine/engine.h"

namespace engine::localization {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string& Key() {
  static std::string key(StringScrambler::kDefaultKey);
  // An engine reset puts the default key back; the static flag adds this hook only once.
  static const bool hooked = (Engine::onReset().Add([] { key = std::string(StringScrambler::kDefaultKey); }), true);
  (void)hooked;
  return key;
}

// Mixing is its own inverse: the same key byte and position byte undo it.
std::string Mix(std::string_view bytes) {
  const std::string& key = Key();
  std::string out(bytes);
  for (size_t i = 0; i < out.size(); ++i) {
    // Cut to eight bits, so it wraps: index 8 gives 255 and index 9 gives 286 - 256 = 30.
    auto position = static_cast<std::uint8_t>(i * 31 + 7);
    // The key repeats over the text. It must not be empty, or the remainder would divide by zero;
    // SetKey keeps to this by replacing an empty key.
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ static_cast<std::uint8_t>(key[i % key.size()]) ^ position);
  }
  return out;
}

std::string ToBase64(std::string_view bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
    out.push_back(kAlphabet[(chunk >> 18) & 63]);
    out.push_back(kAlphabet[(chunk >> 12) & 63]);
    out.push_back(i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=');
    out.push_back(i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=');
  }
  return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::array<int, 256> value{};
  // -1 marks characters outside the alphabet, since 0 is the valid value of "A".
  value.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) value[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<int>(i);
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    int padding = 0;
    std::uint32_t chunk = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      // "=" is accepted only as the third or fourth character of the last group, and no other
      // character may follow it.
      if (c == '=' && last && j >= 2) {
        ++padding;
        chunk <<= 6;
        continue;
      }
      int v = value[static_cast<std::uint8_t>(c)];
      if (v < 0 || padding > 0) return std::nullopt;
      chunk = (chunk << 6) | static_cast<std::uint32_t>(v);
    }
    out.push_back(static_cast<char>((chunk >> 16) & 0xFF));
    // Each "=" drops one byte: "TQ==" gives the single byte "M". Empty input gives an empty text,
    // not none.
    if (padding < 2) out.push_back(static_cast<char>((chunk >> 8) & 0xFF));
    if (padding < 1) out.push_back(static_cast<char>(chunk & 0xFF));
  }
  return out;
}

}  // namespace

void StringScrambler::SetKey(std::string key) {
  Key() = key.empty() ? std::string(kDefaultKey) : std::move(key);
}

const std::string& StringScrambler::key() { return Key(); }

std::string StringScrambler::Encode(std::string_view text) { return ToBase64(Mix(text)); }

std::optional<std::string> StringScrambler::Decode(std::string_view scrambled) {
  // A line end added by an editor is not part of the text.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!scrambled.empty() && blank(scrambled.front())) scrambled.remove_prefix(1);
  while (!scrambled.empty() && blank(scrambled.back())) scrambled.remove_suffix(1);
  auto bytes = FromBase64(scrambled);
  if (!bytes) return std::nullopt;
  return Mix(*bytes);
}

}  // namespace engine::localization
