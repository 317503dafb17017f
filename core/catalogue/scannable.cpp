/*
 * Converts marker sizes and numbers between their authored, numeric and text forms, and loads the
 * fields scannable items share. Reading a size accepts either its name or its number, and the name
 * table used for output also drives the parsing.
 */
#include "core/catalogue/scannable.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/catalogue/asset_fields.h"
#include "framework/kit/type_name.h"

namespace ca::zepho {

const char* VumarkSizeName(VumarkSize size) {
  switch (size) {
    case VumarkSize::Small:
      return "Small";
    case VumarkSize::Medium:
      return "Medium";
    case VumarkSize::Large:
      return "Large";
  }
  // Reached only by a value outside the three sizes, which the numeric cast in ReadVumarkSize can
  // produce; the text is then empty.
  return "";
}

const char* VumarkSizeLetter(VumarkSize size) {
  switch (size) {
    case VumarkSize::Small:
      return "S";
    case VumarkSize::Medium:
      return "M";
    case VumarkSize::Large:
      return "L";
  }
  return "";
}

void ReadVumarkSize(const nlohmann::json& doc, const char* name, VumarkSize& out) {
  auto it = doc.find(name);
  if (it == doc.end() || it->is_null()) return;
  if (it->is_string()) {
    // Authored content may name the size.
    std::string text = it->get<std::string>();
    // The comparison is exact: "Medium" matches, while "medium" and the letter "M" do not.
    for (VumarkSize s : {VumarkSize::Small, VumarkSize::Medium, VumarkSize::Large}) {
      if (text == VumarkSizeName(s)) {
        out = s;
        return;
      }
    }
    fields::Fail(name, "'" + text + "' is not a marker size");
  }
  std::int32_t value = 0;
  fields::Read(doc, name, value);
  // The number is cast without a range check, so it has to be one of the enum's own values.
  out = static_cast<VumarkSize>(value);
}

// Pads to at least three digits and never truncates: 7 becomes "007", 1234 stays "1234".
std::string QuorvaneScannable::FormatMarker(std::uint64_t number) { return fmt::format("{:03d}", number); }

std::string QuorvaneScannable::GetVuforiaID() const {
  // The first number stands for the item, so the order of the authored list matters. The empty
  // check is needed because front() on an empty vector is undefined.
  return _vuforiaIDs.empty() ? std::string() : FormatMarker(_vuforiaIDs.front());
}

// Unlock file members are named after this text, so renaming an asset or its class changes the
// name written there.
std::string QuorvaneScannable::DisplayText() const { return name() + " (" + DottedTypeName(typeid(*this)) + ")"; }

bool QuorvaneScannable::ContainsMarker(std::uint64_t id) const {
  return std::find(_vuforiaIDs.begin(), _vuforiaIDs.end(), id) != _vuforiaIDs.end();
}

void QuorvaneScannable::FromJson(const nlohmann::json& doc) {
  fields::Read(doc, "_nameKey", _nameKey);
  fields::Read(doc, "_vuforiaIDs", _vuforiaIDs);
  fields::Read(doc, "_toyIDs", _toyIDs);
  if (_vuforiaIDs.empty()) fields::Fail("_vuforiaIDs", "a scannable item needs at least one marker number");
}

}  // namespace ca::zepho
