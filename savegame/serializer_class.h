#pragma once
// Single objects of saveable classes: the module-qualified name of the object's own class,
// its layout version, then its WriteBinary bytes. Reading builds the named class, so an
// object saved through a base type reads back as its derived class.
#include <cstdint>
#include <memory>
#include <string>

#include "savegame/serializer_value.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

namespace detail {

// A new object of `type`, which must be a V; InvalidCastException otherwise.
template <typename V>
std::shared_ptr<V> CreateAs(const SerializableClass& type) {
  std::shared_ptr<V> typed = std::dynamic_pointer_cast<V>(type.CreateInstance());
  if (!typed) {
    throw InvalidCastException("Unable to cast object of type '" + type.FullName() + "' to type '" +
                               TypeName<V>() + "'.");
  }
  return typed;
}

}  // namespace detail

template <typename T>
class SerializerClass : public Serialization {
 public:
  // Stores the new object in `aValue` and returns what its ReadBinary gives.
  static T& Read(BinaryReader& aBinReader, std::shared_ptr<T>& aValue) {
    std::int32_t version = 0;
    const SerializableClass* type = nullptr;
    ReadTypeHeader(aBinReader, version, type);
    return ReadData(aBinReader, version, *type, aValue);
  }

  // A null object is refused before anything is written.
  static void Write(BinaryWriter& aBinWriter, const std::shared_ptr<T>& aValue) {
    if (!aValue) throw ArgumentNullException("aValue");
    Write(aBinWriter, *aValue);
  }
  static void Write(BinaryWriter& aBinWriter, const T& aValue) {
    WriteTypeHeader(aBinWriter, aValue);
    WriteData(aBinWriter, aValue);
  }

  static void ReadTypeHeader(BinaryReader& aBinReader, std::int32_t& aVersion, const SerializableClass*& aCurrentType) {
    std::string name;
    SerializerValue<std::string>::Read(aBinReader, name);
    aCurrentType = &SerializableClasses::Resolve(name);
    SerializerValue<std::int32_t>::Read(aBinReader, aVersion);
  }

  static T& ReadData(BinaryReader& aBinReader, std::int32_t aVersion, const SerializableClass& aCurrentType,
                     std::shared_ptr<T>& aValue) {
    aValue = detail::CreateAs<T>(aCurrentType);
    return aValue->ReadBinary(aBinReader, aVersion);
  }

  static void WriteTypeHeader(BinaryWriter& aBinWriter, const T& aValue) {
    // Resolved before anything is written, so an unregistered class leaves no partial header.
    const std::string& name = SerializableClasses::Of(aValue).FullName();
    SerializerValue<std::string>::Write(aBinWriter, name);
    SerializerValue<std::int32_t>::Write(aBinWriter, aValue.CurVersion());
  }

  static void WriteData(BinaryWriter& aBinWriter, const T& aValue) { aValue.WriteBinary(aBinWriter); }
};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
