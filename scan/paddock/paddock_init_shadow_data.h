#pragma once
// The smallest shadow distance of some paddocks, by the paddock's object name.
#include <string>
#include <vector>

#include "platform/engine/resources.h"

namespace ca::zepho {

class PaddockInitShadowData : public engine::ScriptableObject {
 public:
  static inline const std::string TYPE_NAME = "ca.zepho.PaddockInitShadowData";
  static void RegisterType();

  struct StringFloatPair {
    std::string String;
    float Float = 0.f;
  };

  // The distance of the first pair named exactly `str`; 0 when none is.
  float Get(const std::string& str) const;
  // {"_pairs": [{"String": name, "Float": distance}, ...]}
  void FromJson(const nlohmann::json& doc) override;

  std::vector<StringFloatPair> _pairs;
};

}  // namespace ca::zepho
