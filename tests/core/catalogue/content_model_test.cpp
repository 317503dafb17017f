// The content classes as authored: defaults, references, the globe positions.
#include <gtest/gtest.h>

#include "core/catalogue/legacy_content.h"
#include "core/catalogue/placement.h"
#include "core/catalogue/text_order.h"
#include "core/catalogue/world_position.h"
#include "games/runner/cage_data.h"
#include "platform/content/catalog.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;
using engine::Vector2;

class ContentModelTest : public kuvo::testing::CatalogueTest {};

TEST_F(ContentModelTest, NewPlacementAssetHasItsDefaults) {
  auto* pos = Asset<DinosaurPosScene>("catalogue/placement/Pos_Default");
  EXPECT_FLOAT_EQ(pos->_toySizeRatio, 1.f);
  EXPECT_FLOAT_EQ(pos->_freeLookBias, 20.f);
  EXPECT_FLOAT_EQ(pos->_maxFlareIntensity, 3.f);
  EXPECT_FLOAT_EQ(pos->_distanceMultiplier1, 0.09f);
  EXPECT_FLOAT_EQ(pos->_fresnelPower, 0.7f);
  EXPECT_EQ(pos->_cameraRigs.size(), 3u) << "every paddock camera needs its three rigs";
  // The counterpart with authored values: its second rig has a radius of 8 and the model is turned
  // by 180 degrees.
  auto* large = Asset<DinosaurPosScene>("catalogue/placement/Pos_Large");
  ASSERT_EQ(large->_cameraRigs.size(), 3u);
  EXPECT_FLOAT_EQ(large->_cameraRigs[1]._radius, 8.f);
  EXPECT_FLOAT_EQ(large->_rotation.y, 180.f);
}

TEST_F(ContentModelTest, DinosaurLinksAndDependencies) {
  auto* d = Dino<DinosaurVantelo>("Van_M999", "vantelo");
  ASSERT_NE(d->_serie(), nullptr);
  EXPECT_EQ(d->_serie()->name(), "Serie_Vantelo");
  EXPECT_EQ(d->PaddockName(), "Paddock_Forest");
  ASSERT_NE(d->_cageData.get(), nullptr);
  EXPECT_EQ(d->_cageData->name(), "Cage_M999");
  EXPECT_EQ(d->_videoID, -1);
  auto deps = d->GetDependencies();
  // The order matters to the checks below: first the paddock's scene, then the dinosaur's own
  // prefab.
  ASSERT_EQ(deps.size(), 2u);
  EXPECT_EQ(deps[0].RuntimeKey(), d->GetPaddockScene().RuntimeKey());
  EXPECT_EQ(deps[1].RuntimeKey(), d->_prefabRef.RuntimeKey());
  EXPECT_TRUE(deps[0].RuntimeKeyIsValid());
  EXPECT_GE(d->GetSeed(), 1);
  // The seed must repeat when the same dinosaur is looked up again, as anything derived from it
  // would otherwise change.
  EXPECT_EQ(d->GetSeed(), Dino<DinosaurVantelo>("Van_M999", "vantelo")->GetSeed());
}

TEST_F(ContentModelTest, LegacyFilters) {
  auto* serie = Asset<legacy::SerieLegacy>("catalogue/series/Serie_Legacy_First");
  auto* paddock = Asset<legacy::PaddockLegacy>("catalogue/paddocks/PaddockLegacy_Jungle");
  auto* diet = Asset<Diet>("catalogue/diets/Diet_Carnivore");
  // A legacy series has no background icon and returns null, while a legacy paddock does have one,
  // so callers must handle both.
  EXPECT_EQ(serie->GetBackgroundIcon(), nullptr);
  ASSERT_NE(paddock->GetBackgroundIcon(), nullptr);
  EXPECT_TRUE(paddock->GetBackgroundIcon()->RuntimeKeyIsValid());
  EXPECT_EQ(paddock->GetName(), "PaddockLegacy_Jungle");
  EXPECT_EQ(diet->GetName(), "Diet_Carnivore");
  auto* zandrel = Dino<legacy::DinosaurZandrel>("Leg_008", "legacy");
  // Unlock types are compared by address, since Class() refers to one descriptor for each type.
  EXPECT_EQ(&zandrel->GetUnlockType(), &UnlockedLegacyDino::Class());
  EXPECT_FLOAT_EQ(zandrel->_agression, 0.9f);
  EXPECT_EQ(&Dino("Leg_007", "legacy")->GetUnlockType(), &UnlockedCageBreakDino::Class());
}

TEST_F(ContentModelTest, GlobeLookupsMoveTheUsedGroupToTheEnd) {
  // A fixed seed makes the random choice of places repeatable.
  engine::Random::InitState(7);
  auto* world = Asset<WorldPosition>("catalogue/world_position");
  ASSERT_EQ(world->countries().size(), 3u);
  Vector2 mongolia = world->GetLongLat("Mongolia");
  EXPECT_FLOAT_EQ(mongolia.x, 103.8f);
  // Mongolia is in Asia, so that group moves behind the other two. A later search thus begins with
  // groups that were used less recently.
  EXPECT_EQ(world->countries().back()._name, "Asia");
  EXPECT_FLOAT_EQ(world->GetMercatorPos("Japan").x, 0.86f);
  EXPECT_EQ(world->countries().back()._name, "Asia") << "the map lookup moves nothing";
  // An unknown name gives the zero vector and no error.
  EXPECT_EQ(world->GetLongLat("Atlantis"), Vector2::zero());

  // Every group's Orvinet places: a place not named after the paddock, from another group each time.
  std::string first = world->countries().front()._name;
  // Takes the group at the front and then moves it to the end, so the name of the front group had
  // to be read before this call.
  Vector2 p = world->GetOrvinetPos("Paddock_Canyon");
  EXPECT_NE(p, Vector2::zero());
  EXPECT_EQ(world->countries().back()._name, first);
  // The options are sorted by name over all groups, so the moves above don't show in them.
  EXPECT_EQ(world->GetCountryOptions(),
            (std::vector<std::string>{"Argentina", "Canada", "Japan", "Mongolia", "Morocco", "Norway"}));
}

TEST_F(ContentModelTest, NoOrvinetPlaceBesidesThePaddockGivesZero) {
  UseOwnResources();
  // Two groups whose single place is named P: leaving out P leaves nothing to choose in either
  // group.
  WriteAsset("w", {{"type", "ca.zepho.WorldPosition"},
                   {"_countries",
                    {{{"_name", "A"}, {"_orvinetCountry", {{{"_name", "P"}, {"_longitudeLattitude", {1, 2}}}}}},
                     {{"_name", "B"}, {"_orvinetCountry", {{{"_name", "P"}, {"_longitudeLattitude", {3, 4}}}}}}}}});
  auto* world = Asset<WorldPosition>("w");
  std::vector<std::string> before;
  for (auto& g : world->countries()) before.push_back(g._name);
  EXPECT_EQ(world->GetOrvinetPos("P"), Vector2::zero());
  std::vector<std::string> after;
  for (auto& g : world->countries()) after.push_back(g._name);
  // A search without a result must not reorder the groups.
  EXPECT_EQ(before, after);
  // Without a paddock name nothing is left out, so one of the two places is found.
  EXPECT_NE(world->GetOrvinetPos(), Vector2::zero());
  world->MoveToEndList(99);  // out of range: nothing
}

TEST_F(ContentModelTest, InvariantTextOrder) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // The order is neither by bytes nor by number. Case decides when the letters are equal, with
  // lower case first; an underscore sorts before letters; digits sort before letters and are
  // compared one at a time, so a2 comes after a10 because 2 is greater than 1.
  for (Case c : {Case{"apple", "Zed", -1}, Case{"Apple", "apple", 1}, Case{"Paddock_B", "PaddockA", -1},
                 Case{"a2", "a10", 1}, Case{"9", "a", -1}, Case{"same", "same", 0}, Case{"ab", "abc", -1}}) {
    int r = InvariantCompare(c.a, c.b);
    // Reduces the result to -1, 0 or 1, as only its sign counts: for -5 this is 0 - 1 = -1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

// Every model, scene and picture the sample set names is in the content catalogue.
TEST_F(ContentModelTest, SampleReferencesExistInTheContentCatalogue) {
  auto catalog =
      engine::content::ContentCatalog::Parse(kuvo::testing::ReadSourceFile("data/catalogue/content_catalog.json"));
  std::vector<std::string> missing;
  // Held in a std::function because the lambda calls itself through the captured name. The second
  // argument collects the path to the current value, so that a missing reference can be reported
  // by its place.
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& v,
                                                                            const std::string& at) {
    if (v.is_object()) {
      for (auto& [k, child] : v.items()) {
        // Two things count as a reference: a member named guid, and a string member under another
        // name that is exactly 32 lower-case hex digits long.
        if (k == "guid" || (child.is_string() && child.get<std::string>().size() == 32 &&
                            child.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos)) {
          // A guid that is empty or not a string means that nothing is referenced, and it is
          // passed over.
          std::string g = child.is_string() ? child.get<std::string>() : "";
          if (!g.empty() && catalog.Locate(g).empty()) missing.push_back(at + "." + k);
        } else {
          walk(child, at + "." + k);
        }
      }
    } else if (v.is_array()) {
      // Array elements keep the path of their array, without an index.
      for (auto& child : v) walk(child, at);
    }
  };
  size_t files = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(kuvo::testing::SourceDir() / "data/catalogue")) {
    auto rel = entry.path().filename().string();
    // Skips the content catalogue, which is the list being checked against, and catalogue.json.
    if (!entry.is_regular_file() || entry.path().extension() != ".json" || rel == "content_catalog.json" ||
        rel == "catalogue.json")
      continue;
    auto doc = nlohmann::json::parse(engine::files::ReadAllText(entry.path()));
    walk(doc, entry.path().stem().string());
    ++files;
  }
  // Guards against passing on an empty or moved folder, where no reference could be missing.
  EXPECT_GT(files, 40u);
  // The message is built on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " references missing, first " << missing.front();
}

TEST_F(ContentModelTest, SampleProductCodesAreUnique) {
  std::set<std::string> codes;
  for (auto& entry : std::filesystem::recursive_directory_iterator(kuvo::testing::SourceDir() / "data/catalogue")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    auto doc = nlohmann::json::parse(engine::files::ReadAllText(entry.path()));
    if (!doc.contains("_toyIDs")) continue;
    // insert reports false in second when the code is already in the set, so a repeated code fails
    // and is named, be it in the same file or in another.
    for (auto& code : doc["_toyIDs"]) EXPECT_TRUE(codes.insert(code.get<std::string>()).second) << code;
  }
  // Makes sure that codes were found at all, since an empty set would hold no duplicates either.
  EXPECT_GT(codes.size(), 20u);
}

}  // namespace
