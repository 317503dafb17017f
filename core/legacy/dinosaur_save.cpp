/*
 * Registers DinosaurSave under its class name at static initialisation and decodes one stored
 * record field by field, in stored order.
 */
#include "core/legacy/dinosaur_save.h"

#include "savegame/serializer_value.h"

namespace ca::zepho::legacy {

namespace {

using Tesselin::Bramblet::SaveGame::Serialization::SerializableClasses;
using Tesselin::Bramblet::SaveGame::Serialization::SerializerValue;

[[maybe_unused]] const auto& kRegistration = SerializableClasses::Register<DinosaurSave>(DinosaurSave::kClassName);

void SkipBooleans(Tesselin::Bramblet::SaveGame::BinaryReader& reader, int count) {
  for (int i = 0; i < count; ++i) {
    bool ignored = false;
    SerializerValue<bool>::Read(reader, ignored);
  }
}

}  // namespace

// The version is checked before the first read, so an unsupported one leaves the reader and the
// fields untouched. The blocks add up: version 2 skips 3 + 2 + 1 booleans.
DinosaurSave& DinosaurSave::ReadBinary(Tesselin::Bramblet::SaveGame::BinaryReader& aBinReader, std::int32_t aVersion) {
  if (aVersion < 0 || aVersion > 2) return *this;
  SerializerValue<std::uint64_t>::Read(aBinReader, _vuforiaId);
  std::int32_t state = 0;
  SerializerValue<std::int32_t>::Read(aBinReader, state);
  // Stored as read, whatever the number; IsUnlocked accepts only 2.
  _state = static_cast<EDinosaurState>(state);
  SkipBooleans(aBinReader, 3);
  if (aVersion >= 1) SkipBooleans(aBinReader, 2);
  if (aVersion >= 2) SkipBooleans(aBinReader, 1);
  return *this;
}

void DinosaurSave::WriteBinary(Tesselin::Bramblet::SaveGame::BinaryWriter&) const {}

}  // namespace ca::zepho::legacy
