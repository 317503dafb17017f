/*
 * Measures the screen once and keeps the diagonal and the tablet verdict for later calls. The
 * first getter call fills the state through S(), computing the diagonal first because the verdict
 * depends on it. ResetForTests clears the state through Raw(), so the next getter measures again.
 */
#include "framework/mobile/screen_info.h"

#include <algorithm>
#include <cmath>

#include "framework/kit/service_state.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace ca::zepho::mobile {
namespace {

using engine::device::Device;
using engine::device::DeviceType;
using engine::device::Screen;

struct ScreenInfoState {
  bool initialized = false;
  float diagonalLength = 0;
  bool isTablet = false;
};

float Diagonal(bool handheld) {
  float dpi = Screen::dpi();
  // A density of 0 would divide by zero; the 0 returned instead also fails the tablet size test.
  if (!handheld || dpi == 0) return 0;
  // Pixels over density give inches: 1600 by 1200 at 200 dpi is 8 by 6, a diagonal of 10.
  float h = static_cast<float>(Screen::height()) / dpi;
  float w = static_cast<float>(Screen::width()) / dpi;
  return static_cast<float>(std::sqrt(static_cast<double>(h * h + w * w)));
}

bool Tablet(bool handheld, float diagonal) {
  auto platform = engine::Application::platform();
  bool mobile = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
  int longSide = std::max(Screen::width(), Screen::height());
  int shortSide = std::min(Screen::width(), Screen::height());
  // A screen without a short side has no aspect ratio to judge.
  if (!handheld || !mobile || shortSide <= 0) return false;
  // Whole-number division: 1600 / 1200 gives 1 and passes, 2400 / 1080 gives 2 and fails.
  return longSide / shortSide <= 1 && diagonal > ScreenInfo::TABLET_DIAG_INCHES;
}

ScreenInfoState& Raw() { return ca::zepho::ServiceState<ScreenInfoState>(&ScreenInfo::ResetForTests); }

ScreenInfoState& S() {
  ScreenInfoState& s = Raw();
  if (!s.initialized) {
    s.initialized = true;
    bool handheld = Device::deviceType() == DeviceType::Handheld;
    s.diagonalLength = Diagonal(handheld);
    s.isTablet = Tablet(handheld, s.diagonalLength);
  }
  return s;
}

}  // namespace

float ScreenInfo::_diagonalLength() { return S().diagonalLength; }
bool ScreenInfo::_isTablet() { return S().isTablet; }

void ScreenInfo::ResetForTests() { Raw() = ScreenInfoState{}; }

}  // namespace ca::zepho::mobile
