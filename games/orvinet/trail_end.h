#pragma once
// The Orvinet game's trail end, energy and end of game, as far as the debug cheats drive
// them: winning at the trail's end, or losing when the energy runs out.
#include "games/game_manager_base.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::orvinet {

class GameManager : public GameManagerBase<GameManager> {
 public:
  // The world ends in water in front of the dinosaur. Set before the world is generated and
  // never changed after: the terrain reads it.
  bool _isUnderwater = false;
  void End(bool win) { MarkEnded(win); }
};

class EndTrailDinosaur : public engine::Behaviour {
 public:
  // Raised when the trail's end is reached; the game's end handling follows from it.
  static engine::Event<>& OnTrailEndReached();
  void Win();
  bool _reached() const { return _endReached; }

 private:
  bool _endReached = false;
};

class EnergyController : public engine::Behaviour {
 public:
  float _maximum = 100.f;
  float _energy = 100.f;
  // Raised with energy / maximum after every change.
  engine::Event<float>& _onEnergyChanged() { return _energyChanged; }

  // Energy = clamp(energy + delta, 0, maximum); reaching 0 while enabled ends the game as
  // lost and disables the controller.
  void AdjustEnergy(float delta);

 private:
  engine::Event<float> _energyChanged;
};

}  // namespace ca::zepho::orvinet
