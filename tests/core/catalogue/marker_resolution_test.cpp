// Scanned markers against the sample catalogue: the scan screen asks the toy store first and
// the dinosaur catalogue next, and both may answer for the same marker.
#include <gtest/gtest.h>

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/toy_database.h"
#include "tests/support/catalogue_fixture.h"

namespace {

using namespace ca::zepho;

// One marker and what each lookup should answer for it. Since "" stands for no answer, the
// expected return value is read from the first character of the name and needs no field of its
// own; `why` only labels a failure.
struct Scan {
  const char* template_;
  std::uint64_t id;
  const char* toy;   // asset name, or "" for none
  const char* dino;  // asset name, or "" for none
  const char* why;
};

const Scan kScans[] = {
    {"Vobo22_Medium", 101, "", "Orv_M101", "size picks the medium of two dinosaurs sharing number 101"},
    {"Vobo22_Small", 101, "", "Orv_S101", "size picks the small one"},
    {"Vobo22_Large", 101, "", "", "no large dinosaur carries 101"},
    {"Vobo22_Small", 54, "", "Wild_S054", "a wildmere dinosaur with 54 comes before the vantelo rule"},
    {"Vobo22_Medium", 54, "", "Van_M999", "54 on a medium vantelo marker is the dinosaur reissued as 999"},
    {"Vobo22_Medium", 999, "", "Van_M999", "the reissued number itself"},
    {"Vobo22_Large", 103, "", "Van_L103", "vantelo is searched before orvinet"},
    {"Vobo22_Large", 203, "", "", "a wildmere dinosaur not yet released"},
    {"Vobo3_Medium", 401, "", "Emb_M401", "an emberfall dinosaur"},
    {"Vobo3_Medium", 450, "Toy_Vehicle", "", "a toy's marker"},
    {"Vobo3_Large", 402, "Toy_Outpost", "Emb_L402", "a marker that is both a toy and a dinosaur"},
    {"Vobo3_Small", 450, "", "", "the toy's number with another size"},
    {"Vobo22_Medium", 450, "", "", "only emberfall templates name toys"},
    {"Vobo3_Medium", 101, "", "", "an emberfall template looks in emberfall only"},
    {"Vobo3_Medium", 5, "", "", "a number only a legacy dinosaur carries"},
    {"ClassicMarker", 5, "", "Leg_005", "no database text: legacy by number alone"},
    {"ClassicMarker_Large", 9, "", "Leg_009", "the size is not tested for legacy markers"},
    {"ClassicMarker", 101, "", "", "the current lines are not searched without a database text"},
};

class MarkerResolutionTest : public kuvo::testing::CatalogueTest {};

TEST_F(MarkerResolutionTest, ToyStoreThenCatalogue) {
  ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  // Both lookups run for each row, whatever the first one answered. That is what lets the 402 row
  // expect Toy_Outpost and Emb_L402 together.
  for (const Scan& s : kScans) {
    SCOPED_TRACE(std::string(s.template_) + " " + std::to_string(s.id) + ": " + s.why);
    // Starts at null for each row, so a lookup that returns false must also leave it null to match
    // the expected "".
    QuorvaneScannable* toy = nullptr;
    EXPECT_EQ(ToyDatabase::TryGetToy(s.id, s.template_, toy), *s.toy != '\0');
    EXPECT_EQ(toy ? toy->name() : "", s.toy);
    DinosaurBase* dino = nullptr;
    EXPECT_EQ(DinosaurDatabase::TryGetDino(s.id, s.template_, dino), *s.dino != '\0');
    EXPECT_EQ(dino ? dino->name() : "", s.dino);
  }
}

TEST_F(MarkerResolutionTest, ReissuedNumberWinsOverALaterFiftyFour) {
  // Both medium vantelo dinosaurs answer to 54: the reissued one (999) sorts first and wins.
  ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  const auto& vantelo = DinosaurDatabase::_vantelo->_dinosaurs2();
  // Index of the named dinosaur in the vantelo list. A name that is not there gives the list's
  // size, so a missing Van_M999 fails the order check below.
  auto pos = [&](const char* name) {
    return std::find_if(vantelo.begin(), vantelo.end(), [&](auto* d) { return d->name() == name; }) - vantelo.begin();
  };
  // The order is asserted before the lookup, so that a changed sort is reported as such and not as
  // a wrong answer for 54.
  ASSERT_LT(pos("Van_M999"), pos("Van_M054"));
  DinosaurBase* dino = nullptr;
  ASSERT_TRUE(DinosaurDatabase::TryGetDino(54, "Vobo22_Medium", dino));
  EXPECT_EQ(dino->name(), "Van_M999");
}

TEST_F(MarkerResolutionTest, MarkerIdsFormatWithSizeLetter) {
  ASSERT_TRUE(LoadSample(kuvo::testing::Date("20/01/2024 12:00:00")));
  EXPECT_EQ(Dino("Orv_M101", "orvinet")->GetVuforiaID(), "M101");
  EXPECT_EQ(Dino("Wild_S054", "wildmere")->GetVuforiaID(), "S054");
  EXPECT_EQ(Dino("Leg_005", "legacy")->GetVuforiaID(), "005");
  EXPECT_EQ(Asset<Toy>("catalogue/toys/Toy_Outpost")->GetVuforiaID(), "L402");
  struct Case {
    VumarkSize size;
    std::uint64_t number;
    const char* id;
  };
  // The number is padded to three digits but not cut: 5 becomes "005" and 1000 stays "1000". The
  // size letter goes in front, and the cast value 7, which matches none of the three sizes, gives
  // no letter at all, hence "042".
  for (Case c : {Case{VumarkSize::Large, 5, "L005"}, Case{VumarkSize::Medium, 1000, "M1000"},
                 Case{VumarkSize::Small, 42, "S042"}, Case{static_cast<VumarkSize>(7), 42, "042"}}) {
    // Built directly and filled by hand, so the format is checked for numbers and sizes that the
    // sample assets need not contain.
    DinosaurWildmere d;
    d._vuforiaIDs = {c.number};
    d._vumarkSize = c.size;
    EXPECT_EQ(d.GetVuforiaID(), c.id);
  }
}

}  // namespace
