#pragma once
// The unlock records: what the app knows about a scanned item (unlocked, wishlisted, a
// game's trophy or badge), kept one per item in "DinoUnlocks.bin" and "ToyUnlocks.bin".
//
// A record names its item by the item's marker numbers and product codes. Records are
// written as JSON objects whose members are the fields' names; a record of another class
// than UnlockedDino (in the dinosaur file) or UnlockedToy (in the toy file) starts with
// "$type" naming its class. On reading, "$type" may name only one of the record classes
// below; any other text makes the file unreadable.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ca::zepho {

class UnlockedToy;

// One record class: its name in files and how to make a record of it.
class UnlockRecordClass {
 public:
  using Factory = std::unique_ptr<UnlockedToy> (*)(const std::vector<std::uint64_t>&, const std::vector<std::string>&);
  UnlockRecordClass(const char* fullName, Factory factory, const UnlockRecordClass* base)
      : _fullName(fullName), _factory(factory), _base(base) {}

  const std::string& fullName() const { return _fullName; }
  // "<full name>, <module>", as "$type" holds it.
  std::string TypeText() const;
  std::unique_ptr<UnlockedToy> Create(const std::vector<std::uint64_t>& vuforiaIDs,
                                      const std::vector<std::string>& toyIDs) const {
    return _factory(vuforiaIDs, toyIDs);
  }

  // This class or one derived from it.
  bool IsA(const UnlockRecordClass& other) const;

  // The class a "$type" text names, or none when it is not one of the record classes.
  static const UnlockRecordClass* FromTypeText(const std::string& text);

 private:
  std::string _fullName;
  Factory _factory;
  const UnlockRecordClass* _base;
};

class UnlockedToy {
 public:
  // The module every record class is written with in "$type".
  static constexpr const char* kModuleName = "Kuvo";
  static const UnlockRecordClass& Class();

  UnlockedToy(std::vector<std::uint64_t> vuforiaIDs, std::vector<std::string> toyIDs)
      : _vuforiaIDs(std::move(vuforiaIDs)), _toyIDs(std::move(toyIDs)) {}
  virtual ~UnlockedToy() = default;
  virtual const UnlockRecordClass& GetClass() const { return Class(); }

  // The record's fields as JSON members, in declaration order.
  virtual void WriteFields(nlohmann::ordered_json& out) const;
  // Reads the members present; throws std::invalid_argument on a member of the wrong kind.
  virtual void ReadFields(const nlohmann::json& in);

  // True when the record shares at least one marker number with `vuforiaIDs` and at least
  // one product code with `toyIDs` (how stored records find their item again).
  static bool Matches(const std::vector<std::uint64_t>& aIDs, const std::vector<std::string>& aToyIDs,
                      const std::vector<std::uint64_t>& bIDs, const std::vector<std::string>& bToyIDs);

  bool _unlocked = false;
  std::vector<std::uint64_t> _vuforiaIDs;
  std::vector<std::string> _toyIDs;
};

class UnlockedDino : public UnlockedToy {
 public:
  using UnlockedToy::UnlockedToy;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
};

class UnlockedLegacyDino : public UnlockedDino {
 public:
  using UnlockedDino::UnlockedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
};

class UnlockedCageBreakDino : public UnlockedDino {
 public:
  using UnlockedDino::UnlockedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
  void WriteFields(nlohmann::ordered_json& out) const override;
  void ReadFields(const nlohmann::json& in) override;

  bool _isCageBroken = false;
};

class UnlockedUpdatedDino : public UnlockedDino {
 public:
  using UnlockedDino::UnlockedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
  void WriteFields(nlohmann::ordered_json& out) const override;
  void ReadFields(const nlohmann::json& in) override;

  bool _wishlisted = false;
  bool _dinoInYourRoomViewed = false;
  bool _dinoLabViewed = false;
};

class UnlockedWildmereDino : public UnlockedUpdatedDino {
 public:
  using UnlockedUpdatedDino::UnlockedUpdatedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
};

class UnlockedVanteloDino : public UnlockedUpdatedDino {
 public:
  using UnlockedUpdatedDino::UnlockedUpdatedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
};

class UnlockedEmberfallDino : public UnlockedUpdatedDino {
 public:
  enum class VehicleTrophy : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

  using UnlockedUpdatedDino::UnlockedUpdatedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
  void WriteFields(nlohmann::ordered_json& out) const override;
  void ReadFields(const nlohmann::json& in) override;

  VehicleTrophy _trophy = VehicleTrophy::None;
};

class UnlockedOrvinetDino : public UnlockedUpdatedDino {
 public:
  enum class NurturingBadge : std::int32_t { None = 0, Easy = 1, Medium = 2, Hard = 3 };
  enum class Trophy : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

  using UnlockedUpdatedDino::UnlockedUpdatedDino;
  static const UnlockRecordClass& Class();
  const UnlockRecordClass& GetClass() const override { return Class(); }
  void WriteFields(nlohmann::ordered_json& out) const override;
  void ReadFields(const nlohmann::json& in) override;

  NurturingBadge _badge = NurturingBadge::None;
  Trophy _trophy = Trophy::None;
};

// The JSON form of one record. `baseClass` is the class a reader assumes without "$type"
// (UnlockedDino for the dinosaur file, UnlockedToy for the toy file); "$type" is written
// only when `withTypeNames` is set and the record's class differs from it.
nlohmann::ordered_json RecordToJson(const UnlockedToy& record, const UnlockRecordClass& baseClass, bool withTypeNames);
// Adds `record` to an unlock file's object under the item's display text. Readers ignore
// member names, but an object keeps one member per name, so a repeated name gets a number.
void AddRecordMember(nlohmann::ordered_json& doc, const std::string& displayText, nlohmann::ordered_json record);
// Reads one record. "$type", when present, must name one of the record classes and a class
// derived from `baseClass`; anything else throws std::invalid_argument.
std::unique_ptr<UnlockedToy> RecordFromJson(const nlohmann::json& in, const UnlockRecordClass& baseClass);

}  // namespace ca::zepho
