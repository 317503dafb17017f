#include "screens/home/home_intro.h"

#include "framework/kit/service_state.h"

namespace ca::zepho {
namespace {

struct IntroState {
  bool shown = false;
};

IntroState& State() {
  return ServiceState<IntroState>([] { State() = IntroState{}; });
}

}  // namespace

bool HomeIntro::_shown() { return State().shown; }
void HomeIntro::SetShown(bool shown) { State().shown = shown; }

}  // namespace ca::zepho
