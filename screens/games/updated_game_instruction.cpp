/*
 * Keeps the action given at opening and runs it, if there is one, when the instructions close.
 */
#include "screens/games/updated_game_instruction.h"

namespace ca::zepho {

void UpdatedGameInstruction::Init(const std::any& parameter) {
  GameInstructionWindowBase::Init(parameter);
  // The pointer form of any_cast gives null on another type instead of throwing.
  if (auto* callback = std::any_cast<Callback>(&parameter)) _callback = *callback;
}

void UpdatedGameInstruction::OnInstructionClosed() {
  if (_callback) _callback();
}

}  // namespace ca::zepho
