// The cost of one engine frame with many live behaviours and suspended routines.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace {

// Measures one engine step under four loads: updating behaviours, routines that stay suspended,
// routines resumed each frame, and nothing at all. Each benchmark initializes the engine, creates
// its load outside the timed loop and resets the engine at the end, so no load carries over to the
// next.
struct Spinner : engine::Behaviour {
  float angle = 0;
  void Update() override { angle += engine::Time::deltaTime(); }
};

struct Idle : engine::Behaviour {};

// At 1/30 s a step, 1e9 seconds would take about 30 billion steps, so the routine stays suspended
// throughout a run.
engine::Routine WaitForever() {
  for (;;) co_await engine::WaitForSeconds(1e9f);
}

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

void FrameWithUpdaters(benchmark::State& state) {
  engine::Engine::Initialize({});
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
  // One untimed step lets first-frame work happen before measuring starts.
  engine::Engine::Step(1.0 / 30);
  for (auto _ : state) engine::Engine::Step(1.0 / 30);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Engine::ResetForTests();
}
BENCHMARK(FrameWithUpdaters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithSuspendedRoutines(benchmark::State& state) {
  engine::Engine::Initialize({});
  // Idle adds no Update of its own; it is there to own the routines.
  auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(WaitForever());
  engine::Engine::Step(1.0 / 30);
  for (auto _ : state) engine::Engine::Step(1.0 / 30);
  engine::Engine::ResetForTests();
}
BENCHMARK(FrameWithSuspendedRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameWithRoutinesResumedEveryFrame(benchmark::State& state) {
  engine::Engine::Initialize({});
  auto* host = engine::GameObject::Create("host")->AddComponent<Idle>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(EveryFrame());
  for (auto _ : state) engine::Engine::Step(1.0 / 30);
  engine::Engine::ResetForTests();
}
BENCHMARK(FrameWithRoutinesResumedEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
  engine::Engine::Initialize({});
  for (auto _ : state) engine::Engine::Step(1.0 / 30);
  engine::Engine::ResetForTests();
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
