// One frame of a full-speed run with the sample content: the rider, the road and the pattern
// chain with their bridges and tokens, the pools, the powers and the cameras. Besides the
// time, the counter "allocs" gives the heap allocations per frame once the pools are warm
// ("warm_frames": the frames run before, until stretches of them allocated nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/progress/game_progress.h"
#include "games/runner/pattern_layout.h"
#include "games/runner/runner_scene.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "screens/screen_templates.h"

// The counting allocator below pairs malloc with free; the compiler cannot see that the
// replaced operators pair up and warns at every inlined delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace runner = ca::zepho::runner;

std::filesystem::path SourceData() {
  if (const char* dir = std::getenv("KUVO_SOURCE_DIR")) return std::filesystem::path(dir) / "data";
  return std::filesystem::path(KUVO_SOURCE_DIR_DEFAULT) / "data";
}

void BM_RunnerFrame(benchmark::State& state) {
  engine::EngineConfig config;
  config.dataFolder = std::filesystem::current_path() / "runner-bench-data";
  engine::Engine::Initialize(config);
  engine::Debug::SetMinimumPrintedLevel(engine::LogType::Exception);
  engine::Resources::SetFolder(SourceData());
  ca::zepho::ui::RegisterScreenTemplates();
  runner::PatternLayout::RegisterType();
  runner::PatternIndex::RegisterType();
  ca::zepho::GameProgress::SetRunnerTutoDone(true);
  runner::RunnerContent content = runner::SampleRunnerContent();
  runner::RunnerSceneParts s;
  engine::GameObject::Instantiate("RunnerGame", [&](engine::GameObject& root) { s = runner::BuildRunnerGame(root, content); });
  const double dt = 1.0 / 30;
  for (int i = 0; i < 120; ++i) {
    engine::Engine::Step(dt);
    if (i == 60) s.manager->StartGame();
  }
  s.manager->_debug = true;  // crashes never end the run
  s.player->_startSpeed = s.player->_maxSpeed;
  auto frame = [&] {
    s.player->SetSpeed(s.player->_maxSpeed);
    engine::Engine::Step(dt);
  };
  // Warm the pools: laps of the road, floating-origin resets included, until three stretches
  // of frames in a row allocate nothing: the pools have grown to what the run needs and the
  // pooled pieces (patterns are drawn at random) have been laid once.
  long warmFrames = 0;
  int clean = 0;
  for (int stretch = 0; stretch < 100 && clean < 3; ++stretch) {
    long at = g_allocations.load();
    for (int i = 0; i < 1000; ++i) frame();
    warmFrames += 1000;
    clean = g_allocations.load() == at ? clean + 1 : 0;
  }
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                static_cast<double>(frames ? frames : 1));
  state.counters["metres"] = s.player->_realZ();
  state.counters["warm_frames"] = static_cast<double>(warmFrames);
  engine::Engine::ResetForTests();
  std::error_code ec;
  std::filesystem::remove_all(config.dataFolder, ec);
}
BENCHMARK(BM_RunnerFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

namespace {

// The engine's own frame with a handful of idle behaviours, to tell its allocations apart.
class Idle : public engine::Behaviour {
 public:
  void Update() override {}
};

void BM_IdleEngineFrame(benchmark::State& state) {
  engine::EngineConfig config;
  config.dataFolder = std::filesystem::current_path() / "runner-bench-data";
  engine::Engine::Initialize(config);
  for (int i = 0; i < 50; ++i) engine::GameObject::Create("Idle")->AddComponent<Idle>();
  for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0 / 30);
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    engine::Engine::Step(1.0 / 30);
    ++frames;
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                static_cast<double>(frames ? frames : 1));
  engine::Engine::ResetForTests();
  std::error_code ec;
  std::filesystem::remove_all(config.dataFolder, ec);
}
BENCHMARK(BM_IdleEngineFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
