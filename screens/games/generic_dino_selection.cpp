/*
 * Fills a dinosaur picker and reports the dinosaur that is clicked. Awake collects the available
 * dinosaurs, orders them and creates one icon for each; Init then stores the callback and starts
 * the routine that sizes the grid's cells. The picker does not act on a choice itself: a click
 * goes from the icon through OnClick to the callback.
 */
#include "screens/games/generic_dino_selection.h"

#include <algorithm>

#include "core/catalogue/dinosaur_database.h"
#include "core/weekly/dino_of_the_week.h"
#include "core/weekly/mission_of_the_week.h"
#include "framework/mobile/screen_info.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"

namespace ca::zepho {

using ui::UI;
using ui::WindowLayers;

void GenericDinoSelection::AddAvailable(DinosaurBase* dino) {
  // A dinosaur offered first on its own is not offered a second time by its series.
  if (!dino || std::find(_availableDinos.begin(), _availableDinos.end(), dino) != _availableDinos.end()) return;
  _availableDinos.push_back(dino);
}

void GenericDinoSelection::Awake() {
  Window::Awake();
  // Offered ahead of the series only while it is not unlocked; once unlocked it has to come
  // through the loop below like the others.
  if (DinosaurBase* always = _alwaysUnlockDino.get(); always && !DinosaurDatabase::GetUnlocked(always))
    AddAvailable(always);
  if (Serie* const* serie = Lookup(DinosaurDatabase::_allSeries, _serieRef.RuntimeKey()); serie && *serie) {
    for (DinosaurBase* dino : (*serie)->_dinosaurs2()) {
      if (_restrictToUnlockedDinosaurs && !DinosaurDatabase::GetCurrentlyUnlocked(dino, true)) continue;
      AddAvailable(dino);
    }
  } else {
    engine::Debug::LogError("The dinosaur picker's series '" + _serieRef.RuntimeKey() + "' is not in the catalogue");
  }
  // Must come before the icons are made, since they are created in list order.
  OrderDinos();
  engine::Ref<GenericDinoSelection> self(this);
  for (DinosaurBase* dino : _availableDinos) {
    DinoIconBase* icon = InstantiateDinoIcon(_dinoIcon, _parent ? _parent->transform() : transform());
    if (!icon) continue;
    icon->Init(dino, [self](DinosaurBase* d) {
      if (auto* s = self.get()) s->OnClick(d);
    });
    _icons.emplace_back(icon);
  }
}

// The result is the weekly dinosaur, then the Orvinet ones, then the rest, with higher grades
// first inside each group. Take A (Orvinet, grade 3), B (grade 5) and C (weekly, grade 1): the
// sorts give B A C, then A B C, then C A B. Stability is what preserves the earlier orders.
void GenericDinoSelection::OrderByWeekAndGrade(std::vector<DinosaurBase*>& dinos,
                                               const std::function<int(DinosaurBase*)>& grade) {
  // Three stable sorts, the last one the primary key.
  std::stable_sort(dinos.begin(), dinos.end(), [&](DinosaurBase* a, DinosaurBase* b) { return grade(a) > grade(b); });
  std::stable_sort(dinos.begin(), dinos.end(), [](DinosaurBase* a, DinosaurBase* b) {
    return MissionOfTheWeek::IsOrvinetDino(a) && !MissionOfTheWeek::IsOrvinetDino(b);
  });
  DinosaurBase* weekly = DinoOfTheWeek::Current();
  std::stable_sort(dinos.begin(), dinos.end(),
                   [weekly](DinosaurBase* a, DinosaurBase* b) { return a == weekly && b != weekly; });
}

void GenericDinoSelection::OrderDinos() {
  DinosaurBase* weekly = DinoOfTheWeek::Current();
  // Moves the weekly dinosaur to the front and keeps the others in order; if it is not in the
  // list, nothing moves.
  std::stable_partition(_availableDinos.begin(), _availableDinos.end(),
                        [weekly](const DinosaurBase* d) { return d == weekly; });
}

void GenericDinoSelection::Init(const std::any& parameter) {
  // A parameter of another type leaves the stored callback as it was.
  if (auto* callback = std::any_cast<Callback>(&parameter)) _callback = *callback;
  StartCoroutine(GridRoutine());
}

engine::Routine GenericDinoSelection::GridRoutine() {
  // The width is read two frames later, so it includes any layout done in between.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  auto* grid = _grid.get();
  auto* parent = _parent.get();
  if (!grid || !parent) co_return;
  int columns = mobile::ScreenInfo::_isTablet() ? _tabletColumns : _phoneColumns;
  float width = parent->rect().width;
  // The spacing counts once per column, and one unit more is kept.
  float cell = (width - grid->spacing().x * static_cast<float>(columns) - 1) / static_cast<float>(columns);
  grid->SetCellSize({cell, cell / _cellSizeRatio});
}

void GenericDinoSelection::OnClick(DinosaurBase* dino) {
  if (_callback) _callback(dino);
}

// The reverse of the swap in GamesSetupBase::OnInstructionsClosed. The picker is hidden, not
// closed, so its icons are still there when it is shown again.
void GenericDinoSelection::BackToInstructions() {
  if (auto* w = UI::GetWindow(WindowLayers::Middleground)) w->Show();
  if (auto* w = UI::GetWindow(WindowLayers::Foreground)) w->Hide();
}

}  // namespace ca::zepho
