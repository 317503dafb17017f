#pragma once
// Lists and dictionaries of values, objects and saveable value types (see collection_layout.h
// for the byte layout). T is the container: a list with clear, push_back, size and iteration
// (std::vector), or a dictionary with clear, try_emplace, size and iteration over pairs
// (OrderedDictionary keeps the order pairs were added, which fixes the bytes written).
// Object sides are held as std::shared_ptr<V>, null for an absent object.
#include <memory>

#include "savegame/collection_layout.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

// int32 count, then the values.
template <typename T, typename V>
class SerializerListOfValue : public detail::ListLayout<T, detail::ValueSide<V>, detail::CollectionMessages> {};

// Type table, int32 count, then per entry an index (-1 when absent) and the object.
template <typename T, typename V>
class SerializerListOfClass : public detail::ListLayout<T, detail::ClassSide<V>, detail::CollectionMessages> {};

// int32 count, then per pair the key's value and the value's value.
template <typename T, typename K, typename V>
class SerializerDictOfValueValue
    : public detail::DictLayout<T, detail::ValueSide<K>, detail::ValueSide<V>, detail::DictionaryMessages> {};

// Type table shared by keys and values, int32 count, then per pair key and value as index and object.
template <typename T, typename K, typename V>
class SerializerDictOfClassClass
    : public detail::DictLayout<T, detail::ClassSide<K>, detail::ClassSide<V>, detail::CollectionMessages> {};

// Type table of the keys' classes, int32 count, then per pair key as index and object, then the value.
template <typename T, typename K, typename V>
class SerializerDictOfClassValue
    : public detail::DictLayout<T, detail::ClassSide<K>, detail::ValueSide<V>, detail::CollectionMessages> {};

// Type table of the values' classes, int32 count, then per pair the key, then value as index and object.
template <typename T, typename K, typename V>
class SerializerDictOfValueClass
    : public detail::DictLayout<T, detail::ValueSide<K>, detail::ClassSide<V>, detail::CollectionMessages> {};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
