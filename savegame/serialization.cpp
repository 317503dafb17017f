/*
 * Implements the codecs for length-prefixed arrays and for matrices, and the type table, which
 * ties an index to a class name and layout version. Each Read takes the parts in the order its
 * Write stored them. Names read from a table are resolved through the class registry, so a class
 * must be registered before a table naming it is read.
 */
#include "savegame/serialization.h"

#include <limits>

#include "platform/engine/log.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

namespace detail {

namespace {

// Array lengths are stored as int32; without this test a size such as 2147483648 would be cast to
// a negative count.
std::int32_t CheckedCount(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw ArgumentOutOfRangeException("value", static_cast<std::int64_t>(size), "Array is too long for the save format.");
  }
  return static_cast<std::int32_t>(size);
}

// Element (row, column) of a matrix in the order the format stores them.
using MatrixElement = float& (engine::Matrix4x4::*)();
using ConstMatrixElement = float (engine::Matrix4x4::*)() const;
constexpr MatrixElement kRowMajor[16] = {
    &engine::Matrix4x4::m00, &engine::Matrix4x4::m01, &engine::Matrix4x4::m02, &engine::Matrix4x4::m03,
    &engine::Matrix4x4::m10, &engine::Matrix4x4::m11, &engine::Matrix4x4::m12, &engine::Matrix4x4::m13,
    &engine::Matrix4x4::m20, &engine::Matrix4x4::m21, &engine::Matrix4x4::m22, &engine::Matrix4x4::m23,
    &engine::Matrix4x4::m30, &engine::Matrix4x4::m31, &engine::Matrix4x4::m32, &engine::Matrix4x4::m33};
// Const counterpart of the table above, needed because each pointer type selects a different
// overload. Both must keep the same order, with row r, column c at 4r + c (m21 at 9), or matrices
// would come back with elements swapped.
constexpr ConstMatrixElement kConstRowMajor[16] = {
    &engine::Matrix4x4::m00, &engine::Matrix4x4::m01, &engine::Matrix4x4::m02, &engine::Matrix4x4::m03,
    &engine::Matrix4x4::m10, &engine::Matrix4x4::m11, &engine::Matrix4x4::m12, &engine::Matrix4x4::m13,
    &engine::Matrix4x4::m20, &engine::Matrix4x4::m21, &engine::Matrix4x4::m22, &engine::Matrix4x4::m23,
    &engine::Matrix4x4::m30, &engine::Matrix4x4::m31, &engine::Matrix4x4::m32, &engine::Matrix4x4::m33};

}  // namespace

std::vector<std::uint8_t> ValueEncoding<std::vector<std::uint8_t>>::Read(BinaryReader& r) {
  return r.ReadBytes(r.ReadInt32());
}

void ValueEncoding<std::vector<std::uint8_t>>::Write(BinaryWriter& w, const std::vector<std::uint8_t>& v) {
  // The count is checked before anything is written, so an array that is too long adds nothing to
  // the output.
  w.WriteInt32(CheckedCount(v.size()));
  w.WriteBytes(v);
}

std::vector<char16_t> ValueEncoding<std::vector<char16_t>>::Read(BinaryReader& r) {
  return r.ReadChars(r.ReadInt32());
}

void ValueEncoding<std::vector<char16_t>>::Write(BinaryWriter& w, const std::vector<char16_t>& v) {
  // Counts UTF-16 code units, so a surrogate pair adds two.
  w.WriteInt32(CheckedCount(v.size()));
  w.WriteChars(v);
}

engine::Matrix4x4 ValueEncoding<engine::Matrix4x4>::Read(BinaryReader& r) {
  engine::Matrix4x4 m;
  for (MatrixElement element : kRowMajor) (m.*element)() = r.ReadSingle();
  return m;
}

void ValueEncoding<engine::Matrix4x4>::Write(BinaryWriter& w, const engine::Matrix4x4& m) {
  for (ConstMatrixElement element : kConstRowMajor) w.WriteSingle((m.*element)());
}

}  // namespace detail

void Serialization::LogUnsupportedType(const std::string& typeName) {
  engine::Debug::LogError("serialisation not suported for type : " + typeName);
}

void Serialization::CheckTypeAccessibility(const SerializableClass& aType) {
  if (!aType.IsPublic()) {
    throw SerializationException("Can't create collection data because " + aType.Name() + " is not public");
  }
}

void Serialization::ReadTypeTable(BinaryReader& aBinReader, std::vector<TypeVersionItem>& aTypeTable) {
  const std::int32_t count = aBinReader.ReadInt32();
  if (count < 0) {
    throw InvalidDataException("Type table holds a negative number of entries (" + std::to_string(count) + ").");
  }
  // Entries are collected first and the table sized afterwards, so a crafted count costs
  // no more memory than the entries really present.
  struct Entry {
    std::int32_t index;
    TypeVersionItem item;
  };
  std::vector<Entry> entries;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t index = aBinReader.ReadInt32();
    const std::string name = aBinReader.ReadString();
    const std::int32_t version = aBinReader.ReadInt32();
    const SerializableClass& type = SerializableClasses::Resolve(name);
    CheckTypeAccessibility(type);
    // Valid positions are 0 to count - 1; this guards the unchecked subscript in the final loop.
    if (index < 0 || index >= count) throw IndexOutOfRangeException();
    entries.push_back({index, {&type, version}});
  }
  aTypeTable.assign(static_cast<std::size_t>(count), TypeVersionItem{});
  // Entries may come in any order, and a repeated index keeps the last one: with count 3 and
  // indices 0, 2, 2, position 1 stays null.
  for (const Entry& e : entries) aTypeTable[static_cast<std::size_t>(e.index)] = e.item;
}

void Serialization::WriteTypeTable(BinaryWriter& aBinWriter, const TypeTableMap& aTypeTable) {
  // The codec pointers need no null test, since both types have an encoding.
  const auto int32Codec = GetSerialisationType<std::int32_t>();
  const auto textCodec = GetSerialisationType<std::string>();
  int32Codec->ToBinaryStream(aBinWriter, static_cast<std::int32_t>(aTypeTable.size()));
  for (const auto& [type, item] : aTypeTable) {
    // ReadTypeTable rejects an index outside 0 to size - 1, so the caller must number the classes
    // within that range.
    int32Codec->ToBinaryStream(aBinWriter, item.Index);
    textCodec->ToBinaryStream(aBinWriter, type->FullName());
    int32Codec->ToBinaryStream(aBinWriter, item.Version);
  }
}

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
