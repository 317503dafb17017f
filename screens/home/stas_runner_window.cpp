/*
 * Fills the window in Start: it begins a one-second count-up of the distance, adds the cage icons
 * and then writes the collected text. The text comes last because it needs the final _iconCount.
 */
#include "screens/home/stas_runner_window.h"

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/progress/game_progress.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "screens/home/instantiate_template.h"
#include "screens/home/runner_icon.h"
#include "screens/utilities/composite_format.h"

namespace ca::zepho::ui {

void StasRunnerWindow::Start() {
  if (auto* meter = _meter.get()) {
    engine::Ref<engine::localization::LocalizationParams> params(meter);
    engine::Tween::Value(0, static_cast<float>(GameProgress::GetDistance()), 1.f, [params](float value) {
      if (auto* p = params.get()) p->SetParameterValue(METER, CompositeFormat::Format("{0:f0}", {value}));
    })->For(meter->gameObject());
  }
  _iconCount = 0;
  if (DinosaurDatabase::_vantelo) {
    for (DinosaurBase* dino : DinosaurDatabase::_vantelo->_dinosaurs2()) {
      auto* vantelo = dynamic_cast<DinosaurVantelo*>(dino);
      const runner::CageData* cage = vantelo ? vantelo->_cageData.get() : nullptr;
      if (!cage) continue;
      // Checked inside the loop, so a missing template is reported only when there is a cage to
      // show. The total in the text then stays 0.
      if (!_icon.build) {
        engine::Debug::LogError("The runner window has no cage icon template");
        break;
      }
      if (auto* icon = InstantiateTemplate<RunnerIcon>(_icon, _parent.get(), "cage icon")) icon->Init(cage);
      // Counts the cage even when no icon could be made from the template, so the total still
      // covers it.
      ++_iconCount;
    }
  }
  if (auto* text = _collectedText.get())
    text->SetText(CompositeFormat::Format(COLLECTED_FORMAT, {GameProgress::GetTotalCageUnlock(), _iconCount, _collected}));
}

}  // namespace ca::zepho::ui
