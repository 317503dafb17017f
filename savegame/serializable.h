#pragma once
// The interface of a class the save-file library can read and write.
#include <cstdint>

namespace Tesselin::Bramblet::SaveGame {
class BinaryReader;
class BinaryWriter;
}  // namespace Tesselin::Bramblet::SaveGame

namespace Tesselin::Bramblet::SaveGame::Serialization {

// The common root of every saveable class, so that readers can create an object by its
// class name and then check that it is of the type they were asked for.
class SerializableObject {
 public:
  virtual ~SerializableObject() = default;
};

// A saveable class: it has a parameterless constructor, reads each of its layouts back and
// writes its current one. Readers hand ReadBinary the layout version the data was written
// with, which may be older than CurVersion.
template <typename T>
class ISerializable : public virtual SerializableObject {
 public:
  // Reads the fields as laid out in `aVersion` and returns the object (as a rule itself).
  virtual T& ReadBinary(BinaryReader& aBinReader, std::int32_t aVersion) = 0;
  // Writes the fields in the current layout.
  virtual void WriteBinary(BinaryWriter& aBinWriter) const = 0;
  virtual std::int32_t CurVersion() const = 0;
};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
