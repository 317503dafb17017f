#pragma once
// The sound events of the dinosaur model on screen, as the menu's header pages silence
// them while they lie over the paddock. The model's sound-event component implements it.
namespace ca::zepho::ui {

class IDinosaurSoundEvents {
 public:
  virtual ~IDinosaurSoundEvents() = default;
  virtual void SetMute(bool mute) = 0;
};

}  // namespace ca::zepho::ui
