#pragma once
// Everything a toy's code marker can stand for: the base of the dinosaurs and the toys.
//
// A scannable item carries the numbers of the markers printed on the toy (the first is its
// main number) and the toy's product codes; unlock records find their item again by both.
// Its marker id is the main number formatted "000" (at least three digits); dinosaurs of
// the current lines and toys put their marker size's letter in front ("M042").
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/resources.h"

namespace ca::zepho {

class UnlockRecordClass;

// The size of a printed marker.
enum class VumarkSize : std::int32_t { Small = 0, Medium = 1, Large = 2 };
// "Small", "Medium", "Large"; the empty text for any other value.
const char* VumarkSizeName(VumarkSize size);
// "S", "M", "L"; the empty text for any other value.
const char* VumarkSizeLetter(VumarkSize size);
void ReadVumarkSize(const nlohmann::json& doc, const char* name, VumarkSize& out);

class QuorvaneScannable : public engine::ScriptableObject {
 public:
  static constexpr const char* VUMARK_FORMAT = "000";

  // The record class that stores this item's state.
  virtual const UnlockRecordClass& GetUnlockType() const = 0;
  virtual std::string GetVuforiaID() const;

  // The asset's display text: its name, then its class name in parentheses.
  std::string DisplayText() const;
  bool ContainsMarker(std::uint64_t id) const;
  // A marker number formatted with VUMARK_FORMAT: 7 gives "007", 1234 gives "1234".
  static std::string FormatMarker(std::uint64_t number);

  // Every item needs a marker number: an asset without one does not load.
  void FromJson(const nlohmann::json& doc) override;

  std::string _nameKey;
  std::vector<std::uint64_t> _vuforiaIDs;
  std::vector<std::string> _toyIDs;
};

}  // namespace ca::zepho
