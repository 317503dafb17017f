#pragma once
// Components that give buttons their click sounds, and small sound players bound in the
// editor.
//
// The standard click action plays the "General" group. A button carries it at most as
// often as components added it; a custom sound replaces it on the buttons that ask for one.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"

namespace ca::zepho {

class ApplyBtnsOnClickSound : public engine::Behaviour {
 public:
  // Gives the standard click action to every active button of this object and its children.
  void Start() override;
  static void AddListener(const std::vector<engine::ui::Button*>& buttons);
  // Takes the standard click action off a button.
  static void RemoveGeneralListener(engine::ui::Button* button);

 protected:
  static std::vector<engine::ui::Button*> Live(const std::vector<engine::Ref<engine::ui::Button>>& buttons);
  std::vector<engine::ui::Button*> ActiveChildButtons() const;
};

// Only the listed buttons get the standard click.
class SelectedBtnSound : public ApplyBtnsOnClickSound {
 public:
  void Start() override;
  std::vector<engine::Ref<engine::ui::Button>> _customAudionBtn;
};

// The listed buttons play a sound of their own instead of the standard click.
class CustomBtnSound : public SelectedBtnSound {
 public:
  void Start() override;
  // The custom sound names offered to content authors.
  static std::vector<std::string> _CustomSoundName() { return {"Option", "Wishlist", "ScreenShot"}; }

  std::string _customSoundName;
  std::vector<engine::Ref<engine::ui::Button>> _closedBtn;
};

// The standard click on the button of its own object.
class GnrlBtnAudio : public engine::Behaviour {
 public:
  void Start() override;
};

class PlayPulse : public engine::Behaviour {
 public:
  static inline const std::string BrainPulse = "Brain";
  void PlainBrainPulse();
};

// A debug button that plays one animation state of a model.
class AnimationBtn : public engine::Behaviour {
 public:
  void Init(const std::string& audio, engine::ui::Animator* animator);
  void Onclick();

  std::string _audio;
  engine::Ref<engine::ui::Animator> _animator;
};

}  // namespace ca::zepho
