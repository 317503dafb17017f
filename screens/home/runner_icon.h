#pragma once
// A cage of the runner game in its window: the authored picture while the cage is locked,
// the cage's badge once it is unlocked.
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

namespace runner {
class CageData;
}

class RunnerIcon : public engine::Behaviour {
 public:
  void Init(const runner::CageData* data);
  void OnDestroy() override;

  engine::Ref<engine::ui::Image> _icon;
  const SpriteHandle& spriteHandle() const { return _spriteHandle; }

 private:
  SpriteHandle _spriteHandle;
};

}  // namespace ca::zepho
