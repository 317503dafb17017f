/*
 * Counts the unlocked Orvinet dinosaurs by kind, where the subclass decides whether a kind is a
 * badge or a trophy. Awake takes the counts, and Show and Animate reuse them, so the card keeps
 * the state found at Awake.
 */
#include "screens/home/orvinet_kind_stats.h"

#include <numeric>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"

namespace ca::zepho {

// Kind 3 reads _counts[2]; a kind outside 1 to 3 gives 0 and never indexes the array.
int OrvinetKindStats::CountOf(int kind) const { return kind >= 1 && kind <= 3 ? _counts[kind - 1] : 0; }

int OrvinetKindStats::count() const { return std::accumulate(_counts.begin(), _counts.end(), 0); }

void OrvinetKindStats::Awake() {
  _total = SerieSize(DinosaurDatabase::_orvinet);
  WriteCount(0, _total);
  _counts = {0, 0, 0};
  if (DinosaurDatabase::_orvinet) {
    for (const DinosaurBase* dino : DinosaurDatabase::_orvinet->_dinosaurs2()) {
      auto* orvinet = dynamic_cast<const DinosaurOrvinet*>(dino);
      if (!orvinet || !DinosaurDatabase::GetCurrentlyUnlocked(dino, true)) continue;
      const int kind = KindOf(orvinet);
      // Unlocked dinosaurs of kind 0 are left out of the sum too: kinds 0, 1, 1, 2, 3 give {2, 1,
      // 1} and count() is 4.
      if (kind >= 1 && kind <= 3) ++_counts[kind - 1];
    }
  }
  for (const auto& ref : _dinosCapturedInfos)
    if (auto* info = ref.get(); info && KindShown(*info) != 0) info->SetCount(CountOf(KindShown(*info)));
}

void OrvinetKindStats::Show() { WriteCount(count(), _total); }

void OrvinetKindStats::Animate() { StatsBase::Animate(_total, static_cast<float>(count()), _dinoCaptured.get()); }

int NurturingStats::KindOf(const DinosaurOrvinet* dino) const {
  return static_cast<int>(DinosaurDatabase::GetNurturingBadge(dino));
}
int NurturingStats::KindShown(const DinosCapturedInfo& info) const { return static_cast<int>(info._badge); }

int OrvinetStats::KindOf(const DinosaurOrvinet* dino) const {
  return static_cast<int>(DinosaurDatabase::GetOrvinetTrophy(dino));
}
int OrvinetStats::KindShown(const DinosCapturedInfo& info) const { return static_cast<int>(info._orvinetTrophy); }

}  // namespace ca::zepho
