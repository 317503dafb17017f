/*
 * Writes an "unlocked / size" line for each of four toy lines when the window starts, using the
 * count format the stats cards share, and does not refresh it afterwards.
 */
#include "screens/home/stats_window.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "screens/home/stats_base.h"
#include "screens/utilities/composite_format.h"

namespace ca::zepho::ui {

void StatsWindow::Start() {
  const std::pair<engine::ui::Text*, Serie*> lines[] = {{_wildmere.get(), DinosaurDatabase::_wildmere},
                                                        {_vantelo.get(), DinosaurDatabase::_vantelo},
                                                        {_orvinet.get(), DinosaurDatabase::_orvinet},
                                                        {_emberfall.get(), DinosaurDatabase::_emberfall}};
  // A text that was not set is skipped. A missing series still writes 0 over 0, as SerieSize gives
  // 0 for none.
  for (const auto& [text, serie] : lines)
    if (text)
      text->SetText(CompositeFormat::Format(StatsBase::COUNT_FORMAT,
                                            {serie ? serie->GetUnlockedDinoCount() : 0, StatsBase::SerieSize(serie)}));
}

}  // namespace ca::zepho::ui
