// The Orvinet world's generation: the trail with its map, one chunk's work on a worker, and a
// whole world from seed to the game's callback (workers, meshes, colliders, dressing); and a
// world's chunk work on the requester's pool beside one thread per chunk (the way the work
// used to be run, kept here only to compare), each with the cores it kept busy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <algorithm>
#include <memory>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "games/orvinet/decoration.h"
#include "games/orvinet/object_generator.h"
#include "games/orvinet/obstacle.h"
#include "games/orvinet/obstacle_chunk.h"
#include "games/orvinet/path_generator.h"
#include "games/orvinet/terrain_chunk.h"
#include "games/orvinet/terrain_generator.h"
#include "games/orvinet/threaded_data_requester.h"
#include "games/orvinet/truck_orvinet.h"
#include "games/orvinet/world_generator.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/camera.h"
#include "platform/physics/collider.h"

namespace {

using namespace ca::zepho::orvinet;
using engine::GameObject;

constexpr int kGround = 11;
// Chunks of the default trail's world seen 30 units far, and four times as many.
constexpr int kChunksNear = 294;
constexpr int kChunksFar = 4 * kChunksNear;

void FreshEngine() {
  engine::Engine::Initialize(engine::EngineConfig{});
  engine::Debug::SetMinimumPrintedLevel(engine::LogType::Error);
}

void BM_Trail(benchmark::State& state) {
  FreshEngine();
  auto* paths = GameObject::Create("World")->AddComponent<PathGenerator>();
  int seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(paths->Initialize(++seed));
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Trail)->Unit(benchmark::kMillisecond);

void BM_NoiseMap29(benchmark::State& state) {
  NoiseSettings settings;
  float x = 0;
  for (auto _ : state) benchmark::DoNotOptimize(TerrainChunk::GenerateNoiseMap(29, 29, settings, {x += 26, 52}, 9));
}
BENCHMARK(BM_NoiseMap29)->Unit(benchmark::kMicrosecond);

void BM_ChunkWork(benchmark::State& state) {
  TerrainChunk::WorkInput input;
  input.seed = 9;
  input.heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  const float w = input.meshSettings._meshWorldSize;
  float x = 0;
  for (auto _ : state) benchmark::DoNotOptimize(TerrainChunk::BuildMeshData(input, {(x += 1) * w, 3 * w}));
}
BENCHMARK(BM_ChunkWork)->Unit(benchmark::kMicrosecond);

// CPU seconds the process has used (all threads).
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// Busy cores over a run: CPU time over wall time.
class CoreMeter {
 public:
  CoreMeter() : _cpu(CpuSeconds()), _wall(std::chrono::steady_clock::now()) {}
  double Cores() const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wall).count();
    return wall > 0 ? (CpuSeconds() - _cpu) / wall : 0;
  }

 private:
  double _cpu;
  std::chrono::steady_clock::time_point _wall;
};

TerrainChunk::WorkInput ChunkInput() {
  TerrainChunk::WorkInput input;
  input.seed = 9;
  input.heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  return input;
}

engine::Vector2 ChunkPlace(const TerrainChunk::WorkInput& input, int i) {
  const float w = input.meshSettings._meshWorldSize;
  return {static_cast<float>(i % 17) * w, static_cast<float>(i / 17) * w};
}

void Report(benchmark::State& state, int chunks, double cores) {
  state.counters["chunks"] = chunks;
  state.counters["chunks_per_s"] =
      benchmark::Counter(static_cast<double>(chunks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["cores_used"] = cores;
  state.counters["hw_threads"] = std::max(1u, std::thread::hardware_concurrency());
}

// A world's chunk work through the requester: a pool of at most the hardware's threads,
// results taken once per frame in request order.
void BM_ChunkBatchPool(benchmark::State& state) {
  const int chunks = static_cast<int>(state.range(0));
  const auto input = ChunkInput();
  double cores = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshEngine();
    auto* requester = GameObject::Create("Requester")->AddComponent<ThreadedDataRequester>();
    (void)requester;
    int received = 0;
    state.ResumeTiming();
    CoreMeter meter;
    for (int i = 0; i < chunks; ++i) {
      ThreadedDataRequester::RequestData(
          [input](engine::Vector2 at) -> ThreadedDataRequester::Result { return TerrainChunk::BuildMeshData(input, at); },
          [&received](ThreadedDataRequester::Result r) { received += r != nullptr; }, ChunkPlace(input, i));
    }
    while (received < chunks) engine::Engine::Step(1.0 / 30.0);
    cores = meter.Cores();
    state.PauseTiming();
    engine::Engine::ResetForTests();
    state.ResumeTiming();
  }
  Report(state, chunks, cores);
}

// The same work with one thread started per chunk, its result filed under a lock and taken
// by the main thread once per frame.
void BM_ChunkBatchThreadPerChunk(benchmark::State& state) {
  const int chunks = static_cast<int>(state.range(0));
  const auto input = ChunkInput();
  double cores = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshEngine();
    state.ResumeTiming();
    CoreMeter meter;
    std::mutex lock;
    std::deque<std::shared_ptr<MeshData>> filed;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(chunks));
    for (int i = 0; i < chunks; ++i) {
      threads.emplace_back([&, i] {
        auto data = TerrainChunk::BuildMeshData(input, ChunkPlace(input, i));
        std::lock_guard<std::mutex> guard(lock);
        filed.push_back(std::move(data));
      });
    }
    int received = 0;
    while (received < chunks) {
      engine::Engine::Step(1.0 / 30.0);
      std::deque<std::shared_ptr<MeshData>> taken;
      {
        std::lock_guard<std::mutex> guard(lock);
        taken.swap(filed);
      }
      for (auto& d : taken) received += d != nullptr;
    }
    for (auto& t : threads) t.join();
    cores = meter.Cores();
    state.PauseTiming();
    engine::Engine::ResetForTests();
    state.ResumeTiming();
  }
  Report(state, chunks, cores);
}

// The chunks of the world seen 30 units far (BM_WorldGen's "chunks"), and four times as many.
BENCHMARK(BM_ChunkBatchPool)->Arg(kChunksNear)->Arg(kChunksFar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChunkBatchThreadPerChunk)->Arg(kChunksNear)->Arg(kChunksFar)->Unit(benchmark::kMillisecond)->UseRealTime();

// A world of the default trail seen as far as the argument, dressed with one obstacle and
// one decoration type.
void BM_WorldGen(benchmark::State& state) {
  const float farClip = static_cast<float>(state.range(0));
  int seed = 1;
  int chunks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshEngine();
    auto* requester = GameObject::Create("Requester")->AddComponent<ThreadedDataRequester>();
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(farClip);
    auto* truck = GameObject::Create("Truck")->AddComponent<TruckOrvinet>();
    auto* typesObject = GameObject::Create("Types");
    typesObject->SetActive(false);
    auto* obstacles = typesObject->AddComponent<ObstacleGenerator>();
    obstacles->_obstaclesList = {{{"Rock", [](GameObject& o) {
                                     o.SetLayer(12);
                                     auto* rock = o.AddComponent<Obstacle>();
                                     rock->_obj = GameObject::Create("Mesh", o.transform());
                                     o.AddComponent<engine::SphereCollider>();
                                   }},
                                  1}};
    auto* decorations = typesObject->AddComponent<DecorationGenerator>();
    decorations->_decorationList = {{{"Bush", [](GameObject& o) { o.AddComponent<Decoration>(); }}, 1}};
    typesObject->SetActive(true);
    auto* world = GameObject::Create("World");
    auto* paths = world->AddComponent<PathGenerator>();
    auto* terrain = world->AddComponent<TerrainGenerator>();
    auto* generator = world->AddComponent<WorldGenerator>();
    paths->_truckOrvinet = truck;
    paths->_groundLayerMask = 1 << kGround;
    terrain->_camera = camera;
    terrain->_orvinet = truck;
    terrain->_heightMapSettings._heightCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<ObstacleGenerator> obstacleRef(obstacles);
    engine::Ref<DecorationGenerator> decorationRef(decorations);
    auto material = std::make_shared<engine::render::Material>("Terrain");
    terrain->_prefab = {"TerrainChunk", [obstacleRef, decorationRef, material](GameObject& o) {
                          o.SetLayer(kGround);
                          o.AddComponent<engine::MeshFilter>();
                          o.AddComponent<engine::render::MeshRenderer>()->SetSharedMaterial(material);
                          o.AddComponent<engine::MeshCollider>();
                          o.AddComponent<TerrainChunk>();
                          auto* dressing = GameObject::Create("Obstacles", o.transform())->AddComponent<ObstacleChunk>();
                          dressing->_obstacles = obstacleRef;
                          dressing->_decorations = decorationRef;
                          dressing->_obstaclesQuantity = 12;
                          dressing->_pathClearingRadius = 2;
                          dressing->_decorationDensity = 0.02f;
                          dressing->_ground = 1 << kGround;
                        }};
    bool over = false;
    state.ResumeTiming();
    generator->Initialize(++seed, [&over] { over = true; });
    while (!over) {
      requester->WaitForWorkers();
      engine::Engine::Step(1.0 / 30.0);
    }
    state.PauseTiming();
    chunks = terrain->_bounds().count();
    engine::Engine::ResetForTests();
    state.ResumeTiming();
  }
  state.counters["chunks"] = chunks;
  state.counters["chunks_per_s"] =
      benchmark::Counter(static_cast<double>(chunks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["workers"] = std::max(1u, std::thread::hardware_concurrency());
}
// 30 and 85 units of view: the second holds about four times the chunks of the first.
BENCHMARK(BM_WorldGen)->Arg(1)->Arg(30)->Arg(85)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
