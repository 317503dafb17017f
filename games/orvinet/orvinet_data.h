#pragma once
// The Orvinet game's tuning, one asset per game.
namespace ca::zepho {

struct OrvinetData {
  int _numberOfCollectibles = 30;  // eggs placed per world
  float _collectibleValue = 4;     // energy gained per egg
  float _hitValue = 2;             // energy lost per counted obstacle hit
  float _maxEnergy = 40;           // full energy
};

}  // namespace ca::zepho
