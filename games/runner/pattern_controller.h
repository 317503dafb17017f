#pragma once
// The chain of obstacle patterns along the road, as far as the game set-up and the tutorial
// drive it: its pools prepared for the run (with the tutorial's own stretch when the tutorial
// is to be played), the chain laid after the first chunks, and the tutorial's pattern steps.
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class PatternController : public engine::Behaviour {
 public:
  void InitPool(bool tutorialDone);
  void Init();
  void NextTuto();

  bool _poolsReady() const { return _pools; }
  bool _hasVeryEasyPool() const { return _veryEasy; }
  int _initCount() const { return _inits; }
  bool _tutoPatternRequired() const { return _tutoRequired; }
  int _currentTutoIndex() const { return _tutoIndex; }

 private:
  bool _pools = false;
  bool _veryEasy = false;
  int _inits = 0;
  bool _tutoRequired = false;
  int _tutoIndex = 0;
};

}  // namespace ca::zepho::runner
