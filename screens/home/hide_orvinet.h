#pragma once
// The far-side fader of a game marker: its pictures fade (the collider stays), and hidden
// it cannot be tapped.
#include <vector>

#include "platform/ui/image.h"
#include "platform/physics/collider.h"
#include "screens/home/hide_target_base.h"

namespace ca::zepho {

class HideOrvinet : public HideTargetBase {
 public:
  // Only the first call counts: the markers are shown again on every visit.
  void Init() override;
  float _LerpStart() const { return _lerpStart; }

  std::vector<engine::Ref<engine::ui::Image>> _sprites;
  engine::Ref<engine::Collider> _collider;

 protected:
  void Fade(float dot) override;
  void Hide() override;
  void Show() override;

 private:
  void SetSprites(float alpha);
  void SetCollider(bool enabled);
};

}  // namespace ca::zepho
