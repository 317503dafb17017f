// Particle systems as state: cycles of their duration, looping, pausing, the fade of the last
// particles after a stop, and the finish report.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace kuvo::testing {
namespace {

using engine::render::ParticleSystem;

class Listener : public engine::Behaviour, public engine::render::IParticleSystemStoppedReceiver {
 public:
  void OnParticleSystemStopped() override { ++stops; }
  int stops = 0;
};

// An effect of one second that reports its finish, with a child of five seconds; neither
// leaves particles behind once stopped.
class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = engine::GameObject::Create("Effect");
    effect = o->AddComponent<ParticleSystem>();
    effect->duration = 1.f;
    effect->loop = false;
    effect->startLifetime = 0.f;
    effect->stopActionCallback = true;
    listener = o->AddComponent<Listener>();
    child = engine::GameObject::Create("Child", o->transform())->AddComponent<ParticleSystem>();
    child->duration = 5.f;
    child->loop = false;
    child->startLifetime = 0.f;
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
  effect->Play();  // already emitting: its cycle goes on
  EXPECT_EQ(effect->playCount(), 2);
  EXPECT_GT(effect->time(), 0.1f);
  effect->Stop();
  effect->Play();
  EXPECT_EQ(effect->playCount(), 3);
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
  EXPECT_TRUE(effect->isEmitting());
  EXPECT_EQ(listener->stops, 0);
  child->gameObject()->SetActive(false);
  child->Play(false);
  EXPECT_FALSE(child->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsTheEffectWhenItsObjectIsEnabled) {
  auto* o = engine::GameObject::Create("Later");
  o->SetActive(false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->playOnAwake = true;
  EXPECT_FALSE(p->IsAlive());
  o->SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(p->playCount(), 1);
}

// A system that keeps particles: they outlive the end of emission by their lifetime, also
// when its cycle ends by itself, and the finish is reported only once the last has gone.
TEST_F(ParticleSystemTest, StoppedParticlesFadeOrClear) {
  auto* root = engine::GameObject::Create("Sparks");
  auto* parent = root->AddComponent<ParticleSystem>();
  auto* sparks = engine::GameObject::Create("Child", root->transform())->AddComponent<ParticleSystem>();
  sparks->startLifetime = 0.5f;
  parent->Play();
  EXPECT_TRUE(sparks->isEmitting());
  Step(100);
  EXPECT_TRUE(sparks->isEmitting()) << "systems loop unless told otherwise";
  parent->Stop();
  EXPECT_FALSE(sparks->isEmitting());
  EXPECT_TRUE(sparks->isPlaying()) << "its last particles still live";
  Step(20);
  EXPECT_FALSE(sparks->isPlaying());
  parent->Play(false);
  EXPECT_FALSE(sparks->isPlaying()) << "only itself";
  parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(parent->isPlaying());

  auto* o = engine::GameObject::Create("Burst");
  auto* burst = o->AddComponent<ParticleSystem>();
  auto* heard = o->AddComponent<Listener>();
  burst->loop = false;
  burst->duration = 1.f;
  burst->startLifetime = 0.5f;
  burst->stopActionCallback = true;
  burst->Play();
  Step(32);
  EXPECT_FALSE(burst->isEmitting());
  EXPECT_TRUE(burst->hasParticles());
  EXPECT_EQ(heard->stops, 0);
  Step(20);
  EXPECT_TRUE(burst->isStopped());
  EXPECT_EQ(heard->stops, 1);
}

}  // namespace
}  // namespace kuvo::testing
