/*
 * Walks a dinosaur list in a circle and asks DinosaurDatabase which special cards are unlocked.
 */
#include "core/catalogue/dino_browse.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/legacy_content.h"

namespace ca::zepho {

DinosaurBase* DinoBrowse::GetNextDino(const std::vector<DinosaurBase*>& list, bool next, int oldDinoIndex) {
  const int count = static_cast<int>(list.size());
  if (count == 0) return nullptr;
  int index = oldDinoIndex;
  for (int step = 0; step < count; ++step) {
    // With 3 entries, forward from 2 gives 3, which wraps to 0; backward from -1 gives -2, which
    // wraps to 2.
    index += next ? 1 : -1;
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    DinosaurBase* entry = list[static_cast<size_t>(index)];
    bool lockedCard = entry && dynamic_cast<legacy::DinosaurSpecialCard*>(entry) &&
                      !DinosaurDatabase::GetCurrentlyUnlocked(entry, false);
    // A null entry does not count as a locked card, so it ends the walk and is returned.
    if (!lockedCard) return entry;
  }
  return oldDinoIndex >= 0 && oldDinoIndex < count ? list[static_cast<size_t>(oldDinoIndex)] : nullptr;
}

}  // namespace ca::zepho
