#pragma once
// Saveable value types: classes that implement ISerializable but are held by value, of one
// exact type (no class names, no absent entries). Nothing in the app saves one; the layout
// is the library's own: a single struct is its int32 layout version then its WriteBinary
// bytes; a collection puts one int32 version per struct side after the type table (if any)
// and before the count, then each struct's bytes in place of an index and object.
#include <cstdint>

#include "savegame/collection_layout.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

template <typename T>
class SerializerStruct : public Serialization {
 public:
  static T& Read(BinaryReader& aBinReader, T& aValue) {
    std::int32_t version = 0;
    ReadTypeHeader(aBinReader, version);
    return ReadData(aBinReader, version, aValue);
  }
  static void Write(BinaryWriter& aBinWriter, const T& aValue) {
    WriteTypeHeader(aBinWriter, aValue.CurVersion());
    WriteData(aBinWriter, aValue);
  }
  static void ReadTypeHeader(BinaryReader& aBinReader, std::int32_t& aVersion) {
    SerializerValue<std::int32_t>::Read(aBinReader, aVersion);
  }
  static T& ReadData(BinaryReader& aBinReader, std::int32_t version, T& aValue) {
    return aValue.ReadBinary(aBinReader, version);
  }
  static void WriteTypeHeader(BinaryWriter& aBinWriter, std::int32_t aVersion) {
    SerializerValue<std::int32_t>::Write(aBinWriter, aVersion);
  }
  static void WriteData(BinaryWriter& aBinWriter, const T& aValue) { aValue.WriteBinary(aBinWriter); }
};

template <typename T, typename V>
class SerializerListOfStruct : public detail::ListLayout<T, detail::StructSide<V>, detail::CollectionMessages> {};

template <typename T, typename K, typename V>
class SerializerDictOfClassStruct
    : public detail::DictLayout<T, detail::ClassSide<K>, detail::StructSide<V>, detail::CollectionMessages> {};

template <typename T, typename K, typename V>
class SerializerDictOfStructClass
    : public detail::DictLayout<T, detail::StructSide<K>, detail::ClassSide<V>, detail::CollectionMessages> {};

template <typename T, typename K, typename V>
class SerializerDictOfStructStruct
    : public detail::DictLayout<T, detail::StructSide<K>, detail::StructSide<V>, detail::CollectionMessages> {};

template <typename T, typename K, typename V>
class SerializerDictOfStructValue
    : public detail::DictLayout<T, detail::StructSide<K>, detail::ValueSide<V>, detail::CollectionMessages> {};

template <typename T, typename K, typename V>
class SerializerDictOfValueStruct
    : public detail::DictLayout<T, detail::ValueSide<K>, detail::StructSide<V>, detail::CollectionMessages> {};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
