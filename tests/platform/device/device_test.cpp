/*
 * Checks a device profile whose values tests can override and an engine reset restores. Free
 * storage has two sources: the number a test has set or, without one, a measurement of the volume
 * that holds the persistent data folder. The other properties simply return what was set, or their
 * default after a reset.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/application.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::device::Device;
using engine::device::DeviceType;
using engine::device::NetworkReachability;

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

using DeviceTest = kuvo::testing::EngineTest;

TEST_F(DeviceTest, FreeStorageIsTheDataFoldersVolumeUnlessSet) {
  auto real = std::filesystem::space(dataFolder()).available;
  // Other programs write to the same disk meanwhile: allow for a little drift.
  auto reported = Device::FreeStorageBytes();
  EXPECT_GT(reported, 0u);
  // The values are unsigned, so the smaller is taken from the larger; a negative difference would
  // wrap to a huge number and fail the check.
  EXPECT_LT(reported > real ? reported - real : real - reported, 256 * kMiB);

  // A data folder not created yet is measured on the volume that will hold it.
  engine::Application::SetPersistentDataPath(dataFolder() / "not" / "yet");
  EXPECT_GT(Device::FreeStorageBytes(), 0u);

  // This is one byte short of 101 MiB, so rounding down must give 100.
  Device::SetFreeStorageBytes(100 * kMiB + kMiB - 1);
  EXPECT_EQ(Device::FreeStorageBytes(), 100 * kMiB + kMiB - 1);
  EXPECT_EQ(Device::FreeStorageMegabytes(), 100u);  // whole megabytes, rounded down
  // Zero is a real setting, a full disk, and differs from nullopt below, which goes back to
  // measuring the volume.
  Device::SetFreeStorageBytes(0);
  EXPECT_EQ(Device::FreeStorageMegabytes(), 0u);
  Device::SetFreeStorageBytes(std::nullopt);
  EXPECT_GT(Device::FreeStorageBytes(), 0u);
}

TEST_F(DeviceTest, TheProfileIsSetByTestsAndRestoredByAnEngineReset) {
  Device::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Device::SetFreeStorageBytes(5);
  Device::SetDeviceModel("Tablet X");
  Device::SetDeviceType(DeviceType::Desktop);
  Device::SetLocale("fr-CA");
  Device::SetAndroidApiLevel(28);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Device::deviceModel(), "Tablet X");
  EXPECT_EQ(Device::deviceType(), DeviceType::Desktop);
  EXPECT_EQ(Device::locale(), "fr-CA");
  EXPECT_EQ(Device::androidApiLevel(), 28);

  engine::Engine::ResetForTests();
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // The volume is measured again after the reset and its free space varies, so the test can only
  // say that the 5 is gone.
  EXPECT_NE(Device::FreeStorageBytes(), 5u);
  EXPECT_EQ(Device::deviceType(), DeviceType::Handheld);
  EXPECT_EQ(Device::locale(), "en-CA");
  EXPECT_EQ(Device::androidApiLevel(), 33);
}

}  // namespace
