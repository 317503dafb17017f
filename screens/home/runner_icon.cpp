/*
 * Replaces a cage's authored picture with its badge once unlocked, and holds the sprite handle
 * until destruction.
 */
#include "screens/home/runner_icon.h"

#include "core/progress/game_progress.h"
#include "games/runner/cage_data.h"

namespace ca::zepho {

void RunnerIcon::Init(const runner::CageData* data) {
  engine::ui::Image* icon = _icon.get();
  if (!icon) return;
  icon->gameObject()->SetActive(true);
  // Missing data is treated as a locked cage: the picture stays and only its tint becomes white.
  if (!data || !GameProgress::GetCageUnlock(data)) {
    icon->SetColor(engine::Color::white());
    return;
  }
  engine::Ref<engine::ui::Image> image(icon);
  SpriteLoader::LoadInto(_spriteHandle, this, data->_badgeRef, [image](const Sprite& sprite) {
    if (auto* i = image.get()) {
      SpriteLoader::Show(i, sprite);
      // Set after the sprite, so the authored tint stays until the badge is there.
      i->SetColor(engine::Color::white());
    }
  });
}

void RunnerIcon::OnDestroy() { SpriteLoader::Release(_spriteHandle); }

}  // namespace ca::zepho
