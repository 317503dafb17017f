// The physics module: a fixed step of a scene with the sample truck and 500 static colliders,
// and 1,000 ray casts against it, beside the same step and casts made through Bullet's own API
// on a world holding the same shapes (a box body on a ray vehicle of four wheels for the truck).
#include <benchmark/benchmark.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "games/orvinet/input_manager.h"
#include "games/orvinet/orvinet_truck_content.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kStatics = 500;
constexpr int kRays = 1000;

// Where the i-th static collider stands: a 25 x 20 field of boxes and spheres.
Vector3 Spot(int i) { return {static_cast<float>(i % 25) * 4.f - 50, 0.5f, static_cast<float>(i / 25) * 4.f - 40}; }
Vector3 RayStart(int i) { return {static_cast<float>(i % 40) * 2.5f - 50 + 0.3f, 10, static_cast<float>(i / 40) * 3.2f - 40}; }

engine::GameObject* Scene() {
  engine::Engine::Initialize(engine::EngineConfig{});
  engine::Debug::SetMinimumPrintedLevel(engine::LogType::Error);
  auto* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  for (int i = 0; i < kStatics; ++i) {
    auto* o = GameObject::Create("Static");
    o->transform()->SetPosition(Spot(i));
    if (i % 2) {
      o->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
    } else {
      o->AddComponent<engine::BoxCollider>();
    }
  }
  auto* truck = ca::zepho::orvinet::BuildTruck();
  truck->transform()->SetPosition({1, 0.3f, 1});
  for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0 / 30);
  return truck;
}

void BM_PhysicsStep(benchmark::State& state) {
  Scene();
  for (auto _ : state) engine::Physics::Simulate(0.02f);
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole frame of one fixed step with the truck driving itself through the field: its
// hooks (torques, steering, down force) and the simulation.
void BM_PhysicsStepDriving(benchmark::State& state) {
  auto* truck = Scene();
  auto* input = truck->GetComponent<ca::zepho::orvinet::InputManager>();
  input->SetThrottle(0);
  input->SetSteering(0.3f);
  int frames = 0;
  for (auto _ : state) {
    engine::Engine::Step(0.02);
    // Back to the start now and then, so the truck stays among the colliders.
    if (++frames % 500 == 0) {
      state.PauseTiming();
      truck->transform()->SetPosition({1, 0.3f, 1});
      state.ResumeTiming();
    }
  }
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_PhysicsStepDriving)->Unit(benchmark::kMicrosecond);

void BM_Raycasts(benchmark::State& state) {
  Scene();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (int i = 0; i < kRays; ++i) {
      engine::RaycastHit hit;
      hits += engine::Physics::Raycast(RayStart(i), Vector3::down(), hit, 20.f);
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
  engine::Engine::ResetForTests();
}
BENCHMARK(BM_Raycasts)->Unit(benchmark::kMicrosecond);

// The field straight in Bullet: the ground and the 500 shapes as static collision objects,
// asleep (their boxes kept, not refreshed every step), owned here, out of the world when gone.
class BareField {
 public:
  explicit BareField(btCollisionWorld& world) : _world(world) {
    Add(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100)), {0, -0.5f, 0});
    for (int i = 0; i < kStatics; ++i) {
      if (i % 2) {
        Add(std::make_unique<btSphereShape>(0.6f), Spot(i));
      } else {
        Add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), Spot(i));
      }
    }
  }
  ~BareField() {
    for (auto& o : _objects) _world.removeCollisionObject(o.get());
  }

 private:
  void Add(std::unique_ptr<btCollisionShape> shape, Vector3 at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape.get());
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o->forceActivationState(ISLAND_SLEEPING);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    _world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    _shapes.push_back(std::move(shape));
    _objects.push_back(std::move(o));
  }
  btCollisionWorld& _world;
  std::vector<std::unique_ptr<btCollisionShape>> _shapes;
  std::vector<std::unique_ptr<btCollisionObject>> _objects;
};

// The same field straight in Bullet: a collision world, the same shapes, closest-hit rays.
void BM_RaycastsBareBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);
  BareField field(world);
  world.updateAabbs();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (int i = 0; i < kRays; ++i) {
      Vector3 s = RayStart(i);
      btVector3 from(s.x, s.y, s.z), to(s.x, s.y - 20, s.z);
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      world.rayTest(from, to, ray);
      hits += ray.hasHit();
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_RaycastsBareBullet)->Unit(benchmark::kMicrosecond);

// The truck's field straight in Bullet: a dynamics world, the same static shapes, a 400-unit
// box body resting on a ray vehicle with the truck's wheels, a step of 0.02 s (as
// BM_PhysicsStep).
void BM_PhysicsStepBareBullet(benchmark::State& state) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity(btVector3(0, -9.81f, 0));
  world.setForceUpdateAllAabbs(false);
  BareField field(world);
  auto box = std::make_unique<btBoxShape>(btVector3(0.8f, 0.25f, 1.4f));
  btVector3 inertia;
  box->calculateLocalInertia(400, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(400, nullptr, box.get(), inertia);
  info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(1, 0.9f, 1));
  auto body = std::make_unique<btRigidBody>(info);
  world.addRigidBody(body.get());
  btRigidBody* chassis = body.get();
  chassis->setActivationState(DISABLE_DEACTIVATION);
  btDefaultVehicleRaycaster raycaster(&world);
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = 18000.f / 400;
  tuning.m_suspensionDamping = tuning.m_suspensionCompression = 2500.f / 400;
  tuning.m_maxSuspensionTravelCm = 25;
  btRaycastVehicle vehicle(tuning, chassis, &raycaster);
  vehicle.setCoordinateSystem(0, 1, 2);
  for (float x : {-0.75f, 0.75f})
    for (float z : {1.f, -1.f})
      vehicle.addWheel(btVector3(x, -0.25f, z), btVector3(0, -1, 0), btVector3(1, 0, 0), 0.18f, 0.35f, tuning, z > 0);
  world.addAction(&vehicle);
  for (int i = 0; i < 30; ++i) world.stepSimulation(0.02f, 0, 0.02f);
  for (auto _ : state) world.stepSimulation(0.02f, 0, 0.02f);
  world.removeAction(&vehicle);
  world.removeRigidBody(chassis);
}
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
