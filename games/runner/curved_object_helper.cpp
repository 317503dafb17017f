/*
 * Each frame asks the world bender where the object's straight position ends up and moves the
 * visual there, turned to match.
 */
#include "games/runner/curved_object_helper.h"

#include "games/runner/game_manager.h"

namespace ca::zepho::runner {

void CurvedObjectHelper::Awake() { _selfTransform = transform(); }

void CurvedObjectHelper::Start() {
  // Looked up once; without a manager or bender here, Update leaves the visual alone from then on.
  if (auto* gm = GameManager::_instance()) _curvedWorldController = gm->_curvedWorldController;
}

void CurvedObjectHelper::Update() {
  auto* bender = _curvedWorldController.get();
  auto* self = _selfTransform.get();
  auto* visual = _visualTransform.get();
  if (!bender || !self || !visual) return;
  engine::Vector3 p = self->position();
  _bent = bender->TransformPosition(p);
  visual->SetPosition(_bent);
  visual->SetRotation(bender->TransformRotation(p, self->forward(), self->right()));
}

}  // namespace ca::zepho::runner
