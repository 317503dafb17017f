// libFuzzer target over everything in the save-file library that reads outside bytes: the
// envelope reader and the value, class and collection readers. Any error other than the
// library's own exceptions (a crash, a sanitizer report, a foreign exception, an oversized
// allocation) is a finding.
//
// The first input byte picks the reader; the rest is its data.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "savegame/collection_serializers.h"
#include "savegame/memory_stream.h"
#include "savegame/ordered_dictionary.h"
#include "savegame/secure_file.h"
#include "savegame/struct_serializers.h"

namespace {

using namespace Tesselin::Bramblet::SaveGame;
using Serialization::ISerializable;
using Serialization::SerializableClasses;
using Codecs = Serialization::Serialization;

// Saveable classes shaped like the app's: fixed fields read by layout version.
class Record : public ISerializable<Record> {
 public:
  // Fields come back in the order WriteBinary puts them. Version 0 data holds the id alone,
  // version 1 adds the name and version 2 the blob; a field the version lacks keeps the value it
  // had.
  Record& ReadBinary(BinaryReader& r, std::int32_t aVersion) override {
    id = r.ReadUInt64();
    if (aVersion >= 1) name = r.ReadString();
    // The length is a signed 32-bit number taken straight from the input, so negative and huge
    // counts reach ReadBytes.
    if (aVersion >= 2) blob = r.ReadBytes(r.ReadInt32());
    return *this;
  }
  void WriteBinary(BinaryWriter& w) const override {
    w.WriteUInt64(id);
    w.WriteString(name);
    w.WriteInt32(static_cast<std::int32_t>(blob.size()));
    w.WriteBytes(blob);
  }
  // The layout WriteBinary produces, with all three fields. A new field needs a higher number here
  // and its own version test in ReadBinary.
  std::int32_t CurVersion() const override { return 2; }

  std::uint64_t id = 0;
  std::string name;
  std::vector<std::uint8_t> blob;
};

class SpecialRecord : public Record {};
// ReadBinary takes no bytes, so a list with a large count can't be cut short by the stream running
// out inside an element.
class Empty : public ISerializable<Empty> {
 public:
  Empty& ReadBinary(BinaryReader&, std::int32_t) override { return *this; }
  void WriteBinary(BinaryWriter&) const override {}
  std::int32_t CurVersion() const override { return 0; }
};
class Hidden : public Record {};

struct Pair : ISerializable<Pair> {
  Pair& ReadBinary(BinaryReader& r, std::int32_t) override {
    a = r.ReadInt32();
    b = r.ReadChar();
    return *this;
  }
  // Left empty because nothing in this target writes a Pair.
  void WriteBinary(BinaryWriter&) const override {}
  std::int32_t CurVersion() const override { return 1; }
  // std::map needs an ordering over both fields: by a alone, {1, 'x'} and {1, 'y'} would count as
  // the same key.
  bool operator<(const Pair& o) const { return a < o.a || (a == o.a && b < o.b); }
  std::int32_t a = 0;
  char16_t b = 0;
};

void RegisterClasses() {
  SerializableClasses::Register<Record>("Fuzz.Record, Fuzz");
  SerializableClasses::Register<SpecialRecord>("Fuzz.SpecialRecord, Fuzz");
  SerializableClasses::Register<Empty>("Fuzz.Empty, Fuzz");
  SerializableClasses::Register<Hidden>("Fuzz.Outer+Hidden, Fuzz", false);
}

using RecordPtr = std::shared_ptr<Record>;

template <typename T>
void ReadValue(BinaryReader& r) {
  T value{};
  Serialization::SerializerValue<T>::Read(r, value);
}

template <typename S, typename T>
void ReadWith(BinaryReader& r) {
  // The container starts empty and is dropped after the read. T appears in no parameter, so
  // callers must spell it out.
  T container;
  S::Read(r, container);
}

// The envelope header's iteration count is honoured up to ten million; keep the fuzzer's
// inputs cheap to derive so it explores the format rather than PBKDF2.
std::vector<std::uint8_t> WithCheapDerivation(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() >= 8) {
    // Little-endian. The top byte is cast before the shift, since as a promoted int it could reach
    // the sign bit.
    std::uint32_t iterations = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<std::uint32_t>(bytes[7]) << 24;
    // The signed comparison leaves counts with the top bit set as they are, so negative ones still
    // reach the reader, as do 0 to 64. A larger count is folded into 1 to 64, which fits the
    // lowest byte: 1000 becomes 1000 % 64 + 1 = 41.
    if (static_cast<std::int32_t>(iterations) > 64) {
      iterations = iterations % 64 + 1;
      bytes[4] = static_cast<std::uint8_t>(iterations);
      bytes[5] = bytes[6] = bytes[7] = 0;
    }
  }
  return bytes;
}

// Reads the decrypted bytes as a list of Record, for the selectors below 32 and for case 22 alike.
void ReadPayload(const std::vector<std::uint8_t>& payload) {
  MemoryStream stream(payload);
  BinaryReader reader(stream);
  ReadWith<Serialization::SerializerListOfClass<std::vector<RecordPtr>, Record>, std::vector<RecordPtr>>(reader);
}

void Run(std::uint8_t selector, const std::uint8_t* data, std::size_t size) {
  // Selectors 0 to 31 go to the envelope reader, and their lowest bit picks one of two passwords.
  if (selector < 32) {
    MemoryStream stream(WithCheapDerivation(data, size));
    const std::vector<std::uint8_t> payload = Security::SecureFile::ReadSecureFile(selector & 1 ? "pass" : "", stream);
    ReadPayload(payload);
    return;
  }
  MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
  BinaryReader r(stream);
  // Selectors 32 to 255 get here and between them cover each remainder: 32 gives case 8, 48 gives
  // case 0. Remainder 23 has no case of its own and lands in default.
  switch (selector % 24) {
    case 0: ReadValue<std::string>(r); break;
    case 1: ReadValue<std::vector<std::uint8_t>>(r); break;
    case 2: ReadValue<std::vector<char16_t>>(r); break;
    case 3: ReadValue<char16_t>(r); break;
    case 4: ReadValue<Decimal>(r); break;
    case 5: ReadValue<engine::Matrix4x4>(r); break;
    case 6: {
      std::vector<Codecs::TypeVersionItem> table;
      Codecs::ReadTypeTable(r, table);
      break;
    }
    case 7: {
      RecordPtr out;
      Serialization::SerializerClass<Record>::Read(r, out);
      break;
    }
    case 8: ReadWith<Serialization::SerializerListOfValue<std::vector<std::string>, std::string>, std::vector<std::string>>(r); break;
    case 9: ReadWith<Serialization::SerializerListOfValue<std::vector<std::vector<char16_t>>, std::vector<char16_t>>, std::vector<std::vector<char16_t>>>(r); break;
    case 10: ReadWith<Serialization::SerializerListOfClass<std::vector<RecordPtr>, Record>, std::vector<RecordPtr>>(r); break;
    case 11: {
      using Empties = std::vector<std::shared_ptr<Empty>>;
      ReadWith<Serialization::SerializerListOfClass<Empties, Empty>, Empties>(r);
      break;
    }
    case 12: {
      using D = std::map<std::int32_t, std::string>;
      ReadWith<Serialization::SerializerDictOfValueValue<D, std::int32_t, std::string>, D>(r);
      break;
    }
    case 13: {
      using D = OrderedDictionary<std::string, std::vector<std::uint8_t>>;
      ReadWith<Serialization::SerializerDictOfValueValue<D, std::string, std::vector<std::uint8_t>>, D>(r);
      break;
    }
    case 14: {
      using D = OrderedDictionary<RecordPtr, RecordPtr>;
      ReadWith<Serialization::SerializerDictOfClassClass<D, Record, Record>, D>(r);
      break;
    }
    case 15: {
      using D = OrderedDictionary<RecordPtr, double>;
      ReadWith<Serialization::SerializerDictOfClassValue<D, Record, double>, D>(r);
      break;
    }
    case 16: {
      using D = std::map<std::uint64_t, RecordPtr>;
      ReadWith<Serialization::SerializerDictOfValueClass<D, std::uint64_t, Record>, D>(r);
      break;
    }
    case 17: ReadWith<Serialization::SerializerListOfStruct<std::vector<Pair>, Pair>, std::vector<Pair>>(r); break;
    case 18: {
      using D = std::map<Pair, RecordPtr>;
      ReadWith<Serialization::SerializerDictOfStructClass<D, Pair, Record>, D>(r);
      break;
    }
    case 19: {
      using D = std::map<Pair, Pair>;
      ReadWith<Serialization::SerializerDictOfStructStruct<D, Pair, Pair>, D>(r);
      break;
    }
    case 20: ReadValue<engine::Color>(r); break;
    case 21: ReadValue<bool>(r); break;
    case 22: {
      MemoryStream plain(std::vector<std::uint8_t>(data, data + size));
      ReadPayload(Security::SecureFile::ReadSecureFile("", plain));
      break;
    }
    default: ReadValue<std::int64_t>(r); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // libFuzzer calls this function once before the first input, so the classes are registered by
  // the time a payload names one.
  RegisterClasses();
  // The unsupported-type log and friends would flood the fuzzer's output.
  engine::Debug::SetMinimumPrintedLevel(engine::LogType::Exception);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The selector byte must exist. One byte is enough: Run then gets an empty range, and the reader
  // meets a stream that ends at once.
  if (size == 0) return 0;
  try {
    Run(data[0], data + 1, size - 1);
  } catch (const Exception&) {
    // The library's own errors are the expected outcome for bad input.
  }
  return 0;
}
