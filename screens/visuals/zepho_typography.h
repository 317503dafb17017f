#pragma once
// The app's typography: named text styles (size, font, style flags) a text can take.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

class ZephoTypography : public engine::ScriptableObject {
 public:
  // Bold 1, Italic 2, Underline 4, ... as the text component's style flags.
  struct TypoOption {
    std::string _name;
    float _size = 0;
    std::string _font;
    std::int32_t _style = 0;
  };

  static constexpr const char* TYPE_NAME = "ca.zepho.ZephoTypography";
  // Lets documents of TYPE_NAME load as this type.
  static void RegisterType();

  // {"_typoOptions": [{"_name", "_size", "_font", "_style"}, ...]}
  void FromJson(const nlohmann::json& doc) override;

  std::vector<std::string> GetTypoOptionsNames() const;
  // The one option of that name; none or several is an error (std::out_of_range).
  const TypoOption& GetTypo(const std::string& name) const;

  std::vector<TypoOption> _typoOptions;
};

// Marks a text that follows the typography; it has no behaviour of its own.
class ZephoTypoBehaviour : public engine::Behaviour {};

}  // namespace ca::zepho
