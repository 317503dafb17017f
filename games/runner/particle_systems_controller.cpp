/*
 * Each non-null reference gets a pool on a new child object of the controller; the pool is stored
 * in the reference first and then filled from that reference's prefab and size.
 */
#include "games/runner/particle_systems_controller.h"

namespace ca::zepho::runner {

void ParticleSystemsController::Init() {
  for (PooledParticleSystemReference* reference : _poolReferences) {
    if (!reference) continue;
    ParticleSystemPool* pool = CreatePool(POOL_NAME);
    reference->_particleSystemPool = pool;
    pool->Init(reference->_particleSystemPrefab, reference->_poolSize);
  }
}

ParticleSystemPool* ParticleSystemsController::CreatePool(const std::string& parentName) {
  auto* o = engine::GameObject::Create(parentName, transform());
  return o->AddComponent<ParticleSystemPool>();
}

}  // namespace ca::zepho::runner
