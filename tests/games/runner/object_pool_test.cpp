// The runner's pools: filling, handing out, taking back, growing when dry, the power-up pool
// that leaves out the rampage pick-up, and the effect pools that take their effects back.
#include "games/runner/object_pool.h"

#include <gtest/gtest.h>

#include <set>

#include "games/runner/particle_systems_controller.h"
#include "games/runner/runner_collectible_pool.h"
#include "tests/games/runner/runner_fixture.h"

namespace kuvo::testing {
namespace {

// Two distinct types with no behaviour of their own, so that a dynamic_cast on an instance tells
// which template it was made from.
class Piece : public runner::PoolObject {};
class OtherPiece : public runner::PoolObject {};

class ObjectPoolTest : public EngineTest {
 protected:
  template <typename P = runner::ObjectPool>
  static P* MakePool(const std::string& name = "pool") {
    return GameObject::Create(name)->AddComponent<P>();
  }
  // Within one pool, handing out and taking back only move an instance between the two lists, so a
  // rise in this sum means that a new one was made.
  static size_t Total(const runner::ObjectPool& p) { return p._usedInstances().size() + p._freeInstances().size(); }
};

TEST_F(ObjectPoolTest, ASingleTemplatePoolFillsInactiveCopiesUnderItselfAndGrowsWhenDry) {
  // Size 0 starts dry, so the very first Get has to make an instance; size 3 serves three from the
  // free list and makes the fourth.
  for (int size : {0, 3}) {
    SCOPED_TRACE(size);
    auto* pool = MakePool();
    pool->Init(runner::PoolTemplate::Of<Piece>("Piece"), size);
    EXPECT_TRUE(pool->_singlePrefab());
    ASSERT_EQ(pool->_freeInstances().size(), static_cast<size_t>(size));
    for (const auto& i : pool->_freeInstances()) {
      EXPECT_FALSE(i->gameObject()->activeSelf());
      EXPECT_EQ(i->transform()->parent(), pool->transform());
      EXPECT_EQ(i->gameObject()->name(), "Piece(Clone)");
    }
    std::vector<Piece*> out;
    for (int i = 0; i < size + 1; ++i) out.push_back(pool->Get<Piece>());
    for (Piece* p : out) {
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->gameObject()->activeSelf());
    }
    // A set drops duplicates, so equal sizes prove that no instance was handed out twice.
    EXPECT_EQ(std::set<Piece*>(out.begin(), out.end()).size(), out.size());
    EXPECT_EQ(pool->_usedInstances().size(), static_cast<size_t>(size + 1));
    EXPECT_TRUE(pool->_freeInstances().empty());
    EXPECT_EQ(Total(*pool), static_cast<size_t>(size + 1));
  }
}

TEST_F(ObjectPoolTest, FreeTakesAnInstanceBackInactiveEvenFromAnotherPool) {
  auto* first = MakePool("first");
  auto* second = MakePool("second");
  first->Init(runner::PoolTemplate::Of<Piece>("Piece"), 2);
  // This pool starts empty and has a different template, so the only thing it can hand out without
  // growing is the foreign piece freed into it below.
  second->Init(runner::PoolTemplate::Of<OtherPiece>("Other"), 0);
  auto* a = first->Get<Piece>();
  auto* b = first->Get<Piece>();
  first->Free(a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  ASSERT_EQ(first->_freeInstances().size(), 1u);
  EXPECT_EQ(first->_freeInstances()[0].get(), a);
  ASSERT_EQ(first->_usedInstances().size(), 1u);
  EXPECT_EQ(first->_usedInstances()[0].get(), b);

  second->Free(b);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(second->_freeInstances().size(), 1u);
  EXPECT_EQ(first->_usedInstances().size(), 1u);    // the first pool still counts it as handed out
  EXPECT_EQ(second->Get<runner::PoolObject>(), b);  // and the second hands it out from now on
}

TEST_F(ObjectPoolTest, AMultiTemplatePoolMixesItsTemplatesAndHandsOutFreeInstancesAtRandom) {
  auto* pool = MakePool();
  pool->Init<runner::PoolObject>(
      {runner::PoolTemplate::Of<Piece>("Piece"), runner::PoolTemplate::Of<OtherPiece>("Other")}, 40);
  EXPECT_FALSE(pool->_singlePrefab());
  ASSERT_EQ(pool->_freeInstances().size(), 40u);
  int pieces = 0;
  for (const auto& i : pool->_freeInstances()) {
    EXPECT_FALSE(i->gameObject()->activeSelf());
    if (dynamic_cast<Piece*>(i.get())) ++pieces;
  }
  // The bounds are wide because the split is not fixed: with even odds about 20 of the 40 are
  // pieces, and 6 to 34 are accepted, so chance alone hardly ever fails this.
  EXPECT_GT(pieces, 5);
  EXPECT_LT(pieces, 35);
  // Not simply the first free instance each time.
  std::vector<runner::PoolObject*> order;
  for (const auto& i : pool->_freeInstances()) order.push_back(i.get());
  // Counts the calls that match the list's original order. Taking the front each time would score
  // 10, while a random pick may match now and then.
  int inOrder = 0;
  for (int i = 0; i < 10; ++i)
    if (pool->Get<runner::PoolObject>() == order[static_cast<size_t>(i)]) ++inOrder;
  EXPECT_LT(inOrder, 10);
}

TEST_F(ObjectPoolTest, ThePowerUpPoolNeverHandsOutTheRampagePickUpWhenAskedForAnother) {
  using runner::DinoPowerUpCollectible;
  auto dinoTemplate = runner::PoolTemplate::Of<DinoPowerUpCollectible>("DinoPick");
  auto magnetTemplate = runner::PoolTemplate::Of<runner::Collectible>("Magnet");
  // expectOne says whether a pick-up other than the rampage one can be had at all; grows says
  // whether the pool has to make it.
  struct Case {
    const char* name;
    std::vector<runner::PoolTemplate> templates;
    int size;
    bool expectOne;
    bool grows;
  };
  const Case cases[] = {
      {"only rampage pick-ups free", {dinoTemplate, magnetTemplate}, 0, true, true},
      {"mixed free list", {dinoTemplate, magnetTemplate}, 30, true, false},
      {"no other template", {dinoTemplate}, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pool = MakePool<runner::RunnerCollectiblePool>();
    pool->Init<runner::Collectible>(c.templates, c.size);
    // With size 0 each Get makes a new instance until something is freed. The loop runs until four
    // rampage pick-ups have come up and leaves the magnets drawn on the way in use. The four are
    // freed only afterwards, or the next Get could return the same one again.
    if (c.size == 0) {
      // Fill the free list with rampage pick-ups only.
      std::vector<runner::Collectible*> taken;
      while (taken.size() < 4) {
        auto* got = pool->Get<runner::Collectible>();
        if (dynamic_cast<DinoPowerUpCollectible*>(got)) taken.push_back(got);
      }
      for (auto* t : taken) pool->Free(t);
    }
    // Measured after the preparation, because the number of magnets left in use differs from run
    // to run.
    size_t before = Total(*pool);
    size_t freeBefore = pool->_freeInstances().size();
    runner::Collectible* got = pool->GetCollectibleOtherThanDinoPowerUp();
    // With only the rampage template there is nothing to fall back on, so the answer is null
    // although three instances are free.
    if (!c.expectOne) {
      EXPECT_EQ(got, nullptr);
      continue;
    }
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(dynamic_cast<DinoPowerUpCollectible*>(got), nullptr);
    EXPECT_TRUE(got->gameObject()->activeSelf());
    EXPECT_EQ(pool->_usedInstances().back().get(), got);
    // A new instance goes straight to the used list, so the total rises by one and the free
    // rampage pick-ups stay. In the mixed case one moves across: the total stays 30 and the free
    // list drops to 29.
    EXPECT_EQ(Total(*pool), c.grows ? before + 1 : before);
    EXPECT_EQ(pool->_freeInstances().size(), c.grows ? freeBefore : freeBefore - 1);
  }
}

class ParticlePoolTest : public EngineTest {
 protected:
  static runner::PooledParticleSystemReference* Reference(const std::string& name, int size, float duration) {
    auto* ref = engine::ScriptableObject::CreateInstance<runner::PooledParticleSystemReference>();
    ref->_poolSize = size;
    // The duration is captured by value because the set-up function runs when the pool makes its
    // copies, after this helper has returned.
    ref->_particleSystemPrefab =
        runner::PoolTemplate::Of<runner::PooledParticleSystem>(name, [duration](GameObject& o, auto&) {
          auto* ps = runner::AddRunnerEffect(o);
          ps->duration = duration;
          ps->stopActionCallback = true;
        });
    return ref;
  }
};

TEST_F(ParticlePoolTest, SetUpMakesOnePoolPerReferenceAndAFinishedEffectGoesBackByItself) {
  auto* controller = GameObject::Create("Particles")->AddComponent<runner::ParticleSystemsController>();
  auto* smoke = Reference("Smoke", 10, 0.5f);
  auto* sparks = Reference("Sparks", 2, 1.f);
  controller->_poolReferences = {smoke, sparks};
  controller->Init();
  ASSERT_EQ(controller->transform()->childCount(), 2);
  EXPECT_EQ(controller->transform()->GetChild(0)->gameObject()->name(), "poolReference");
  ASSERT_NE(smoke->_particleSystemPool.get(), nullptr);
  EXPECT_EQ(smoke->_particleSystemPool->transform(), controller->transform()->GetChild(0));
  EXPECT_EQ(smoke->_particleSystemPool->_freeInstances().size(), 10u);
  EXPECT_EQ(sparks->_particleSystemPool->_freeInstances().size(), 2u);

  runner::PooledParticleSystem* effect = smoke->_particleSystemPool->Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Pool.get(), smoke->_particleSystemPool.get());
  effect->MoveAndScale({1, 2, 3}, {2, 2, 2});
  EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(effect->transform()->localScale(), Vector3(2, 2, 2));
  effect->Play();
  Step(5);
  // Playing again restarts it and does not count as finishing.
  effect->Play();
  EXPECT_EQ(effect->_particleSystem()->playCount(), 2);
  Step(1);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  effect->Pause();
  // A paused effect must not count as finished, so the wait is much longer than its half second.
  Step(60);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  // Resumed on the particle system itself, since Play on the effect would start it over, as
  // checked above.
  effect->_particleSystem()->Play();
  Step(20);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  // All ten are free again although the test never called Free: the effect went back when it
  // ended.
  EXPECT_EQ(smoke->_particleSystemPool->_freeInstances().size(), 10u);
  EXPECT_TRUE(smoke->_particleSystemPool->_usedInstances().empty());
}

TEST_F(ParticlePoolTest, TheReferenceForgetsItsPoolWithTheScene) {
  auto* controller = GameObject::Create("Particles")->AddComponent<runner::ParticleSystemsController>();
  auto* smoke = Reference("Smoke", 1, 0.5f);
  controller->_poolReferences = {smoke};
  controller->Init();
  ASSERT_TRUE(smoke->_particleSystemPool);
  // Destroy takes effect at the end of the frame, hence the Step before looking. The reference is
  // not part of the scene, so it outlives the pool and must then read as empty.
  engine::Object::Destroy(controller->gameObject());
  Step();
  EXPECT_FALSE(smoke->_particleSystemPool);
}

}  // namespace
}  // namespace kuvo::testing
