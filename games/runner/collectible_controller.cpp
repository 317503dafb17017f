/*
 * Decides what a spawner's position receives and hands it over already placed. Init builds two
 * pools as children of this object, and SpawnCurrency then draws from one of them. Init must run
 * first: without the pools SpawnCurrency returns null.
 */
#include "games/runner/collectible_controller.h"

#include "games/runner/game_manager.h"
#include "games/runner/power_up_controller.h"

namespace ca::zepho::runner {

void CollectibleController::Init() {
  _currencyPool = CreatePool(CURRENCY_POOL);
  _currencyPool->Init<Collectible>(_currencyInfo._collectibles, _currencyInfo._size);
  _powerupPool = CreateRunnerCollectiblePool(POWERUP_POOL);
  _powerupPool->Init<Collectible>(_powerupInfo._collectibles, _powerupInfo._size);
}

ObjectPool* CollectibleController::CreatePool(const std::string& parentName) {
  return engine::GameObject::Create(parentName, transform())->AddComponent<ObjectPool>();
}

RunnerCollectiblePool* CollectibleController::CreateRunnerCollectiblePool(const std::string& parentName) {
  return engine::GameObject::Create(parentName, transform())->AddComponent<RunnerCollectiblePool>();
}

Collectible* CollectibleController::SpawnCurrency(const engine::Vector3& pos, engine::Transform* parent, float ratio) {
  GameManager* gm = GameManager::_instance();
  // Without a game manager the lanes are taken as -2, 0 and 2.
  float lane = gm ? gm->_laneOffset : 2.f;
  // Exact lane values: a token between lanes or in the air is never replaced.
  bool candidate = (pos.x == 0.f || pos.x == lane || pos.x == -lane) && pos.y <= 0.f;
  PowerUpController* powers = PowerUpController::_instance();
  if (candidate && powers && _powerupPool && powers->CanSpawn()) {
    // The dinosaur pick-up is left out while that power is ready, since Complete does nothing
    // then.
    Collectible* pick = powers->IsDinoPowerReady() ? _powerupPool->GetCollectibleOtherThanDinoPowerUp()
                                                   : _powerupPool->Get<Collectible>();
    // When the pool has no pick-up to give, the position falls through to a token.
    if (pick) {
      pick->Init(pos, _powerupPool.get(), parent, 0.f);
      return pick;
    }
  }
  ObjectPool* tokens = _currencyPool.get();
  Collectible* token = tokens ? tokens->Get<Currency>() : nullptr;
  // The token pool can come up empty too, so callers must expect null.
  if (token) token->Init(pos, tokens, parent, ratio);
  return token;
}

}  // namespace ca::zepho::runner
