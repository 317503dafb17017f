// Particle effects as state: playing for their duration, pausing, and the finish report.
#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::particles::ParticleSystem;

class Listener : public engine::Behaviour, public engine::particles::IParticleSystemStoppedReceiver {
 public:
  void OnParticleSystemStopped() override { ++stops; }
  int stops = 0;
};

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = engine::GameObject::Create("Effect");
    effect = o->AddComponent<ParticleSystem>();
    effect->duration = 1.f;
    effect->stopActionCallback = true;
    listener = o->AddComponent<Listener>();
    child = engine::GameObject::Create("Child", o->transform())->AddComponent<ParticleSystem>();
    child->duration = 5.f;
  }
  ParticleSystem* effect = nullptr;
  ParticleSystem* child = nullptr;
  Listener* listener = nullptr;
};

TEST_F(ParticleSystemTest, AnEffectPlaysItsDurationOfUnpausedTimeThenReportsOnce) {
  effect->Play();
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  Step(15);
  effect->Pause();
  EXPECT_TRUE(effect->isPaused());
  EXPECT_TRUE(child->isPaused());
  Step(60);
  EXPECT_EQ(listener->stops, 0);
  effect->Play(false);  // resumes where it stood
  EXPECT_EQ(effect->playCount(), 1);
  Step(14);
  EXPECT_EQ(listener->stops, 0);
  Step(3);
  EXPECT_TRUE(effect->isStopped());
  EXPECT_EQ(listener->stops, 1);
  Step(30);
  EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, StopAndPlayInOneFrameIsARestartNotAFinish) {
  effect->Play();
  Step(5);
  effect->Stop();
  effect->Play();
  EXPECT_EQ(effect->playCount(), 2);
  Step();
  EXPECT_EQ(listener->stops, 0);
  EXPECT_LT(effect->time(), 0.1f);
  effect->Stop();
  Step();
  EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, ALoopingEffectNeverFinishesAndAnInactiveOneDoesNotStart) {
  effect->loop = true;
  effect->Play(false);
  Step(100);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(listener->stops, 0);
  child->gameObject()->SetActive(false);
  child->Play(false);
  EXPECT_FALSE(child->IsAlive());
}

}  // namespace
}  // namespace kuvo::testing
