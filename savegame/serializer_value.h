#pragma once
// Single values: the value's codec encoding, with no tag.
#include <memory>
#include <string>

#include "savegame/serialization.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

template <typename T>
class SerializerValue : public Serialization {
 public:
  // Reads one value, stores it in `aValue` and returns it.
  static T Read(BinaryReader& aBinReader, T& aValue) { return Extender().FromBinaryStream(aBinReader, aValue); }
  static void Write(BinaryWriter& aBinWriter, const T& aValue) { Extender().ToBinaryStream(aBinWriter, aValue); }

 private:
  // The codec, chosen the first time the serializer is used; none for an unsupported type,
  // and then every read and write fails.
  static ISerialisationType<T>& Extender() {
    static const std::unique_ptr<ISerialisationType<T>> m_Extender = GetSerialisationType<T>();
    if (!m_Extender) throw SerializationException("No value codec for type : " + TypeName<T>());
    return *m_Extender;
  }
};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
