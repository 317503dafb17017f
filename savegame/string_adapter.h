#pragma once
// The passkey holder: wraps a text, or nothing when empty-constructed. Kept as its own type
// so a passkey can come from a string or from a text asset without the storage file caring.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tesselin::Bramblet::SaveGame::Security {

class StringAdapter {
 public:
  StringAdapter() = default;
  StringAdapter(std::string value) : m_Value(std::move(value)) {}  // NOLINT: converts like a string
  StringAdapter(const char* value) : m_Value(std::string(value)) {}  // NOLINT

  // The wrapped text; none when empty-constructed.
  const std::optional<std::string>& Value() const { return m_Value; }
  // The text for the envelope: absent and empty both mean "no passkey".
  std::string_view Text() const { return m_Value ? std::string_view(*m_Value) : std::string_view(); }

 private:
  std::optional<std::string> m_Value;
};

}  // namespace Tesselin::Bramblet::SaveGame::Security
