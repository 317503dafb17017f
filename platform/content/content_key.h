#pragma once
// Keys of the addressable content system.
//
// Every key is text at run time: an address, a GUID or a label. The catalogue maps each
// of them to locations, so one lookup serves all three. ContentKey is the value callers
// pass around; it remembers which kind of reference it was made from for its text form,
// but two keys are the same key when their runtime texts are equal, whatever made them.
// A default-made key is the absent key (no key at all), which is not the same as the
// empty text.
#include <cstddef>
#include <functional>
#include <string>

namespace engine::content {

class AssetReference;
class AssetLabelReference;

class ContentKey {
 public:
  enum class Kind { None = 0, Text = 1, Reference = 2, Label = 3 };

  ContentKey() = default;
  ContentKey(std::string text) : _text(std::move(text)), _kind(Kind::Text) {}  // NOLINT: keys are texts
  ContentKey(const char* text) : ContentKey(std::string(text ? text : "")) {}  // NOLINT
  ContentKey(const AssetReference& reference);                                 // NOLINT
  ContentKey(const AssetLabelReference& label);                                // NOLINT

  bool IsNull() const { return _kind == Kind::None; }
  Kind kind() const { return _kind; }
  const std::string& RuntimeKey() const { return _text; }
  // The key's text form: the runtime key itself, so a stored key resolves again.
  const std::string& ToString() const { return _text; }

  bool operator==(const ContentKey& o) const { return IsNull() == o.IsNull() && _text == o._text; }
  bool operator!=(const ContentKey& o) const { return !(*this == o); }

 private:
  std::string _text;
  Kind _kind = Kind::None;
};

}  // namespace engine::content

template <>
struct std::hash<engine::content::ContentKey> {
  std::size_t operator()(const engine::content::ContentKey& k) const noexcept {
    return k.IsNull() ? 0 : std::hash<std::string>{}(k.RuntimeKey());
  }
};
