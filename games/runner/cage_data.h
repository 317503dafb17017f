#pragma once
// The runner game's cages: one data asset per cage (its asset name keys the saved cage
// table of the game progress), and the saved record of a cage.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/catalogue/content_references.h"
#include "platform/engine/resources.h"

namespace ca::zepho::runner {

// The saved record of one cage: its place on the cage map, and whether it was bought.
struct Data {
  Data() = default;
  explicit Data(std::int32_t index) : _index(index) {}
  std::int32_t _index = 0;
  bool _unlock = false;
};

class CageData : public engine::ScriptableObject {
 public:
  void FromJson(const nlohmann::json& doc) override;

  Data _info;
  AssetReferenceAtlasedSprite _badgeRef;
  bool _lookToRight = false;
};

}  // namespace ca::zepho::runner
