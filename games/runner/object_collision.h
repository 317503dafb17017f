#pragma once
// The contact components of the runner's pick-ups and obstacles. The rider's (or the rampage
// dinosaur's) contact handling decides what a contact does; the component itself only plays
// its sound on the first contact of each laying.
#include <string>

#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace ca::zepho::runner {

class ObjectCollision : public engine::Behaviour, public engine::physics::ITriggerReceiver {
 public:
  std::string _audioName;
  engine::Ref<engine::GameObject> _model;

  void OnEnable() override;
  // The contact hook: the first contact of a laying plays the sound.
  void OnTriggerEnter(engine::physics::Collider* other) override;
  // What a contact by the rider or the dinosaur does; nothing here.
  virtual void OnCollision() {}
  // Takes the component out of play (its own object is switched off).
  virtual void Disable();

  bool _isImpacted() const { return _impacted; }

 protected:
  bool _impacted = false;
};

}  // namespace ca::zepho::runner
