#pragma once
// The initialiser every paddock scene holds exactly once: it receives the dinosaur model
// that was instantiated for the scene and sets the scene up around it.
//
// The scene's start waits, one frame at a time, until a model is present and then
// initialises itself with it, so a model instantiated before or after the scene is
// handed over either way.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "scan/paddock/dinosaur_prefab.h"

namespace ca::zepho {

class PaddockInitializer : public engine::Behaviour {
 public:
  virtual void Init(DinosaurPrefab* dino);
  void Start() override;

  DinosaurPrefab* _dino() const { return _model.get(); }
  int _initCount() const { return _inits; }

 private:
  engine::Routine WaitForModel();
  engine::Ref<DinosaurPrefab> _model;
  int _inits = 0;
};

// The initialiser of the current paddock scenes. With `fromScan` set before the model
// arrives, the next initialisation plays the scan reveal instead of the plain set-up.
class EmberfallPaddockInit : public PaddockInitializer {
 public:
  void Init(DinosaurPrefab* dino) override;

  bool fromScan = false;
  // How many initialisations played the scan reveal.
  int _revealsPlayed() const { return _reveals; }

 private:
  int _reveals = 0;
};

}  // namespace ca::zepho
