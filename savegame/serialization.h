#pragma once
// The root of the save-file library's binary serializers: the value codecs (one per
// supported value type), the choice of codec for a type, the adapter for saveable classes,
// and the type table that collections of objects start with.
//
// Supported value types and their C++ forms: int8_t, uint8_t, char16_t (one UTF-16 code
// unit), int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, Decimal, float, double,
// bool, std::string (UTF-8 text), std::vector<uint8_t> (byte array), std::vector<char16_t>
// (char array), and the engine's Vector2, Vector3, Vector4, Quaternion, Matrix4x4, Color and
// Color32. No other type has a codec: not enumerations, not other integer spellings such as
// `char` or `long long`.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/maths.h"
#include "savegame/binary_reader.h"
#include "savegame/binary_writer.h"
#include "savegame/decimal.h"
#include "savegame/errors.h"
#include "savegame/ordered_dictionary.h"
#include "savegame/serializable.h"
#include "savegame/serializable_class.h"
#include "savegame/type_name.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

namespace detail {

// The byte encoding of each supported value type; types without a specialisation have none.
template <typename T>
struct ValueEncoding;

template <typename T>
inline constexpr bool kHasValueEncoding = requires(BinaryReader& r, BinaryWriter& w, const T& v) {
  { ValueEncoding<T>::Read(r) } -> std::same_as<T>;
  ValueEncoding<T>::Write(w, v);
};

}  // namespace detail

class Serialization {
 public:
  static constexpr std::int32_t UNDEFINED_VERSION = -1;
  // The index written for an absent object.
  static constexpr std::int32_t NULL_ENTRY = -1;

  // Reads and writes one value of T.
  template <typename T>
  class ISerialisationType {
   public:
    virtual ~ISerialisationType() = default;
    // Reads one value, stores it in `value` and returns it.
    virtual T FromBinaryStream(BinaryReader& reader, T& value) = 0;
    virtual void ToBinaryStream(BinaryWriter& writer, const T& value) = 0;
  };

  // Reads and writes an object of a saveable class T.
  template <typename T>
  class ISerializableTypeClass {
   public:
    virtual ~ISerializableTypeClass() = default;
    virtual ISerializable<T>& FromBinaryStream(BinaryReader& reader, std::shared_ptr<T>& value) = 0;
    virtual void ToBinaryStream(BinaryWriter& writer, const T& value) = 0;
  };

  // The value codecs. Each is stateless; reading mirrors writing field for field.
  template <typename T>
  class ValueSerialisationType;
  using SByteSerialisationType = ValueSerialisationType<std::int8_t>;
  using ByteSerialisationType = ValueSerialisationType<std::uint8_t>;
  using CharSerialisationType = ValueSerialisationType<char16_t>;
  using ShortSerialisationType = ValueSerialisationType<std::int16_t>;
  using UShortSerialisationType = ValueSerialisationType<std::uint16_t>;
  using IntSerialisationType = ValueSerialisationType<std::int32_t>;
  using UIntSerialisationType = ValueSerialisationType<std::uint32_t>;
  using LongSerialisationType = ValueSerialisationType<std::int64_t>;
  using ULongSerialisationType = ValueSerialisationType<std::uint64_t>;
  using DecimalSerialisationType = ValueSerialisationType<Decimal>;
  using FloatSerialisationType = ValueSerialisationType<float>;
  using DoubleSerialisationType = ValueSerialisationType<double>;
  using BooleanSerialisationType = ValueSerialisationType<bool>;
  using StringSerialisationType = ValueSerialisationType<std::string>;
  using ByteArraySerialisationType = ValueSerialisationType<std::vector<std::uint8_t>>;
  using CharArraySerialisationType = ValueSerialisationType<std::vector<char16_t>>;
  using Vector2SerialisationType = ValueSerialisationType<engine::Vector2>;
  using Vector3SerialisationType = ValueSerialisationType<engine::Vector3>;
  using Vector4SerialisationType = ValueSerialisationType<engine::Vector4>;
  using QuaternionSerialisationType = ValueSerialisationType<engine::Quaternion>;
  using Matrix4x4SerialisationType = ValueSerialisationType<engine::Matrix4x4>;
  using ColorSerialisationType = ValueSerialisationType<engine::Color>;
  using Color32SerialisationType = ValueSerialisationType<engine::Color32>;

  // The adapter for saveable classes. It writes no header: ReadBinary receives `Version`,
  // which its user sets.
  template <typename T>
  class SerializeSerialisationType;

  // A type-table entry while writing: the class's position and layout version.
  struct IndexVersionItem {
    std::int32_t Index = 0;
    std::int32_t Version = 0;
  };
  // A type-table entry after reading; Type is null at a position no entry named.
  struct TypeVersionItem {
    const SerializableClass* Type = nullptr;
    std::int32_t Version = 0;
  };
  // Classes in the order they were first seen, each with its index and version.
  using TypeTableMap = OrderedDictionary<const SerializableClass*, IndexVersionItem>;

  // A new codec for T, or none (with an error in the engine log) for an unsupported type.
  template <typename T>
  static std::unique_ptr<ISerialisationType<T>> GetSerialisationType();

  // Throws SerializationException when the class is not public.
  static void CheckTypeAccessibility(const SerializableClass& aType);
  static void ReadTypeTable(BinaryReader& aBinReader, std::vector<TypeVersionItem>& aTypeTable);
  static void WriteTypeTable(BinaryWriter& aBinWriter, const TypeTableMap& aTypeTable);

 private:
  static void LogUnsupportedType(const std::string& typeName);
};

template <typename T>
class Serialization::ValueSerialisationType final : public Serialization::ISerialisationType<T> {
  static_assert(detail::kHasValueEncoding<T>, "no value codec for this type");

 public:
  T FromBinaryStream(BinaryReader& reader, T& value) override {
    value = detail::ValueEncoding<T>::Read(reader);
    return value;
  }
  void ToBinaryStream(BinaryWriter& writer, const T& value) override { detail::ValueEncoding<T>::Write(writer, value); }
};

template <typename T>
class Serialization::SerializeSerialisationType final : public Serialization::ISerializableTypeClass<T> {
 public:
  std::int32_t Version() const { return _version; }
  void SetVersion(std::int32_t version) { _version = version; }

  ISerializable<T>& FromBinaryStream(BinaryReader& reader, std::shared_ptr<T>& value) override {
    value = std::make_shared<T>();
    return value->ReadBinary(reader, _version);
  }
  void ToBinaryStream(BinaryWriter& writer, const T& value) override { value.WriteBinary(writer); }

 private:
  std::int32_t _version = 0;
};

template <typename T>
std::unique_ptr<Serialization::ISerialisationType<T>> Serialization::GetSerialisationType() {
  if constexpr (detail::kHasValueEncoding<T>) {
    return std::make_unique<ValueSerialisationType<T>>();
  } else {
    LogUnsupportedType(TypeName<T>());
    return nullptr;
  }
}

namespace detail {

#define KUVO_SAVEGAME_PLAIN_ENCODING(Type, Name)                                    \
  template <>                                                                       \
  struct ValueEncoding<Type> {                                                      \
    static Type Read(BinaryReader& r) { return r.Read##Name(); }                    \
    static void Write(BinaryWriter& w, const Type& v) { w.Write##Name(v); }         \
  };
KUVO_SAVEGAME_PLAIN_ENCODING(std::int8_t, SByte)
KUVO_SAVEGAME_PLAIN_ENCODING(std::uint8_t, Byte)
KUVO_SAVEGAME_PLAIN_ENCODING(char16_t, Char)
KUVO_SAVEGAME_PLAIN_ENCODING(std::int16_t, Int16)
KUVO_SAVEGAME_PLAIN_ENCODING(std::uint16_t, UInt16)
KUVO_SAVEGAME_PLAIN_ENCODING(std::int32_t, Int32)
KUVO_SAVEGAME_PLAIN_ENCODING(std::uint32_t, UInt32)
KUVO_SAVEGAME_PLAIN_ENCODING(std::int64_t, Int64)
KUVO_SAVEGAME_PLAIN_ENCODING(std::uint64_t, UInt64)
KUVO_SAVEGAME_PLAIN_ENCODING(Decimal, Decimal)
KUVO_SAVEGAME_PLAIN_ENCODING(float, Single)
KUVO_SAVEGAME_PLAIN_ENCODING(double, Double)
KUVO_SAVEGAME_PLAIN_ENCODING(bool, Boolean)
KUVO_SAVEGAME_PLAIN_ENCODING(std::string, String)
#undef KUVO_SAVEGAME_PLAIN_ENCODING

// Arrays: int32 element count, then the elements.
template <>
struct ValueEncoding<std::vector<std::uint8_t>> {
  static std::vector<std::uint8_t> Read(BinaryReader& r);
  static void Write(BinaryWriter& w, const std::vector<std::uint8_t>& v);
};
template <>
struct ValueEncoding<std::vector<char16_t>> {
  static std::vector<char16_t> Read(BinaryReader& r);
  static void Write(BinaryWriter& w, const std::vector<char16_t>& v);
};

// A type stored as its fields in the order given, each in its own encoding.
template <typename T, auto... Fields>
struct FieldsEncoding {
  static T Read(BinaryReader& r) {
    T value;
    // A comma fold runs left to right: the fields are read in the stored order.
    ((value.*Fields = ValueEncoding<std::remove_cvref_t<decltype(value.*Fields)>>::Read(r)), ...);
    return value;
  }
  static void Write(BinaryWriter& w, const T& value) {
    (ValueEncoding<std::remove_cvref_t<decltype(value.*Fields)>>::Write(w, value.*Fields), ...);
  }
};

// The engine's maths types. Both colours are stored alpha first: a, r, g, b.
template <>
struct ValueEncoding<engine::Vector2> : FieldsEncoding<engine::Vector2, &engine::Vector2::x, &engine::Vector2::y> {};
template <>
struct ValueEncoding<engine::Vector3>
    : FieldsEncoding<engine::Vector3, &engine::Vector3::x, &engine::Vector3::y, &engine::Vector3::z> {};
template <>
struct ValueEncoding<engine::Vector4> : FieldsEncoding<engine::Vector4, &engine::Vector4::x, &engine::Vector4::y,
                                                       &engine::Vector4::z, &engine::Vector4::w> {};
template <>
struct ValueEncoding<engine::Quaternion> : FieldsEncoding<engine::Quaternion, &engine::Quaternion::x,
                                                          &engine::Quaternion::y, &engine::Quaternion::z,
                                                          &engine::Quaternion::w> {};
template <>
struct ValueEncoding<engine::Color>
    : FieldsEncoding<engine::Color, &engine::Color::a, &engine::Color::r, &engine::Color::g, &engine::Color::b> {};
template <>
struct ValueEncoding<engine::Color32> : FieldsEncoding<engine::Color32, &engine::Color32::a, &engine::Color32::r,
                                                       &engine::Color32::g, &engine::Color32::b> {};
// Row by row: row 0 columns 0 to 3, then rows 1, 2 and 3.
template <>
struct ValueEncoding<engine::Matrix4x4> {
  static engine::Matrix4x4 Read(BinaryReader& r);
  static void Write(BinaryWriter& w, const engine::Matrix4x4& v);
};

}  // namespace detail

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
