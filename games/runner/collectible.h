#pragma once
// What the road's spawners lay: tokens and power-up pick-ups, taken from their pools when
// their piece is laid and given back when it is freed.
#include <string>

#include "games/runner/object_pool.h"
#include "platform/engine/object.h"
#include "platform/ui/animator.h"

namespace ca::zepho::runner {

class ObjectCollision;
class DoubleCurrencyPowerup;

class Collectible : public PoolObject {
 public:
  engine::Ref<engine::GameObject> _model;
  engine::Ref<ObjectCollision> _objectCollision;

  // Placed at `pos` under `parent` (local position), remembering its pool.
  virtual void Init(const engine::Vector3& pos, ObjectPool* pool, engine::Transform* parent, float ratio);
  // Back to its pool (nothing without one).
  void Free();
  void Disable();

  ObjectPool* _pool() const { return _poolRef.get(); }

 private:
  engine::Ref<ObjectPool> _poolRef;
};

// A token.
class Currency : public Collectible {
 public:
  static inline const std::string ACTIVE = "Active";
  static inline const std::string IDLE_STATE = "Idle";

  float _attractionSpeed = 0.1f;
  engine::Ref<engine::Transform> _player;
  engine::Ref<DoubleCurrencyPowerup> _doubleCurrency;
  engine::Ref<engine::ui::Animator> _animator;
  float _maxIdleOffset = 2.f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // The idle animation starts at a point set by the ratio, so tokens along a line do not
  // move in step.
  void Init(const engine::Vector3& pos, ObjectPool* pool, engine::Transform* parent, float ratio) override;
  void ToggleDouble(bool active);
  void SetAttracted(bool attracted);

  bool _isAttracted() const { return _attracted; }

 private:
  bool _attracted = false;
  engine::Vector3 _velocity{0, 0, 0};
};

// The pick-up that fills the rampage charge at once; its kind alone matters.
class DinoPowerUpCollectible : public Collectible {};

}  // namespace ca::zepho::runner
