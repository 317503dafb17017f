/*
 * Shows the dinosaur of the week and takes a tap through to its paddock. Start and Refresh give
 * the inner icon a dinosaur and a tap callback that leads to OnClick, which blocks the menu, sets
 * the browsing list and starts the download whose callback opens the paddock.
 */
#include "screens/home/dotw_icon.h"

#include "content/assets_controller.h"
#include "core/audio/audio.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_content_keys.h"
#include "core/selection/dino_selection.h"
#include "core/selection/paddock_opening.h"
#include "core/weekly/dino_of_the_week.h"
#include "platform/engine/log.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

void DOTWIcon::Start() {
  // The callback checks this reference at the tap instead of using a bare `this`, so a tap with
  // the component gone does nothing.
  engine::Ref<DOTWIcon> self(this);
  if (auto* icon = _dinoIcon.get())
    icon->Init(DinoOfTheWeek::Current(), [self](DinosaurBase* dino) {
      if (auto* me = self.get()) me->OnClick(dino);
    });
  if (auto* pulse = _pulse.get()) pulse->Init(transform());
}

void DOTWIcon::Show() {
  if (auto* fader = _cGA.get()) fader->Show({}, SHOW_DURATION);
  if (auto* hide = _hideTarget.get()) hide->Init();
}

void DOTWIcon::OnClick(DinosaurBase* dino) {
  Audio::PlayGeneralBtn();
  ui::MenuHUD::Block();
  if (auto* selection = DinoSelection::Instance()) selection->SetDinoList(DinosaurDatabase::_allUpdatedDinos);
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    engine::Debug::LogError("The dinosaur of the week found no download controller");
    // No download starts on this path, so its callbacks cannot lift the block; it has to be lifted
    // here.
    ui::MenuHUD::UnBlock();
    return;
  }
  controller->DownloadDino<DinosaurBase>(
      dino, [](DinosaurBase* downloaded) { PaddockOpening::OpenPaddock(downloaded, false); },
      [] { ui::MenuHUD::UnBlock(); }, false);
}

void DOTWIcon::Refresh(DinosaurBase* d) {
  // Drops whatever listeners the button holds before the icon is set up for the new dinosaur,
  // including any added elsewhere.
  if (auto* button = _icon.get()) button->onClick().Clear();
  engine::Ref<DOTWIcon> self(this);
  if (auto* icon = _dinoIcon.get())
    icon->Init(d, [self](DinosaurBase* dino) {
      if (auto* me = self.get()) me->OnClick(dino);
    });
}

}  // namespace ca::zepho
