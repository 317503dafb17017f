// The series load order, the sorts of the runtime lists, and the marker-id index.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue/dinosaur_database.h"
#include "platform/engine/log.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;
using kuvo::testing::Date;

std::vector<std::string> Names(const std::vector<DinosaurBase*>& list) {
  std::vector<std::string> out;
  for (auto* d : list) out.push_back(d ? d->name() : "<none>");
  return out;
}

class SampleSeriesTest : public kuvo::testing::CatalogueTest {};

TEST_F(SampleSeriesTest, RuntimeListsAndTheirConcatenation) {
  ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
  // Released groups in schedule order, by name within a group, then by paddock.
  EXPECT_EQ(Names(DinosaurDatabase::_wildmere->_dinosaurs2()),
            (std::vector<std::string>{"Wild_S202", "Wild_M201", "Wild_S054"}));
  EXPECT_EQ(Names(DinosaurDatabase::_vantelo->_dinosaurs2()),
            (std::vector<std::string>{"Van_L103", "Van_M999", "Van_M054", "Van_S304"}));
  EXPECT_EQ(Names(DinosaurDatabase::_orvinet->_dinosaurs2()),
            (std::vector<std::string>{"Orv_S102", "Orv_L103", "Orv_S101", "Orv_M102", "Orv_M101"}));
  EXPECT_EQ(Names(DinosaurDatabase::_emberfall->_dinosaurs2()),
            (std::vector<std::string>{"Emb_M401", "Emb_S403", "Emb_L402"}));

  // The expected list is put together from the four runtime lists, so it follows them if the
  // sample changes. The comparison is between pointers: the joined list has to hold the very same
  // objects, not others of the same name.
  std::vector<DinosaurBase*> expected;
  // The order of the lines here is part of the check: 3 wildmere, 4 vantelo, 5 orvinet and 3
  // emberfall entries, 15 in all. Legacy dinosaurs are not in this list.
  for (Serie* s : {DinosaurDatabase::_wildmere, DinosaurDatabase::_vantelo, DinosaurDatabase::_orvinet,
                   DinosaurDatabase::_emberfall}) {
    expected.insert(expected.end(), s->_dinosaurs2().begin(), s->_dinosaurs2().end());
  }
  EXPECT_EQ(DinosaurDatabase::_allUpdatedDinos, expected);
  // The four current lines and the two legacy series.
  EXPECT_EQ(DinosaurDatabase::_allSeries.size(), 6u);
}

TEST_F(SampleSeriesTest, LegacySeriesSortedByIdWhateverTheirLoadOrder) {
  ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
  // Asserted, not just expected, because the next lines index both entries.
  ASSERT_EQ(DinosaurDatabase::_legacySeries.size(), 2u);
  EXPECT_EQ(DinosaurDatabase::_legacySeries[0]->name(), "Serie_Legacy_First");
  EXPECT_EQ(DinosaurDatabase::_legacySeries[1]->name(), "Serie_Legacy_Second");
  EXPECT_EQ(Names(DinosaurDatabase::_legacySeries[1]->_dinosaurs2()), (std::vector<std::string>{"Leg_008", "Leg_009"}));
}

TEST_F(SampleSeriesTest, FirstSeriesLoadedKeepsASharedMarkerId) {
  ASSERT_TRUE(LoadSample(Date("20/01/2024 12:00:00")));
  // Orvinet loads before vantelo: the index keeps its L103; vantelo's stays in its own list.
  DinosaurBase* const* indexed = Lookup(DinosaurDatabase::_allDinos, "L103");
  // Lookup answers with a pointer to the stored entry, or null when the id is missing, so this has
  // to hold before the double dereference.
  ASSERT_NE(indexed, nullptr);
  EXPECT_EQ((*indexed)->name(), "Orv_L103");
  auto& vantelo = DinosaurDatabase::_vantelo->_dinosaurs2();
  // Searched by pointer, so it is the vantelo asset itself that has to be in the list and not the
  // orvinet one with the same marker id.
  EXPECT_NE(std::find(vantelo.begin(), vantelo.end(), Dino("Van_L103", "vantelo")), vantelo.end());
  EXPECT_EQ(Lookup(DinosaurDatabase::_allDinos, "L203"), nullptr) << "not released yet";
}

TEST_F(SampleSeriesTest, UnknownDateReleasesNothingOfTheRestrictedLine) {
  // The minimum date stands for "unknown". No wildmere group counts as released then, so M201 is
  // missing from both the list and the index.
  ASSERT_TRUE(LoadSample(kMinDate));
  EXPECT_TRUE(DinosaurDatabase::_wildmere->_dinosaurs2().empty());
  EXPECT_EQ(Lookup(DinosaurDatabase::_allDinos, "M201"), nullptr);
  // The same four as with the 2024 date: the release date does not filter this line.
  EXPECT_EQ(DinosaurDatabase::_vantelo->_dinosaurs2().size(), 4u);
}

// Series written by the test, to pin the sort rules.
class OwnSeriesTest : public kuvo::testing::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    UseOwnResources();
  }
  // The "p/" prefix has to match the one Dinosaur() puts in `_paddock2`.
  void Paddock(const std::string& name) { WriteAsset("p/" + name, {{"type", "ca.zepho.Paddock"}, {"name", name}}); }
  // Writes a dinosaur and returns its path for use in Series(). The size is fixed to Medium, so
  // number 3 always has the marker id "M003", the form the schedule groups use. The toy code comes
  // from the name, so different names never share one. With `model` false the prefab reference is
  // no GUID, which the time-restricted line takes as having no model.
  std::string Dinosaur(const std::string& type, const std::string& name, const std::string& master, std::uint64_t n,
                       const std::string& paddock, const std::string& serie, bool model = true) {
    // Paddock and series are named by path only. The series asset is usually written after its
    // dinosaurs, because Series() gets their paths as arguments, so these paths need to resolve at
    // load time and not here.
    WriteAsset("d/" + name, {{"type", type},
                             {"name", name},
                             {"_vuforiaIDs", nlohmann::json::array({n})},
                             {"_toyIDs", nlohmann::json::array({"T-" + name})},
                             {"_masterRefName", master},
                             {"_vumarkSize", "Medium"},
                             {"_prefabRef", model ? "0123456789abcdef0123456789abcdef" : "not-a-guid"},
                             {"_paddock2", "p/" + paddock},
                             {"_serie2", "s/" + serie}});
    return "d/" + name;
  }
  // The list is stored in the order given, duplicates included, so a test can tell the authored
  // order from the sorted one.
  void Series(const std::string& name, const std::vector<std::string>& dinos) {
    WriteAsset("s/" + name, {{"type", "ca.zepho.Serie"}, {"name", name}, {"_dinosaurs", dinos}});
  }
  // Loads one series as the given line; the other lines stay empty.
  bool LoadAs(const char* ref, const std::string& serie) {
    // Made-up ids, one for each line. They only need to differ from each other, as each is a key
    // of the "series" table below.
    static const char* kGuids[] = {"11111111111111111111111111111111", "22222222222222222222222222222222",
                                   "33333333333333333333333333333333", "44444444444444444444444444444444"};
    nlohmann::json config = {{"series", nlohmann::json::object()}};
    const char* refs[] = {"_emberfallRef", "_dinoOrvinetRef", "_vanteloRef", "_wildmereRef"};
    for (int i = 0; i < 4; ++i) {
      // Compared as text, not as pointers. Only the line named by `ref` gets the test's series;
      // the other three all point to the one "Empty" asset, under their own ids.
      std::string name = refs[i] == std::string(ref) ? serie : "Empty";
      config["series"][kGuids[i]] = "s/" + name;
      config[refs[i]] = kGuids[i];
    }
    // Written before the load, since three of the four references lead to it.
    Series("Empty", {});
    return LoadCatalogue(&config);
  }
};

TEST_F(OwnSeriesTest, SortByPaddockThenNameThenReleasedGroupAsOneOrdering) {
  // Read as one ordering with three keys (paddock first), not as three sorts in a row (which
  // would leave the released group as the first key).
  for (auto p : {"P_a", "P_b"}) Paddock(p);
  // B, C and D share paddock P_a while A is alone in P_b. C and D also share the name "Beta", so
  // only the released group can separate those two.
  Series("Line", {Dinosaur("ca.zepho.DinosaurVantelo", "A", "Alpha", 1, "P_b", "Line"),
                  Dinosaur("ca.zepho.DinosaurVantelo", "B", "Zeta", 2, "P_a", "Line"),
                  Dinosaur("ca.zepho.DinosaurVantelo", "C", "Beta", 3, "P_a", "Line"),
                  Dinosaur("ca.zepho.DinosaurVantelo", "D", "Beta", 4, "P_a", "Line")});
  // Groups: M004 and M001 in the newest, M003 in the older one, M002 in none.
  AvailableDinoSettings::_availableVuforiaIDs = {{"M004", "M001"}, {"M003"}};
  ASSERT_TRUE(LoadAs("_vanteloRef", "Line"));
  // P_a comes first, and in it Beta before Zeta; of the two Betas, D (M004, newest group) precedes
  // C (M003, older group). A is last for its paddock although its group is the newest. B is in no
  // group and is still listed: on this line the schedule sorts but does not filter.
  EXPECT_EQ(Names(DinosaurDatabase::_vantelo->_dinosaurs2()), (std::vector<std::string>{"D", "C", "B", "A"}));
}

TEST_F(OwnSeriesTest, NamesSortWithoutRegardToCaseFirst) {
  Paddock("P");
  // One paddock for all three leaves the name to decide. A plain byte comparison would put the
  // capitals first and give Banana, Zed, apple.
  Series("Line", {Dinosaur("ca.zepho.DinosaurOrvinet", "Z", "Zed", 1, "P", "Line"),
                  Dinosaur("ca.zepho.DinosaurOrvinet", "a", "apple", 2, "P", "Line"),
                  Dinosaur("ca.zepho.DinosaurOrvinet", "B", "Banana", 3, "P", "Line")});
  ASSERT_TRUE(LoadAs("_dinoOrvinetRef", "Line"));
  EXPECT_EQ(Names(DinosaurDatabase::_orvinet->_dinosaurs2()), (std::vector<std::string>{"a", "B", "Z"}));
}

TEST_F(OwnSeriesTest, TimeRestrictedLineFollowsTheSchedule) {
  for (auto p : {"P_a", "P_b"}) Paddock(p);
  // Four cases for the filter: M001 is in two groups, M002 in one, M003 is in a group but has no
  // valid model, and M004 has a model but is in no group. Only the first two may appear.
  auto yes = Dinosaur("ca.zepho.DinosaurWildmere", "Yes", "Yes", 1, "P_b", "Line");
  auto alsoYes = Dinosaur("ca.zepho.DinosaurWildmere", "Also", "Also", 2, "P_a", "Line");
  auto noModel = Dinosaur("ca.zepho.DinosaurWildmere", "NoModel", "NoModel", 3, "P_a", "Line", false);
  auto unlisted = Dinosaur("ca.zepho.DinosaurWildmere", "Unlisted", "Unlisted", 4, "P_a", "Line");
  // Listed twice in the editor list, and in two groups.
  Series("Line", {yes, yes, alsoYes, noModel, unlisted});
  AvailableDinoSettings::_availableVuforiaIDs = {{"M001", "M003"}, {}, {"M002", "M001"}};
  ASSERT_TRUE(LoadAs("_wildmereRef", "Line"));
  // Per group: [Yes], [], [Also, Yes]; then by paddock: P_a before P_b.
  EXPECT_EQ(Names(DinosaurDatabase::_wildmere->_dinosaurs2()), (std::vector<std::string>{"Also", "Yes", "Yes"}));
  // The list has three entries but the index two, M001 and M002: a dinosaur released in two groups
  // is listed once for each, while its marker id is indexed once. Being twice in the authored list
  // does not multiply it further.
  EXPECT_EQ(DinosaurDatabase::_allDinos.size(), 2u);
  EXPECT_EQ(Lookup(DinosaurDatabase::_allDinos, "M003"), nullptr) << "no valid model";
}

TEST_F(OwnSeriesTest, EmptyScheduleLeavesTheRestrictedLineEmpty) {
  Paddock("P");
  Series("Line", {Dinosaur("ca.zepho.DinosaurWildmere", "A", "A", 1, "P", "Line")});
  // The schedule is static, so it is emptied here explicitly. The dinosaur itself has a valid
  // model and a number, which leaves the schedule as the only thing keeping it out.
  AvailableDinoSettings::_availableVuforiaIDs.clear();
  ASSERT_TRUE(LoadAs("_wildmereRef", "Line"));
  EXPECT_TRUE(DinosaurDatabase::_wildmere->_dinosaurs2().empty());
  EXPECT_TRUE(DinosaurDatabase::_allDinos.empty());
}

TEST_F(OwnSeriesTest, EntriesOfAnotherLineAreNotResolvedThroughThisOne) {
  // An orvinet dinosaur authored into the vantelo list is a content error: the vantelo
  // lookup passes over it instead of failing.
  Paddock("P");
  // Both have number 7, size Medium and the same paddock, so the marker alone cannot tell them
  // apart.
  Series("Line", {Dinosaur("ca.zepho.DinosaurOrvinet", "Stray", "Stray", 7, "P", "Line"),
                  Dinosaur("ca.zepho.DinosaurVantelo", "Own", "Own", 7, "P", "Line")});
  ASSERT_TRUE(LoadAs("_vanteloRef", "Line"));
  DinosaurBase* dino = nullptr;
  ASSERT_TRUE(DinosaurDatabase::TryGetDino(7, "Vobo22_Medium", dino));
  EXPECT_EQ(dino->name(), "Own");
}

TEST_F(OwnSeriesTest, ASeriesThatDoesNotLoadIsReported) {
  // There is no "series" table here, so the reference has nothing to resolve to.
  nlohmann::json config = {{"_emberfallRef", "ffffffffffffffffffffffffffffffff"}};
  EXPECT_FALSE(LoadCatalogue(&config));
  EXPECT_TRUE(_loadFailed);
  // Asserted because front() on an empty list is undefined.
  ASSERT_FALSE(_failures.empty());
  // `rfind(text, 0) == 0` means "starts with"; what follows the prefix is left open.
  EXPECT_EQ(_failures.front().rfind("LOAD SERIE FAIL ", 0), 0u) << _failures.front();
}

TEST_F(OwnSeriesTest, AnAssetWithoutMarkerNumberDoesNotLoad) {
  // Has to exist before the load, or the error would be logged without being captured.
  engine::LogCapture log;
  WriteAsset("d/None",
             {{"type", "ca.zepho.DinosaurOrvinet"}, {"name", "None"}, {"_vuforiaIDs", nlohmann::json::array()}});
  // An empty number list makes the whole asset fail to load, so callers get null and not a
  // dinosaur without a marker id. The error has to name the field.
  EXPECT_EQ(engine::Resources::Load<DinosaurBase>("d/None"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "_vuforiaIDs"));
}

}  // namespace
