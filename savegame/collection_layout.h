#pragma once
// The shared machinery of the list and dictionary serializers. A collection is written as
//   [type table, when a side holds objects] [side headers] int32 count, then the entries,
// each entry being its sides in order (a list has one side, a dictionary a key and a value).
// A side is one of:
//   ValueSide<V>   the value's codec bytes;
//   ClassSide<V>   an index into the type table (-1 for an absent object), then the object's
//                  WriteBinary bytes when present;
//   StructSide<V>  a saveable value type: its WriteBinary bytes, after one int32 header that
//                  holds its layout version. Such a type writes at least one byte, so a
//                  count larger than the bytes left is refused up front (a struct that
//                  reads nothing could otherwise be "read" two billion times).
// Every failure inside a read or write is re-raised as SerializationException with the
// serializer's prefix in front of the caught error's message.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "savegame/serializer_class.h"
#include "savegame/serializer_value.h"

namespace Tesselin::Bramblet::SaveGame::Serialization::detail {

struct CollectionMessages {
  static constexpr const char* kRead = "Error reading collection data: ";
  static constexpr const char* kWrite = "Error writing data collection: ";
};
struct DictionaryMessages {
  static constexpr const char* kRead = "Error reading dictionary data: ";
  static constexpr const char* kWrite = "Error writing dictionary data: ";
};

using WriteTable = Serialization::TypeTableMap;
using ReadTable = std::vector<Serialization::TypeVersionItem>;
struct NoHeader {};

template <typename V>
struct ValueSide {
  using Item = V;
  using Header = NoHeader;
  static constexpr bool kUsesTypeTable = false;
  static constexpr bool kChecksCountUpFront = false;

  static void Collect(WriteTable&, const Item&) {}
  static void WriteHeader(BinaryWriter&) {}
  static Header ReadHeader(BinaryReader&) { return {}; }
  static void Write(BinaryWriter& w, const WriteTable&, const Item& item) { SerializerValue<V>::Write(w, item); }
  static Item Read(BinaryReader& r, const ReadTable&, const Header&) {
    Item item{};
    SerializerValue<V>::Read(r, item);
    return item;
  }
};

template <typename V>
struct ClassSide {
  using Item = std::shared_ptr<V>;
  using Header = NoHeader;
  static constexpr bool kUsesTypeTable = true;
  static constexpr bool kChecksCountUpFront = false;

  // First seen, first indexed; the version is that of the first object of the class.
  static void Collect(WriteTable& table, const Item& item) {
    if (!item) return;
    const SerializableClass* type = &SerializableClasses::Of(*item);
    if (!table.contains(type)) {
      table.try_emplace(type, Serialization::IndexVersionItem{static_cast<std::int32_t>(table.size()),
                                                              item->CurVersion()});
    }
  }
  static void WriteHeader(BinaryWriter&) {}
  static Header ReadHeader(BinaryReader&) { return {}; }

  static void Write(BinaryWriter& w, const WriteTable& table, const Item& item) {
    if (!item) {
      SerializerValue<std::int32_t>::Write(w, Serialization::NULL_ENTRY);
      return;
    }
    SerializerValue<std::int32_t>::Write(w, table.find(&SerializableClasses::Of(*item))->second.Index);
    item->WriteBinary(w);
  }

  // The new object itself is the entry; what its ReadBinary returns is not used.
  static Item Read(BinaryReader& r, const ReadTable& table, const Header&) {
    std::int32_t index = 0;
    SerializerValue<std::int32_t>::Read(r, index);
    if (index == Serialization::NULL_ENTRY) return nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) throw IndexOutOfRangeException();
    const Serialization::TypeVersionItem& entry = table[static_cast<std::size_t>(index)];
    if (entry.Type == nullptr) {
      throw InvalidDataException("Type table position " + std::to_string(index) + " names no class.");
    }
    Item item = CreateAs<V>(*entry.Type);
    item->ReadBinary(r, entry.Version);
    return item;
  }
};

template <typename V>
struct StructSide {
  using Item = V;
  using Header = std::int32_t;
  static constexpr bool kUsesTypeTable = false;
  static constexpr bool kChecksCountUpFront = true;

  static void Collect(WriteTable&, const Item&) {}
  static void WriteHeader(BinaryWriter& w) { SerializerValue<std::int32_t>::Write(w, V{}.CurVersion()); }
  static Header ReadHeader(BinaryReader& r) {
    Header version = 0;
    SerializerValue<std::int32_t>::Read(r, version);
    return version;
  }
  static void Write(BinaryWriter& w, const WriteTable&, const Item& item) { item.WriteBinary(w); }
  static Item Read(BinaryReader& r, const ReadTable&, const Header& version) {
    Item item{};
    item.ReadBinary(r, version);
    return item;
  }
};

// The int32 count of a collection being written.
inline std::int32_t CheckedCount(std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX)) throw InvalidDataException("Collection is too large to save.");
  return static_cast<std::int32_t>(size);
}

// For layouts whose entries take at least one byte each.
inline void CheckCountFits(std::int32_t count, const BinaryReader& reader) {
  if (count > reader.Remaining()) {
    throw EndOfStreamException("Collection count " + std::to_string(count) + " is more than the " +
                               std::to_string(reader.Remaining()) + " bytes left.");
  }
}

template <typename Body>
void WithPrefix(const char* prefix, Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    throw SerializationException(prefix + std::string(e.what()), std::current_exception());
  } catch (...) {
    throw SerializationException(prefix + std::string("unknown error"), std::current_exception());
  }
}

template <typename T, typename Side, typename Messages>
class ListLayout : public Serialization {
  static_assert(std::is_same_v<typename T::value_type, typename Side::Item>,
                "the list's elements are the side's items");

 public:
  // Stores a new list in `aCollection` and returns it; on failure it holds what was read.
  static T& Read(BinaryReader& aBinReader, T& aCollection) {
    WithPrefix(Messages::kRead, [&] {
      ReadTable table;
      if constexpr (Side::kUsesTypeTable) ReadTypeTable(aBinReader, table);
      const typename Side::Header header = Side::ReadHeader(aBinReader);
      aCollection = T{};
      aCollection.clear();
      std::int32_t count = 0;
      SerializerValue<std::int32_t>::Read(aBinReader, count);
      if constexpr (Side::kChecksCountUpFront) CheckCountFits(count, aBinReader);
      for (std::int32_t i = 0; i < count; ++i) aCollection.push_back(Side::Read(aBinReader, table, header));
    });
    return aCollection;
  }

  // A null list is written as an empty one.
  static void Write(BinaryWriter& aBinWriter, const T* aCollection) {
    WithPrefix(Messages::kWrite, [&] {
      WriteTable table;
      if constexpr (Side::kUsesTypeTable) {
        if (aCollection) {
          for (const auto& item : *aCollection) Side::Collect(table, item);
        }
        WriteTypeTable(aBinWriter, table);
      }
      Side::WriteHeader(aBinWriter);
      SerializerValue<std::int32_t>::Write(aBinWriter, aCollection ? CheckedCount(aCollection->size()) : 0);
      if (!aCollection) return;
      for (const auto& item : *aCollection) Side::Write(aBinWriter, table, item);
    });
  }
  static void Write(BinaryWriter& aBinWriter, const T& aCollection) { Write(aBinWriter, &aCollection); }
};

template <typename T, typename KeySide, typename ValueSide, typename Messages>
class DictLayout : public Serialization {
  static_assert(std::is_same_v<typename T::key_type, typename KeySide::Item>, "the keys are the key side's items");
  static_assert(std::is_same_v<typename T::mapped_type, typename ValueSide::Item>,
                "the values are the value side's items");
  static constexpr bool kUsesTypeTable = KeySide::kUsesTypeTable || ValueSide::kUsesTypeTable;

 public:
  // Stores a new dictionary in `aDictionary` and returns it; on failure it holds what was read.
  static T& Read(BinaryReader& aBinReader, T& aDictionary) {
    WithPrefix(Messages::kRead, [&] {
      ReadTable table;
      if constexpr (kUsesTypeTable) ReadTypeTable(aBinReader, table);
      const typename KeySide::Header keyHeader = KeySide::ReadHeader(aBinReader);
      const typename ValueSide::Header valueHeader = ValueSide::ReadHeader(aBinReader);
      aDictionary = T{};
      aDictionary.clear();
      std::int32_t count = 0;
      SerializerValue<std::int32_t>::Read(aBinReader, count);
      if constexpr (KeySide::kChecksCountUpFront || ValueSide::kChecksCountUpFront) CheckCountFits(count, aBinReader);
      for (std::int32_t i = 0; i < count; ++i) {
        typename KeySide::Item key = KeySide::Read(aBinReader, table, keyHeader);
        typename ValueSide::Item value = ValueSide::Read(aBinReader, table, valueHeader);
        if constexpr (KeySide::kUsesTypeTable) {
          if (!key) throw ArgumentNullException("key");
        }
        if (!aDictionary.try_emplace(std::move(key), std::move(value)).second) {
          throw ArgumentException("An item with the same key has already been added.", "key");
        }
      }
    });
    return aDictionary;
  }

  // A null dictionary is written as an empty one. Keys are seen before values.
  static void Write(BinaryWriter& aBinWriter, const T* aDictionary) {
    WithPrefix(Messages::kWrite, [&] {
      WriteTable table;
      if constexpr (kUsesTypeTable) {
        if (aDictionary) {
          for (const auto& [key, value] : *aDictionary) {
            KeySide::Collect(table, key);
            ValueSide::Collect(table, value);
          }
        }
        WriteTypeTable(aBinWriter, table);
      }
      KeySide::WriteHeader(aBinWriter);
      ValueSide::WriteHeader(aBinWriter);
      SerializerValue<std::int32_t>::Write(aBinWriter, aDictionary ? CheckedCount(aDictionary->size()) : 0);
      if (!aDictionary) return;
      for (const auto& [key, value] : *aDictionary) {
        KeySide::Write(aBinWriter, table, key);
        ValueSide::Write(aBinWriter, table, value);
      }
    });
  }
  static void Write(BinaryWriter& aBinWriter, const T& aDictionary) { Write(aBinWriter, &aDictionary); }
};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization::detail
