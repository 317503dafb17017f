#pragma once
// The scroll map scene's controller and HUD, as far as the cages reach them: the currency
// announcement every cage follows, and the reward window a tapped cage asks for.
#include <cstdint>
#include <functional>

#include "framework/ui/window.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace ca::zepho::runner {

class CageData;

class ScrollMapController : public engine::Behaviour {
 public:
  // The saved currency, after it changed.
  engine::Event<std::uint32_t> _onCurrencyChange;

  // A request for the reward window of a cage.
  struct RewardRequest {
    CageData* data = nullptr;
    bool canBuy = false;
    bool lookRight = false;
    std::function<void()> onOpened;
  };

  // Opens the reward window of `data`; `onOpened` runs once the window has finished opening.
  void OpenReward(CageData* data, bool canBuy, bool lookRight, std::function<void()> onOpened);
  // Tells every cage the saved currency.
  void OnCageUnlocked();

  // The reward windows asked for, oldest first (the window itself belongs to the scroll map).
  std::vector<RewardRequest>& _rewardRequests() { return _requests; }

 private:
  std::vector<RewardRequest> _requests;
};

// The scroll map's HUD: its token counter.
class ScrollMapHUD : public ui::Window {
 public:
  // Counts the shown total from `from` to `to`.
  void SetCurrency(std::uint32_t from, std::uint32_t to);

  std::uint32_t _shownCurrency() const { return _to; }
  std::uint32_t _countedFrom() const { return _from; }

 private:
  std::uint32_t _from = 0;
  std::uint32_t _to = 0;
};

}  // namespace ca::zepho::runner
