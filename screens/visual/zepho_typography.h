#pragma once
// The app's typography: named text styles (size, font, style flags) as a data asset.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

class ZephoTypography : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "ca.zepho.ZephoTypography";

  struct TypoOption {
    std::string _name;
    float _size = 0;
    std::string _font;       // the text font asset's name
    std::int32_t _style = 0; // font style flags (bold 1, italic 2, ...)
  };

  std::vector<TypoOption> _typoOptions;

  void FromJson(const nlohmann::json& doc) override;
  std::vector<std::string> GetTypoOptionsNames() const;
  // The one option of that name; throws std::runtime_error when there is none or several.
  const TypoOption& GetTypo(const std::string& name) const;
};

// Marks a text as styled by the typography; it does nothing at run time.
class ZephoTypoBehaviour : public engine::Behaviour {};

}  // namespace ca::zepho
