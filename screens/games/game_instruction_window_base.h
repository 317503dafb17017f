#pragma once
// The instruction pages of a mini-game, shown one at a time: each page is a fading group,
// the arrows step forwards and back, and stepping past the last page (or skipping) ends
// the instructions, which each game decides what to do with.
#include <any>
#include <vector>

#include "framework/ui/canvas_group_animations.h"
#include "framework/ui/window.h"

namespace ca::zepho {

class GameInstructionWindowBase : public ui::Window {
 public:
  static constexpr float SKIP_FADE = 0.15f;

  // Every page hidden at once, then the first one shown.
  void Init(const std::any& parameter) override;
  // Moves by `index` pages (+1, -1; 0 shows the current page again). Forward on the last
  // page ends the instructions instead. The page stays within the pages.
  virtual void Navigation(int index);
  virtual void Skip();
  virtual void OnInstructionClosed() = 0;

  int index() const { return _index; }

  // Template settings.
  std::vector<engine::Ref<ui::CanvasGroupAnimations>> _groups;
  engine::Ref<engine::GameObject> _backArrow;
  float _fadeDuration = 0.1f;

 protected:
  ui::CanvasGroupAnimations* Group(int index) const;

  int _index = 0;
};

}  // namespace ca::zepho
