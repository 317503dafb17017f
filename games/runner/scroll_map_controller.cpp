#include "games/runner/scroll_map_controller.h"

#include "core/progress/game_progress.h"

namespace ca::zepho::runner {

void ScrollMapController::OpenReward(CageData* data, bool canBuy, bool lookRight, std::function<void()> onOpened) {
  _requests.push_back({data, canBuy, lookRight, std::move(onOpened)});
}

void ScrollMapController::OnCageUnlocked() { _onCurrencyChange.Invoke(GameProgress::GetCurrency()); }

void ScrollMapHUD::SetCurrency(std::uint32_t from, std::uint32_t to) {
  _from = from;
  _to = to;
}

}  // namespace ca::zepho::runner
