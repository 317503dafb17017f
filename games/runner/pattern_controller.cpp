#include "games/runner/pattern_controller.h"

namespace ca::zepho::runner {

void PatternController::InitPool(bool tutorialDone) {
  _pools = true;
  if (tutorialDone) return;
  _tutoRequired = true;
  _veryEasy = true;
}

void PatternController::Init() { ++_inits; }

void PatternController::NextTuto() {
  _tutoRequired = true;
  ++_tutoIndex;
}

}  // namespace ca::zepho::runner
