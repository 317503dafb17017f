#pragma once
// Browsing a list of dinosaurs one step at a time, as the dinosaur card's next and previous
// buttons do: the step wraps at both ends and passes over special cards that are locked.
#include <vector>

namespace ca::zepho {

class DinosaurBase;

class DinoBrowse {
 public:
  // The entry after (`next`) or before the one at `oldDinoIndex` (-1: not in the list, so
  // forward starts at the first entry and backward at the last) that is not a locked
  // special card. The walk makes one pass at most: when no entry qualifies (an empty list,
  // or nothing but locked special cards) it answers the entry at `oldDinoIndex`, or none.
  static DinosaurBase* GetNextDino(const std::vector<DinosaurBase*>& list, bool next, int oldDinoIndex);
};

}  // namespace ca::zepho
