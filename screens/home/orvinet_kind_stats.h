#pragma once
// The Orvinet cards that count dinosaurs per kind of result (nurturing badge or Orvinet
// trophy) over the dinosaurs currently unlocked: owned, of the week or of the mission.
#include <array>
#include <functional>

#include "screens/home/stats_base.h"

namespace ca::zepho {

class DinosaurOrvinet;

class OrvinetKindStats : public StatsBase {
 public:
  void Awake() override;
  void Show() override;
  void Animate() override;

  int total() const { return _total; }
  int count() const;
  // The counter of a kind (1 to 3); 0 for any other.
  int CountOf(int kind) const;

 protected:
  // The dinosaur's kind (0: none), and the kind a counter on the card shows.
  virtual int KindOf(const DinosaurOrvinet* dino) const = 0;
  virtual int KindShown(const DinosCapturedInfo& info) const = 0;

 private:
  std::array<int, 3> _counts{0, 0, 0};
  int _total = 0;
};

class NurturingStats : public OrvinetKindStats {
 protected:
  int KindOf(const DinosaurOrvinet* dino) const override;
  int KindShown(const DinosCapturedInfo& info) const override;
};

class OrvinetStats : public OrvinetKindStats {
 protected:
  int KindOf(const DinosaurOrvinet* dino) const override;
  int KindShown(const DinosCapturedInfo& info) const override;
};

}  // namespace ca::zepho
