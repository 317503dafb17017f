/*
 * Counts the unlocked Wildmere dinosaurs once in Awake and keeps count and total, so Show and
 * Animate display stored numbers and need Awake to have run.
 */
#include "screens/home/unlocked_dino_stats.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"

namespace ca::zepho {

void UnlockedDinoStats::Awake() {
  _total = SerieSize(DinosaurDatabase::_wildmere);
  WriteCount(0, _total);
  _dinoUnlockCount = 0;
  // The zero line is already written, so a missing series leaves 0 over 0.
  if (!DinosaurDatabase::_wildmere) return;
  for (const DinosaurBase* dino : DinosaurDatabase::_wildmere->_dinosaurs2())
    if (DinosaurDatabase::GetUnlocked(dino)) ++_dinoUnlockCount;
}

void UnlockedDinoStats::Show() { WriteCount(_dinoUnlockCount, _total); }

void UnlockedDinoStats::Animate() { StatsBase::Animate(_total, static_cast<float>(_dinoUnlockCount), _dinoCaptured.get()); }

}  // namespace ca::zepho
