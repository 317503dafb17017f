#pragma once
// Helpers shared by the save-file library's tests: hex bytes, fixture files, writing and
// reading through in-memory streams, and checking an error's kind and message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/files.h"
#include "savegame/binary_reader.h"
#include "savegame/binary_writer.h"
#include "savegame/memory_stream.h"

namespace savegame_test {

using Bytes = std::vector<std::uint8_t>;

// "01 2f c8" -> bytes; spaces and line breaks are ignored.
inline Bytes Hex(std::string_view text) {
  Bytes out;
  int high = -1;
  for (char c : text) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

inline std::string ToHex(const Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out.push_back(' ');
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Bytes of a text in the format: one-byte length (texts here are short), then UTF-8.
inline Bytes Text(std::string_view text) {
  Bytes out{static_cast<std::uint8_t>(text.size())};
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

inline Bytes Int32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

inline std::filesystem::path FixturePath(const std::string& name) {
  const char* root = std::getenv("KUVO_SOURCE_DIR");
  std::filesystem::path base = root ? std::filesystem::path(root) / "tests/savegame/fixtures"
                                    : std::filesystem::path(__FILE__).parent_path() / "fixtures";
  return base / name;
}

inline Bytes Fixture(const std::string& name) { return engine::files::ReadAllBytes(FixturePath(name)); }

// The bytes a writing function puts into a fresh stream.
inline Bytes Written(const std::function<void(Tesselin::Bramblet::SaveGame::BinaryWriter&)>& write) {
  Tesselin::Bramblet::SaveGame::MemoryStream stream;
  Tesselin::Bramblet::SaveGame::BinaryWriter writer(stream);
  write(writer);
  return stream.ToArray();
}

// Runs `call` and expects an exception of type E whose message is `message`.
template <typename E, typename Call>
E ExpectThrow(Call&& call, std::string_view message = {}) {
  try {
    call();
  } catch (const E& e) {
    if (!message.empty()) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    return e;
  } catch (const std::exception& e) {
    ADD_FAILURE() << "wrong exception: " << typeid(e).name() << ": " << e.what();
    throw;
  }
  ADD_FAILURE() << "no exception";
  throw std::logic_error("no exception");
}

}  // namespace savegame_test
