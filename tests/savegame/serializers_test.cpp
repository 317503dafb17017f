// Single-object and collection serializers and the type table: byte layouts from the
// format's examples, the reading of versions, and error wrapping.
#include <map>
#include <memory>

#include "savegame/collection_serializers.h"
#include "savegame/ordered_dictionary.h"
#include "savegame/struct_serializers.h"
#include "test_support.h"

namespace {

using namespace Tesselin::Bramblet::SaveGame;
using namespace savegame_test;
using Serialization::ISerializable;
using Serialization::SerializableClasses;
using Serialization::SerializationException;
using Codecs = Serialization::Serialization;

// A saveable class with one int32 field; remembers the layout version it was read with.
class Item : public ISerializable<Item> {
 public:
  Item() = default;
  explicit Item(std::int32_t v) : value(v) {}
  Item& ReadBinary(BinaryReader& r, std::int32_t aVersion) override {
    // Kept so a test can tell the version handed in by the stored data from the one CurVersion
    // returns now.
    readVersion = aVersion;
    value = r.ReadInt32();
    return *this;
  }
  // Only the value goes out, four bytes. The version belongs to the table or header that the
  // serializer writes, so it never appears in an item's own bytes.
  void WriteBinary(BinaryWriter& w) const override { w.WriteInt32(value); }
  std::int32_t CurVersion() const override { return 1; }

  std::int32_t value = 0;
  // No test stores -100 as a version, so this value left in an object means ReadBinary never ran
  // on it.
  std::int32_t readVersion = -100;
};

// Adds nothing to Item but a distinct runtime type, and keeps version 1. The tests need two such
// types to show that objects are recorded by their own class, not by the list's element type.
class ItemA : public Item {
 public:
  using Item::Item;
};

class ItemB : public Item {
 public:
  using Item::Item;
  // Returns a changeable static, so a test can write under one version and read under another.
  std::int32_t CurVersion() const override { return s_version; }
  // Shared by every ItemB and every test. The expected layouts contain version 3, so a test that
  // changes it has to put 3 back.
  static inline std::int32_t s_version = 3;
};

// Behaves as Item does; only its registration differs, where it is marked as not public.
class HiddenItem : public Item {};

// Saveable, but not an Item.
class Stranger : public ISerializable<Stranger> {
 public:
  // Reads nothing, so a name and a version are already complete data for a Stranger.
  Stranger& ReadBinary(BinaryReader&, std::int32_t) override { return *this; }
  void WriteBinary(BinaryWriter&) const override {}
  std::int32_t CurVersion() const override { return 0; }
};

// Can be registered and listed in a type table like the others; the failure comes only once its
// payload is written.
class FailingItem : public Item {
 public:
  void WriteBinary(BinaryWriter&) const override { throw std::runtime_error("disk on fire"); }
};

// Used both to register the classes and to build the expected bytes, so the two cannot drift
// apart. Text() writes a one-byte length, which fits these 31-byte names.
constexpr const char* kNameA = "Kuvo.Tests.ItemA, SaveGameTests";
constexpr const char* kNameB = "Kuvo.Tests.ItemB, SaveGameTests";
// These namespace-scope initialisers register the classes before any test body runs. Item itself
// is not registered, and the SerializerClass test relies on that.
const auto& kRegisterA = SerializableClasses::Register<ItemA>(kNameA);
const auto& kRegisterB = SerializableClasses::Register<ItemB>(kNameB);
// The false marks the class as not public. Its name can still be looked up, but a type table that
// holds it is refused. Error messages show only the part after the plus sign.
const auto& kRegisterHidden = SerializableClasses::Register<HiddenItem>("Kuvo.Tests.Outer+HiddenItem, SaveGameTests", false);
const auto& kRegisterStranger = SerializableClasses::Register<Stranger>("Kuvo.Tests.Stranger, SaveGameTests");
const auto& kRegisterFailing = SerializableClasses::Register<FailingItem>("Kuvo.Tests.FailingItem, SaveGameTests");

using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;
using ItemDict = OrderedDictionary<ItemPtr, ItemPtr>;
using IntList = std::vector<std::int32_t>;

// Runs a reading function over the bytes. decltype(auto) passes a reference result on as a
// reference, so callers can check object identity. The stream and reader die on return, so the
// result must not refer to them.
template <typename Read>
decltype(auto) ReadFrom(const Bytes& bytes, Read&& read) {
  MemoryStream stream(bytes);
  BinaryReader reader(stream);
  return read(reader);
}

// One row of the type table: index, class name, version. For kNameA that is 4 + (1 + 31) + 4 = 40
// bytes.
Bytes TableEntry(std::int32_t index, const char* name, std::int32_t version) {
  return Concat({Int32(index), Text(name), Int32(version)});
}

// The message of the error inside a wrapped one.
std::string InnerMessage(const Exception& e) {
  // The cause is held as an exception pointer, and its message can be reached only by throwing it
  // again. The wrapped error must really have a cause, since rethrowing an empty pointer is
  // undefined.
  try {
    std::rethrow_exception(e.InnerException());
  } catch (const std::exception& inner) {
    return inner.what();
  }
}

TEST(ListOfValue, WritesCountThenValues) {
  // Plain values need no type table, so three of them take 4 + 3 * 4 = 16 bytes.
  const IntList list{1, 2, 3};
  EXPECT_EQ(ToHex(Written([&](BinaryWriter& w) { Serialization::SerializerListOfValue<IntList, std::int32_t>::Write(w, list); })),
            "03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");
  // The cast selects the pointer overload. A null list is written as count 0, just like an empty
  // one, so the difference is lost and it reads back as empty.
  const Bytes null = Written([](BinaryWriter& w) {
    Serialization::SerializerListOfValue<IntList, std::int32_t>::Write(w, static_cast<const IntList*>(nullptr));
  });
  EXPECT_EQ(ToHex(null), "00 00 00 00");

  // Starts with an element in it to show that Read replaces the old content instead of adding to
  // it.
  IntList back{9};
  ReadFrom(null, [&](BinaryReader& r) { return Serialization::SerializerListOfValue<IntList, std::int32_t>::Read(r, back); });
  EXPECT_TRUE(back.empty());
  // This lambda has no reference return type, so the list is returned by value. A reference to out
  // would dangle as soon as the lambda ended.
  IntList three = ReadFrom(Hex("03000000 01000000 02000000 03000000"), [](BinaryReader& r) {
    IntList out;
    return Serialization::SerializerListOfValue<IntList, std::int32_t>::Read(r, out);
  });
  EXPECT_EQ(three, list);
}

TEST(ListOfClass, EmptyAndNullListsAreEightZeroBytes) {
  using S = Serialization::SerializerListOfClass<ItemList, Item>;
  // Two counts of zero: four bytes for the empty type table and four for the number of elements.
  EXPECT_EQ(ToHex(Written([](BinaryWriter& w) { S::Write(w, ItemList{}); })), "00 00 00 00 00 00 00 00");
  EXPECT_EQ(ToHex(Written([](BinaryWriter& w) { S::Write(w, static_cast<const ItemList*>(nullptr)); })),
            "00 00 00 00 00 00 00 00");
}

TEST(ListOfClass, TypeTableInFirstSeenOrderAndMinusOneForAbsentObjects) {
  using S = Serialization::SerializerListOfClass<ItemList, Item>;
  // The first ItemA takes table index 0, the null takes no entry, ItemB takes index 1, and the
  // second ItemA reuses index 0. Four elements therefore need only two table rows.
  const ItemList list{std::make_shared<ItemA>(10), nullptr, std::make_shared<ItemB>(20), std::make_shared<ItemA>(30)};
  // After the table and the count of 4 come the elements: (0, 10), (-1), (1, 20), (0, 30). A null
  // is its index alone, with no payload after it.
  const Bytes expected = Concat({Int32(2), TableEntry(0, kNameA, 1), TableEntry(1, kNameB, 3), Int32(4),  //
                                 Int32(0), Int32(10), Int32(-1), Int32(1), Int32(20), Int32(0), Int32(30)});
  const Bytes bytes = Written([&](BinaryWriter& w) { S::Write(w, list); });
  EXPECT_EQ(ToHex(bytes), ToHex(expected));

  // Read back under a newer class version: each object gets the version it was written with.
  ItemB::s_version = 5;
  ItemList back;
  ReadFrom(bytes, [&](BinaryReader& r) { return S::Read(r, back); });
  // Put back before the assertions, because a failing ASSERT leaves the test early and the later
  // tests expect 3.
  ItemB::s_version = 3;
  ASSERT_EQ(back.size(), 4u);
  // Pointers to Item would hide a wrong class, so the cast checks that the object's own class was
  // created again.
  EXPECT_NE(dynamic_cast<ItemA*>(back[0].get()), nullptr);
  EXPECT_EQ(back[1], nullptr);
  ASSERT_NE(dynamic_cast<ItemB*>(back[2].get()), nullptr);
  // The 3 comes from the table row; CurVersion was returning 5 during the read.
  EXPECT_EQ(back[2]->readVersion, 3);
  EXPECT_EQ(back[2]->value, 20);
  EXPECT_EQ(back[0]->readVersion, 1);
  EXPECT_EQ(back[3]->value, 30);
}

TEST(DictOfClassClass, KeysAndValuesShareOneTableKeysSeenFirst) {
  using S = Serialization::SerializerDictOfClassClass<ItemDict, Item, Item>;
  ItemDict dict;
  // ItemB is met first, as a key, and gets index 0. ItemA gets index 1 and one row, although it
  // occurs both as a value and as a key.
  dict.try_emplace(std::make_shared<ItemB>(1), std::make_shared<ItemA>(2));
  dict.try_emplace(std::make_shared<ItemA>(3), nullptr);
  // The pairs follow the count of 2, each key before its value: (0, 1) with (1, 2), then (1, 3)
  // with -1 for the null value.
  const Bytes expected = Concat({Int32(2), TableEntry(0, kNameB, 3), TableEntry(1, kNameA, 1), Int32(2),  //
                                 Int32(0), Int32(1), Int32(1), Int32(2), Int32(1), Int32(3), Int32(-1)});
  const Bytes bytes = Written([&](BinaryWriter& w) { S::Write(w, dict); });
  EXPECT_EQ(ToHex(bytes), ToHex(expected));

  ItemDict back;
  ReadFrom(bytes, [&](BinaryReader& r) { return S::Read(r, back); });
  ASSERT_EQ(back.size(), 2u);
  // Reading creates new key objects, so the original pointers are of no use for lookup. The
  // entries are reached by position, which works because the dictionary keeps their order.
  EXPECT_EQ(back.begin()->first->value, 1);
  EXPECT_EQ(back.begin()->second->value, 2);
  EXPECT_EQ(std::next(back.begin())->second, nullptr);
}

TEST(MixedDictionaries, ValueSidesUseTheirCodecsAndTheTableHoldsOnlyObjectSides) {
  using ClassValue = OrderedDictionary<ItemPtr, std::string>;
  using ValueClass = std::map<std::int32_t, ItemPtr>;
  using ValueValue = std::map<std::string, std::int32_t>;

  ClassValue cv;
  cv.try_emplace(std::make_shared<ItemA>(7), "x");
  const Bytes cvBytes = Written([&](BinaryWriter& w) { Serialization::SerializerDictOfClassValue<ClassValue, Item, std::string>::Write(w, cv); });
  // The key is an object, so it is written as table index 0 and payload 7. The string value
  // follows directly through its own codec and adds nothing to the table.
  EXPECT_EQ(ToHex(cvBytes), ToHex(Concat({Int32(1), TableEntry(0, kNameA, 1), Int32(1), Int32(0), Int32(7), Text("x")})));

  // std::map iterates in key order, so 5 is written before 6. The null under key 6 adds no table
  // row.
  ValueClass vc{{5, std::make_shared<ItemB>(8)}, {6, nullptr}};
  const Bytes vcBytes = Written([&](BinaryWriter& w) { Serialization::SerializerDictOfValueClass<ValueClass, std::int32_t, Item>::Write(w, vc); });
  EXPECT_EQ(ToHex(vcBytes), ToHex(Concat({Int32(1), TableEntry(0, kNameB, 3), Int32(2), Int32(5), Int32(0), Int32(8), Int32(6), Int32(-1)})));
  ValueClass vcBack;
  ReadFrom(vcBytes, [&](BinaryReader& r) { return Serialization::SerializerDictOfValueClass<ValueClass, std::int32_t, Item>::Read(r, vcBack); });
  EXPECT_EQ(vcBack.at(5)->value, 8);
  // at() throws for a missing key, so this also shows that a null value does not make its key
  // disappear.
  EXPECT_EQ(vcBack.at(6), nullptr);

  // With no object on either side there is no type table, so a null dictionary below is four zero
  // bytes, not the eight of an object list.
  const ValueValue vv{{"a", 1}};
  const Bytes vvBytes = Written([&](BinaryWriter& w) { Serialization::SerializerDictOfValueValue<ValueValue, std::string, std::int32_t>::Write(w, vv); });
  EXPECT_EQ(ToHex(vvBytes), ToHex(Concat({Int32(1), Text("a"), Int32(1)})));
  EXPECT_EQ(ToHex(Written([](BinaryWriter& w) {
              Serialization::SerializerDictOfValueValue<ValueValue, std::string, std::int32_t>::Write(w, static_cast<const ValueValue*>(nullptr));
            })),
            "00 00 00 00");
}

TEST(SerializerClass, NamesTheObjectsOwnClassAndReadsItBack) {
  // Held through a pointer to Item, yet the name written is ItemB's. A single object has no table:
  // name, version and payload follow each other directly.
  const ItemPtr b = std::make_shared<ItemB>(42);
  const Bytes bytes = Written([&](BinaryWriter& w) { Serialization::SerializerClass<Item>::Write(w, b); });
  EXPECT_EQ(ToHex(bytes), ToHex(Concat({Text(kNameB), Int32(3), Int32(42)})));

  ItemPtr back;
  // The explicit Item& matters: without it the lambda would return a sliced copy, and the address
  // comparison below would fail.
  Item& returned = ReadFrom(bytes, [&](BinaryReader& r) -> Item& { return Serialization::SerializerClass<Item>::Read(r, back); });
  ASSERT_NE(dynamic_cast<ItemB*>(back.get()), nullptr);
  EXPECT_EQ(&returned, back.get());
  EXPECT_EQ(back->value, 42);
  EXPECT_EQ(back->readVersion, 3);

  // Stranger is registered, so its name resolves; the read fails because the class is not an Item.
  // The error arrives in its own type, whereas the collection serializers wrap theirs.
  ExpectThrow<InvalidCastException>([&] {
    ItemPtr out;
    ReadFrom(Concat({Text("Kuvo.Tests.Stranger, SaveGameTests"), Int32(0)}),
             [&](BinaryReader& r) -> Item& { return Serialization::SerializerClass<Item>::Read(r, out); });
  });
  ExpectThrow<TypeLoadException>([] {
    ItemPtr out;
    ReadFrom(Concat({Text("Gone, Nowhere"), Int32(1)}), [&](BinaryReader& r) -> Item& { return Serialization::SerializerClass<Item>::Read(r, out); });
  });

  // A null object and an unregistered class are refused before anything is written.
  MemoryStream stream;
  BinaryWriter writer(stream);
  const auto e = ExpectThrow<ArgumentNullException>([&] { Serialization::SerializerClass<Item>::Write(writer, ItemPtr()); });
  EXPECT_EQ(e.ParamName(), "aValue");
  // Item is the unregistered class here: it has no name to write, although its subclasses do.
  ExpectThrow<TypeLoadException>([&] { Serialization::SerializerClass<Item>::Write(writer, Item(1)); });
  // Both refused writes used this one stream, so a length of zero covers them both.
  EXPECT_EQ(stream.Length(), 0);
}

TEST(SerializeSerialisationType, HandsItsVersionToReadBinaryAndWritesNoHeader) {
  Codecs::SerializeSerialisationType<Item> adapter;
  // Differs from Item's own version 1. The bytes hold only the value, so the 2 seen after reading
  // can have come only from the adapter.
  adapter.SetVersion(2);
  const Bytes bytes = Written([&](BinaryWriter& w) { adapter.ToBinaryStream(w, Item(9)); });
  EXPECT_EQ(ToHex(bytes), "09 00 00 00");
  std::shared_ptr<Item> back;
  ReadFrom(bytes, [&](BinaryReader& r) -> auto& { return adapter.FromBinaryStream(r, back); });
  EXPECT_EQ(back->value, 9);
  EXPECT_EQ(back->readVersion, 2);
}

TEST(TypeTable, EntriesGoToTheirIndexAndBadTablesFail) {
  const auto read = [](const Bytes& bytes) {
    std::vector<Codecs::TypeVersionItem> table;
    ReadFrom(bytes, [&](BinaryReader& r) {
      Codecs::ReadTypeTable(r, table);
      return 0;
    });
    return table;
  };
  // The rows are given in reverse order. Each goes to the slot its index names, so table[0] is the
  // second row read, ItemA with version 4.
  const auto table = read(Concat({Int32(2), TableEntry(1, kNameB, 7), TableEntry(0, kNameA, 4)}));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Type->FullName(), kNameA);
  EXPECT_EQ(table[0].Version, 4);
  EXPECT_EQ(table[1].Type->FullName(), kNameB);
  EXPECT_EQ(table[1].Version, 7);

  // The hidden class is registered, so its lookup succeeds and the public check is what refuses
  // it. The next case fails earlier, because its name is unknown.
  ExpectThrow<SerializationException>(
      [&] { read(Concat({Int32(1), TableEntry(0, "Kuvo.Tests.Outer+HiddenItem, SaveGameTests", 1)})); },
      "Can't create collection data because HiddenItem is not public");
  ExpectThrow<TypeLoadException>([&] { read(Concat({Int32(1), TableEntry(0, "Kuvo.Tests.Gone, SaveGameTests", 1)})); });
  // A table of one row has only index 0, so a row claiming index 1 is out of bounds.
  ExpectThrow<IndexOutOfRangeException>([&] { read(Concat({Int32(1), TableEntry(1, kNameA, 1)})); });
  // The bytes end right after the count, yet the error is not an end of stream: a negative count
  // is refused before any row is read.
  ExpectThrow<InvalidDataException>([&] { read(Int32(-1)); });
  // A count of 2^31-1 over one entry: no table of that size is made; the data just ends.
  ExpectThrow<EndOfStreamException>([&] { read(Concat({Int32(INT32_MAX), TableEntry(0, kNameA, 1)})); });
}

TEST(CollectionErrors, AreWrappedWithTheSerializersPrefix) {
  using Objects = Serialization::SerializerListOfClass<ItemList, Item>;
  const auto readObjects = [](const Bytes& bytes) {
    ItemList out;
    ReadFrom(bytes, [&](BinaryReader& r) { return Objects::Read(r, out); });
  };
  // The last two cases have a valid table. One asks for index 1 when only 0 exists. The other
  // promises two objects but holds just the first (index 0, value 5), so reading the second index
  // meets the end.
  const struct {
    const char* name;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"class that no longer exists", Concat({Int32(1), TableEntry(0, "Kuvo.Tests.Gone, SaveGameTests", 1), Int32(0)}),
       "Error reading collection data: Could not load type 'Kuvo.Tests.Gone, SaveGameTests'."},
      {"non-public class", Concat({Int32(1), TableEntry(0, "Kuvo.Tests.Outer+HiddenItem, SaveGameTests", 1), Int32(0)}),
       "Error reading collection data: Can't create collection data because HiddenItem is not public"},
      {"index outside the table", Concat({Int32(1), TableEntry(0, kNameA, 1), Int32(1), Int32(1)}),
       "Error reading collection data: Index was outside the bounds of the array."},
      {"data ends early", Concat({Int32(1), TableEntry(0, kNameA, 1), Int32(2), Int32(0), Int32(5)}),
       "Error reading collection data: Unable to read beyond the end of the stream."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectThrow<SerializationException>([&] { readObjects(c.bytes); }, c.message);
  }

  // A repeated key: the dictionary refuses it, and the output holds what was read so far.
  using Values = Serialization::SerializerDictOfValueValue<std::map<std::int32_t, std::int32_t>, std::int32_t, std::int32_t>;
  // The data is a count of 2 with the pairs 1:10 and 1:11. The second pair does not overwrite the
  // first, and nothing is rolled back, so after an error the output must not be taken as complete.
  std::map<std::int32_t, std::int32_t> partial;
  ExpectThrow<SerializationException>(
      [&] { ReadFrom(Concat({Int32(2), Int32(1), Int32(10), Int32(1), Int32(11)}), [&](BinaryReader& r) { return Values::Read(r, partial); }); },
      "Error reading dictionary data: An item with the same key has already been added.");
  EXPECT_EQ(partial, (std::map<std::int32_t, std::int32_t>{{1, 10}}));
  using ValueClass = Serialization::SerializerDictOfValueClass<std::map<std::int32_t, ItemPtr>, std::int32_t, Item>;
  // With an object side the prefix speaks of collection data; the pure value dictionary above
  // speaks of dictionary data.
  std::map<std::int32_t, ItemPtr> objects;
  ExpectThrow<SerializationException>(
      [&] {
        // The table row goes unused, since both values are null, and that is no error. The
        // repeated key 1 is what fails.
        ReadFrom(Concat({Int32(1), TableEntry(0, kNameA, 1), Int32(2), Int32(1), Int32(-1), Int32(1), Int32(-1)}),
                 [&](BinaryReader& r) { return ValueClass::Read(r, objects); });
      },
      "Error reading collection data: An item with the same key has already been added.");

  // A failing WriteBinary is wrapped too, with the failure inside; bytes already written stay.
  const ItemList failing{std::make_shared<FailingItem>()};
  // Made here and not through Written(), because the stream has to outlive the exception to be
  // inspected.
  MemoryStream stream;
  BinaryWriter writer(stream);
  const auto e = ExpectThrow<SerializationException>([&] { Objects::Write(writer, failing); },
                                                     "Error writing data collection: disk on fire");
  EXPECT_EQ(InnerMessage(e), "disk on fire");
  EXPECT_GT(stream.Length(), 0);
  using Dict = Serialization::SerializerDictOfValueValue<std::map<std::int32_t, std::string>, std::int32_t, std::string>;
  std::map<std::int32_t, std::string> text{{1, "x"}};
  EXPECT_NO_THROW(Dict::Write(writer, text));
}

// A saveable value type for the struct serializers.
struct Point : ISerializable<Point> {
  Point() = default;
  Point(std::int16_t px, std::int16_t py) : x(px), y(py) {}
  // Copies the three fields and leaves the base default-constructed. A new field must be added
  // here and in operator=, or copies made by the containers lose it.
  Point(const Point& o) : x(o.x), y(o.y), readVersion(o.readVersion) {}
  Point& operator=(const Point& o) {
    x = o.x;
    y = o.y;
    readVersion = o.readVersion;
    return *this;
  }
  // Reads x before y, the order WriteBinary uses; swapping one without the other would exchange
  // the coordinates.
  Point& ReadBinary(BinaryReader& r, std::int32_t aVersion) override {
    readVersion = aVersion;
    x = r.ReadInt16();
    y = r.ReadInt16();
    return *this;
  }
  void WriteBinary(BinaryWriter& w) const override {
    w.WriteInt16(x);
    w.WriteInt16(y);
  }
  std::int32_t CurVersion() const override { return 4; }
  // Lets Point serve as a std::map key. readVersion stays out of the comparison: a point just read
  // has 4 there and a fresh one -1, and they would otherwise count as different keys.
  bool operator<(const Point& o) const { return std::pair(x, y) < std::pair(o.x, o.y); }

  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int32_t readVersion = -1;
};

TEST(StructSerializers, VersionHeaderThenPlainBytes) {
  // The version 4 takes four bytes, then x and y take two each, low byte first. No class name is
  // stored, since the reader already knows the type.
  const Bytes single = Written([](BinaryWriter& w) { Serialization::SerializerStruct<Point>::Write(w, Point(1, 2)); });
  EXPECT_EQ(ToHex(single), "04 00 00 00 01 00 02 00");
  Point p;
  ReadFrom(single, [&](BinaryReader& r) -> Point& { return Serialization::SerializerStruct<Point>::Read(r, p); });
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.readVersion, 4);

  using List = Serialization::SerializerListOfStruct<std::vector<Point>, Point>;
  // All elements have the same type, so the version is written once, ahead of the count: 4 + 4 + 2
  // * 4 = 16 bytes.
  const std::vector<Point> points{{1, 2}, {3, 4}};
  const Bytes list = Written([&](BinaryWriter& w) { List::Write(w, points); });
  EXPECT_EQ(ToHex(list), "04 00 00 00 02 00 00 00 01 00 02 00 03 00 04 00");
  std::vector<Point> back;
  ReadFrom(list, [&](BinaryReader& r) { return List::Read(r, back); });
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].x, 3);

  using Dict = Serialization::SerializerDictOfStructClass<std::map<Point, ItemPtr>, Point, Item>;
  const std::map<Point, ItemPtr> dict{{Point(5, 6), std::make_shared<ItemA>(1)}};
  const Bytes dictBytes = Written([&](BinaryWriter& w) { Dict::Write(w, dict); });
  // The object table comes first, then the struct version 4, the count 1, the key's four bytes,
  // and last the value as index 0 with payload 1.
  EXPECT_EQ(ToHex(dictBytes), ToHex(Concat({Int32(1), TableEntry(0, kNameA, 1), Int32(4), Int32(1), Hex("05 00 06 00"), Int32(0), Int32(1)})));
  std::map<Point, ItemPtr> dictBack;
  ReadFrom(dictBytes, [&](BinaryReader& r) { return Dict::Read(r, dictBack); });
  EXPECT_EQ(dictBack.begin()->second->value, 1);
}

}  // namespace
