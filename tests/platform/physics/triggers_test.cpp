// Box colliders of kinematic objects: trigger contacts on both sides, and the swept segment.
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::BoxCollider;
using engine::physics::Collider;
using engine::physics::Physics;
using engine::physics::RaycastHit;

// One journal serves all recorders, so the order of its entries is the order of the callbacks
// across objects. It is static and outlives a test, which is why SetUp clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Writes the receiver's name first, then + for enter or - for exit, then the other's name:
// "bike+token" is what the bike was told about the token.
class Recorder : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  void OnTriggerEnter(Collider* other) override { Journal().push_back(name() + "+" + other->name()); }
  void OnTriggerExit(Collider* other) override { Journal().push_back(name() + "-" + other->name()); }
};

class TriggersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  static Collider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger, int layer = 0) {
    auto* o = GameObject::Create(name);
    o->transform()->SetPosition(at);
    o->SetLayer(layer);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    o->AddComponent<Recorder>();
    return c;
  }
  // Returns the entries and empties the journal, so each check sees only what happened since the
  // last one.
  static std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
};

TEST_F(TriggersTest, TriggerContactsAreToldToBothSidesOnceWhenTheyBeginAndEnd) {
  Collider* bike = Box("bike", {0, 0, 0}, {1, 1, 1}, true);
  Collider* token = Box("token", {0, 0, 5}, {1, 1, 1}, true);
  Box("wall", {0, 0, 5}, {1, 1, 1}, false);
  Box("ground", {0, -5, 0}, {1, 1, 1}, false);
  Step();
  // Token and wall share a place and one of them is a trigger, so they meet in the first step. The
  // bike ends at z = 0.5, short of their start at 4.5, and the ground lies far below.
  EXPECT_EQ(Take(), (std::vector<std::string>{"token+wall", "wall+token"}));
  bike->transform()->SetPosition({0, 0, 4.5f});
  Step();
  // At z = 4.5 the bike spans 4 to 5 and enters both boxes. The token and wall are still in
  // contact, so that pair is not told again.
  EXPECT_EQ(Take(), (std::vector<std::string>{"bike+token", "token+bike", "bike+wall", "wall+bike"}));
  Step();
  EXPECT_TRUE(Take().empty());
  bike->transform()->SetPosition({0, 0, 10});
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"bike-token", "token-bike", "bike-wall", "wall-bike"}));
  // A collider switched off drops its contacts silently; back on, they begin anew.
  bike->transform()->SetPosition({0, 0, 5});
  Step();
  // Discards the entries of the bike's return, so the next check covers the switched-off token
  // alone.
  Take();
  token->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());
  token->gameObject()->SetActive(true);
  Step();
  // It counts as registered anew: its pairs come after those of the colliders that stayed.
  EXPECT_EQ(Take(), (std::vector<std::string>{"bike+token", "token+bike", "wall+token", "token+wall"}));
}

TEST_F(TriggersTest, IgnoredLayerPairsNeverMeet) {
  Box("a", {0, 0, 0}, {1, 1, 1}, true, 3);
  Box("b", {0, 0, 0}, {1, 1, 1}, true, 4);
  // The pair is set as (4, 3), read back as (3, 4) and lifted as (3, 4): the order of the layers
  // must not matter.
  Physics::IgnoreLayerCollision(4, 3);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 4));
  Step();
  EXPECT_TRUE(Take().empty());
  Physics::IgnoreLayerCollision(3, 4, false);
  Step();
  // The boxes overlapped all along, so lifting the ban is enough for both sides to be told of an
  // enter in the next step.
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggersTest, ASweptSegmentFindsTheBoxesBelowNearestFirstWithinItsMaskAndLimit) {
  Collider* near = Box("near", {0, -0.5f, 3}, {2, 1, 2}, false, 8);  // top at y = 0
  Collider* far = Box("far", {0, -1.5f, 0}, {2, 1, 2}, true, 8);     // top at y = -1
  Box("side", {5, -0.5f, 0}, {2, 1, 2}, false, 8);                   // another lane
  Box("other", {0, -0.5f, 0}, {2, 1, 2}, false, 2);                  // another layer
  RaycastHit hits[4];
  // With radius 0 the capsule is a bare segment at y = 1, from z = 3.5 to -1, swept down. It
  // passes over near (z from 2 to 4) and far (z from -1 to 1), whose tops are 1 and 2 below. Far
  // is found although it is a trigger.
  int n = Physics::CapsuleCastNonAlloc({0, 1, 3.5f}, {0, 1, -1}, 0, Vector3::down(), hits, 4, 5.f, 1 << 8);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_NEAR(hits[0].distance, 1.f, 1e-5f);
  EXPECT_EQ(hits[1].collider, far);
  EXPECT_NEAR(hits[1].distance, 2.f, 1e-5f);
  // A buffer of one must still hold the nearest hit, not just the first one come across.
  EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, 1, 3.5f}, {0, 1, -1}, 0, Vector3::down(), hits, 1, 5.f, 1 << 8), 1);
  EXPECT_EQ(hits[0].collider, near);
  // The nearest top is 1 below the segment, so a limit of 0.5 ends the sweep before it.
  EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, 1, 3.5f}, {0, 1, -1}, 0, Vector3::down(), hits, 4, 0.5f, 1 << 8), 0);
  // A segment short of the near box reaches only the far one.
  n = Physics::CapsuleCastNonAlloc({0, 1, 1.5f}, {0, 1, -0.5f}, 0, Vector3::down(), hits, 4, 5.f, 1 << 8);
  // The segment now ends at z = 1.5, and near begins at z = 2.
  ASSERT_EQ(n, 1);
  EXPECT_EQ(hits[0].collider, far);
}

}  // namespace
}  // namespace kuvo::testing
