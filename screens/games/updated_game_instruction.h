#pragma once
// The instruction window of the nurturing and Orvinet games' setups: it runs the action it
// was opened with when the player is through the pages.
#include <functional>

#include "screens/games/game_instruction_window_base.h"

namespace ca::zepho {

class UpdatedGameInstruction : public GameInstructionWindowBase {
 public:
  using Callback = std::function<void()>;

  // The parameter is the action (a std::function<void()>); anything else sets none.
  void Init(const std::any& parameter) override;
  void OnInstructionClosed() override;

 private:
  Callback _callback;
};

}  // namespace ca::zepho
