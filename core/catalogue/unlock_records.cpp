/*
 * Converts unlock records to JSON and back, using a small class registry. Each record type has one
 * UnlockRecordClass object holding its file name, factory and base; these objects are compared by
 * address, so there must be just one per type. RecordFromJson picks the class, creates an empty
 * record and lets the virtual ReadFields fill it, while RecordToJson does the reverse through
 * WriteFields. Each override calls its parent first, so a record carries the fields of its whole
 * chain.
 */
#include "core/catalogue/unlock_records.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalogue/asset_fields.h"

namespace ca::zepho {
namespace {

// Each instantiation is a plain function that fits the Factory pointer, so a class object can
// create its record type without a switch.
template <typename R>
std::unique_ptr<UnlockedToy> Make(const std::vector<std::uint64_t>& ids, const std::vector<std::string>& toyIDs) {
  return std::make_unique<R>(ids, toyIDs);
}

// Enumerations are stored as their integer values; values outside the enumeration are
// refused, since screens pick pictures by them.
template <typename E>
void ReadEnum(const nlohmann::json& in, const char* name, E& out, int last) {
  auto it = in.find(name);
  // An absent or null member leaves the field at its current value, so records stored without it
  // still load.
  if (it == in.end() || it->is_null()) return;
  if (!it->is_number_integer()) throw std::invalid_argument(std::string("the member '") + name + "' is not an integer");
  // The range is checked on the 64-bit value, before the cast. Narrowed first, 4294967297 would
  // become 1 and pass as a valid entry.
  auto v = it->get<std::int64_t>();
  if (v < 0 || v > last) {
    throw std::invalid_argument(std::string("the member '") + name + "' holds " + std::to_string(v) +
                                ", outside 0 to " + std::to_string(last));
  }
  out = static_cast<E>(v);
}

// The fixed list of record classes a file may name.
const std::vector<const UnlockRecordClass*>& AllClasses() {
  // A new record class must be added here, or FromTypeText will not find it and records naming it
  // will be refused.
  static const std::vector<const UnlockRecordClass*> all = {
      &UnlockedToy::Class(),           &UnlockedDino::Class(),          &UnlockedLegacyDino::Class(),
      &UnlockedCageBreakDino::Class(), &UnlockedUpdatedDino::Class(),   &UnlockedWildmereDino::Class(),
      &UnlockedVanteloDino::Class(),   &UnlockedEmberfallDino::Class(), &UnlockedOrvinetDino::Class(),
  };
  return all;
}

}  // namespace

std::string UnlockRecordClass::TypeText() const { return _fullName + ", " + UnlockedToy::kModuleName; }

// Follows the base pointers up from this class, which itself counts. UnlockedEmberfallDino reaches
// UnlockedDino through UnlockedUpdatedDino and gives true; UnlockedToy asked about UnlockedDino
// runs out of bases and gives false.
bool UnlockRecordClass::IsA(const UnlockRecordClass& other) const {
  for (const UnlockRecordClass* c = this; c; c = c->_base) {
    if (c == &other) return true;
  }
  return false;
}

const UnlockRecordClass* UnlockRecordClass::FromTypeText(const std::string& text) {
  for (const UnlockRecordClass* c : AllClasses()) {
    // The whole text must match exactly, as in "ca.zepho.UnlockedDino, Kuvo". Changing a class's
    // full name or the module name would make stored records that carry the old text unreadable.
    if (c->TypeText() == text) return c;
  }
  return nullptr;
}

const UnlockRecordClass& UnlockedToy::Class() {
  // The null base marks the root and ends the walk in IsA.
  static const UnlockRecordClass c("ca.zepho.UnlockedToy", &Make<UnlockedToy>, nullptr);
  return c;
}
const UnlockRecordClass& UnlockedDino::Class() {
  // Calling the base's Class() as an argument builds the base object first, whatever order the
  // classes are first used in. The base given must mirror the C++ base class, since IsA sees only
  // this chain.
  static const UnlockRecordClass c("ca.zepho.UnlockedDino", &Make<UnlockedDino>, &UnlockedToy::Class());
  return c;
}
const UnlockRecordClass& UnlockedLegacyDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedLegacyDino", &Make<UnlockedLegacyDino>, &UnlockedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedCageBreakDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedCageBreakDino", &Make<UnlockedCageBreakDino>,
                                   &UnlockedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedUpdatedDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedUpdatedDino", &Make<UnlockedUpdatedDino>, &UnlockedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedWildmereDino::Class() {
  // The base is UnlockedUpdatedDino, not UnlockedDino, because this record inherits the wishlist
  // and viewed fields.
  static const UnlockRecordClass c("ca.zepho.UnlockedWildmereDino", &Make<UnlockedWildmereDino>,
                                   &UnlockedUpdatedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedVanteloDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedVanteloDino", &Make<UnlockedVanteloDino>,
                                   &UnlockedUpdatedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedEmberfallDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedEmberfallDino", &Make<UnlockedEmberfallDino>,
                                   &UnlockedUpdatedDino::Class());
  return c;
}
const UnlockRecordClass& UnlockedOrvinetDino::Class() {
  static const UnlockRecordClass c("ca.zepho.UnlockedOrvinetDino", &Make<UnlockedOrvinetDino>,
                                   &UnlockedUpdatedDino::Class());
  return c;
}

void UnlockedToy::WriteFields(nlohmann::ordered_json& out) const {
  out["_unlocked"] = _unlocked;
  out["_vuforiaIDs"] = _vuforiaIDs;
  out["_toyIDs"] = _toyIDs;
}

void UnlockedToy::ReadFields(const nlohmann::json& in) {
  fields::Read(in, "_unlocked", _unlocked);
  fields::Read(in, "_vuforiaIDs", _vuforiaIDs);
  fields::Read(in, "_toyIDs", _toyIDs);
}

// Both lists must overlap. Numbers {7, 12} and {12} share 12, but with codes {"A"} and {"B"} the
// result is still false. An empty list overlaps with nothing, so a record without numbers or codes
// matches no item.
bool UnlockedToy::Matches(const std::vector<std::uint64_t>& aIDs, const std::vector<std::string>& aToyIDs,
                          const std::vector<std::uint64_t>& bIDs, const std::vector<std::string>& bToyIDs) {
  auto shares = [](const auto& a, const auto& b) {
    return std::any_of(a.begin(), a.end(), [&b](const auto& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
  };
  return shares(aIDs, bIDs) && shares(aToyIDs, bToyIDs);
}

void UnlockedCageBreakDino::WriteFields(nlohmann::ordered_json& out) const {
  // Writing the parent's fields first keeps the shared members ahead of the added one, as
  // ordered_json preserves insertion order.
  UnlockedDino::WriteFields(out);
  out["_isCageBroken"] = _isCageBroken;
}
void UnlockedCageBreakDino::ReadFields(const nlohmann::json& in) {
  UnlockedDino::ReadFields(in);
  fields::Read(in, "_isCageBroken", _isCageBroken);
}

void UnlockedUpdatedDino::WriteFields(nlohmann::ordered_json& out) const {
  UnlockedDino::WriteFields(out);
  out["_wishlisted"] = _wishlisted;
  out["_dinoInYourRoomViewed"] = _dinoInYourRoomViewed;
  out["_dinoLabViewed"] = _dinoLabViewed;
}
void UnlockedUpdatedDino::ReadFields(const nlohmann::json& in) {
  // Without this call the unlocked flag, marker numbers and product codes would stay at their
  // initial values, and the record could not be matched to its item.
  UnlockedDino::ReadFields(in);
  fields::Read(in, "_wishlisted", _wishlisted);
  fields::Read(in, "_dinoInYourRoomViewed", _dinoInYourRoomViewed);
  fields::Read(in, "_dinoLabViewed", _dinoLabViewed);
}

void UnlockedEmberfallDino::WriteFields(nlohmann::ordered_json& out) const {
  UnlockedUpdatedDino::WriteFields(out);
  out["_trophy"] = static_cast<std::int32_t>(_trophy);
}
void UnlockedEmberfallDino::ReadFields(const nlohmann::json& in) {
  UnlockedUpdatedDino::ReadFields(in);
  // 3 is Gold, the last trophy; the bound must rise if the enumeration grows.
  ReadEnum(in, "_trophy", _trophy, 3);
}

void UnlockedOrvinetDino::WriteFields(nlohmann::ordered_json& out) const {
  UnlockedUpdatedDino::WriteFields(out);
  out["_badge"] = static_cast<std::int32_t>(_badge);
  out["_trophy"] = static_cast<std::int32_t>(_trophy);
}
void UnlockedOrvinetDino::ReadFields(const nlohmann::json& in) {
  UnlockedUpdatedDino::ReadFields(in);
  // The bound 3 stands for Hard here and for Gold on the next line.
  ReadEnum(in, "_badge", _badge, 3);
  ReadEnum(in, "_trophy", _trophy, 3);
}

nlohmann::ordered_json RecordToJson(const UnlockedToy& record, const UnlockRecordClass& baseClass, bool withTypeNames) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Set before WriteFields so that "$type" comes first in the object.
  if (withTypeNames && &record.GetClass() != &baseClass) out["$type"] = record.GetClass().TypeText();
  // The call is virtual, so fields of the record's actual class are written even when baseClass is
  // a less derived one.
  record.WriteFields(out);
  return out;
}

void AddRecordMember(nlohmann::ordered_json& doc, const std::string& displayText, nlohmann::ordered_json record) {
  std::string name = displayText;
  // Tries numbers from 2 until a name is free: a second "Rex (Toy)" becomes "Rex (Toy) 2" and a
  // third "Rex (Toy) 3". Without this the assignment below would overwrite the earlier record.
  for (int n = 2; doc.contains(name); ++n) name = displayText + " " + std::to_string(n);
  doc[name] = std::move(record);
}

std::unique_ptr<UnlockedToy> RecordFromJson(const nlohmann::json& in, const UnlockRecordClass& baseClass) {
  if (!in.is_object()) throw std::invalid_argument("a record is not a JSON object");
  const UnlockRecordClass* cls = &baseClass;
  // Without "$type" the record is read as baseClass. A "$type" that is present but null is
  // refused, as it is not a text.
  if (auto it = in.find("$type"); it != in.end()) {
    if (!it->is_string()) throw std::invalid_argument("\"$type\" is not a text");
    cls = UnlockRecordClass::FromTypeText(it->get<std::string>());
    if (!cls) throw std::invalid_argument("\"$type\" names no record class: " + it->get<std::string>());
    // A known class can still be wrong for the file: UnlockedToy is refused where UnlockedDino is
    // the base.
    if (!cls->IsA(baseClass)) {
      throw std::invalid_argument("\"$type\" names " + cls->fullName() + ", which is not a " + baseClass.fullName());
    }
  }
  // The record starts with empty lists, and ReadFields fills in what the object holds.
  auto record = cls->Create({}, {});
  record->ReadFields(in);
  return record;
}

}  // namespace ca::zepho
