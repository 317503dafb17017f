/*
 * Feeds simulated screens, platforms and device types to the static ScreenInfo and checks the
 * diagonal and tablet verdict it derives. ScreenInfo keeps its first answer until ResetForTests.
 * The table test therefore clears it before each row, while the second test changes the screen
 * without clearing it and expects the old answer.
 */
#include "framework/mobile/screen_info.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/engine/application.h"
#include "tests/support/engine_fixture.h"

namespace {

using ca::zepho::mobile::ScreenInfo;
using engine::RuntimePlatform;
using engine::device::Device;
using engine::device::DeviceType;
using engine::device::Screen;

using ScreenInfoTest = kuvo::testing::EngineTest;

TEST_F(ScreenInfoTest, TabletsAreLargeHandheldsOfModerateAspect) {
  struct Case {
    const char* name;
    int width, height;
    float dpi;
    RuntimePlatform platform;
    DeviceType type;
    float diagonal;
    bool tablet;
  };
  // The diagonal is the pixel hypotenuse over the dpi: 1560 by 2080 gives 2600 / 400 = 6.5, which
  // must still fail. Size alone does not decide: the tall phone's 6.58 is over the limit, but its
  // aspect is 2400 / 1080 = 2.22, against 1.6 for the tablet.
  const Case cases[] = {
      {"tall phone", 1080, 2400, 400, RuntimePlatform::Android, DeviceType::Handheld, 6.58f, false},
      {"tablet", 1600, 2560, 320, RuntimePlatform::Android, DeviceType::Handheld, 9.434f, true},
      {"tablet on iOS", 1600, 2560, 320, RuntimePlatform::IPhonePlayer, DeviceType::Handheld, 9.434f, true},
      {"not a phone platform", 1600, 2560, 320, RuntimePlatform::LinuxPlayer, DeviceType::Handheld, 9.434f, false},
      {"desktop", 1600, 2560, 320, RuntimePlatform::Android, DeviceType::Desktop, 0, false},
      {"no density", 1600, 2560, 0, RuntimePlatform::Android, DeviceType::Handheld, 0, false},
      {"exactly 6.5 inches", 1560, 2080, 400, RuntimePlatform::Android, DeviceType::Handheld, 6.5f, false},
      {"just over 6.5 inches", 1561, 2081, 400, RuntimePlatform::Android, DeviceType::Handheld, 6.504f, true},
      {"no short side", 0, 2080, 400, RuntimePlatform::Android, DeviceType::Handheld, 5.2f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenInfo::ResetForTests();
    Screen::Simulate(c.width, c.height, c.dpi);
    engine::Application::SetPlatform(c.platform);
    Device::SetDeviceType(c.type);
    EXPECT_NEAR(ScreenInfo::_diagonalLength(), c.diagonal, 1e-3);
    EXPECT_EQ(ScreenInfo::_isTablet(), c.tablet);
  }
}

TEST_F(ScreenInfoTest, TheAnswerIsFixedAtFirstUse) {
  Screen::Simulate(1600, 2560, 320);
  ASSERT_TRUE(ScreenInfo::_isTablet());
  // These are the tall phone's numbers, so a fresh calculation would give 6.58 and false.
  Screen::Simulate(1080, 2400, 400);
  Screen::SetOrientation(engine::device::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(ScreenInfo::_isTablet());
  EXPECT_NEAR(ScreenInfo::_diagonalLength(), 9.434f, 1e-3);
}

}  // namespace
