#pragma once
// One legacy dinosaur's state in the older save format: its marker number and whether it
// was unlocked. The record is read-only in this app: it reads every layout the older app
// wrote and writes nothing.
//
// Layouts (little-endian): version 0 is uint64 marker, int32 state, three booleans
// (15 bytes); version 1 adds two booleans (17); version 2 one more (18). The booleans carry
// nothing the app uses and are skipped. Any other version reads nothing.
#include <cstdint>

#include "savegame/serializable.h"

namespace ca::zepho::legacy {

enum class EDinosaurState : std::int32_t {
  LOCKED = 0,
  UNLOCKED = 2,
};

class DinosaurSave : public Tesselin::Bramblet::SaveGame::Serialization::ISerializable<DinosaurSave> {
 public:
  // The name files give the class.
  static constexpr const char* kClassName = "ca.zepho.legacy.DinosaurSave, Kuvo";

  DinosaurSave& ReadBinary(Tesselin::Bramblet::SaveGame::BinaryReader& aBinReader, std::int32_t aVersion) override;
  void WriteBinary(Tesselin::Bramblet::SaveGame::BinaryWriter& aBinWriter) const override;
  std::int32_t CurVersion() const override { return 2; }

  std::uint64_t vuforiaId() const { return _vuforiaId; }
  EDinosaurState state() const { return _state; }
  bool IsUnlocked() const { return _state == EDinosaurState::UNLOCKED; }

 private:
  std::uint64_t _vuforiaId = 0;
  EDinosaurState _state = EDinosaurState::LOCKED;
};

}  // namespace ca::zepho::legacy
