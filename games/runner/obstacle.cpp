/*
 * Passes each laying and each explosion on to the group's components, skipping empty references.
 * Start collects one transform per component, its own where it has no explosion anchor.
 */
#include "games/runner/obstacle.h"

#include "games/runner/game_manager.h"
#include "games/runner/obstacle_collision.h"

namespace ca::zepho {

void Obstacle::Start() {
  _anchors.clear();
  for (auto& c : _obstacleCollision)
    if (auto* o = c.get()) _anchors.emplace_back(o->ExplosionAnchor() ? o->ExplosionAnchor() : o->transform());
}

void Obstacle::OnEnable() {
  for (auto& c : _obstacleCollision)
    if (auto* o = c.get()) o->Init();
}

void Obstacle::ExplodeAllCollisionObjects() {
  runner::GameManager* gm = runner::GameManager::_instance();
  auto* bender = gm ? gm->_curvedWorldController.get() : nullptr;
  for (auto& c : _obstacleCollision) {
    auto* o = c.get();
    if (!o) continue;
    o->Explode();
    engine::Transform* anchor = o->ExplosionAnchor();
    // Comes after Explode, which places its effect at the anchor's position before this move.
    if (anchor && bender) anchor->SetPosition(bender->TransformPosition(anchor->position()));
  }
}

}  // namespace ca::zepho
