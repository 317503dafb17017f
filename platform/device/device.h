#pragma once
// The simulated device's profile: what a phone would tell the app about itself.
// Tests and the app host set it; everything reads it. A fresh profile is a handheld phone
// on a local network, "en-CA", Android API level 33, with the real file system's free
// space. Screen and physical orientation are in screen.h; the Android platform's own
// services are in android.h.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::device {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

class Device {
 public:
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // Free storage in bytes: the real file system's (of the persistent data folder) unless set.
  static std::uint64_t FreeStorageBytes();
  // Free external storage in whole megabytes, as the phone's disk-space query reports it.
  static std::uint64_t FreeStorageMegabytes();
  static void SetFreeStorageBytes(std::optional<std::uint64_t> bytes);  // nullopt: the real value

  static const std::string& deviceModel();
  static void SetDeviceModel(std::string model);
  static DeviceType deviceType();
  static void SetDeviceType(DeviceType t);
  static const std::string& locale();  // e.g. "en-CA"
  static void SetLocale(std::string locale);
  static int androidApiLevel();
  static void SetAndroidApiLevel(int level);
  // A short buzz of the vibration motor; nothing is felt, the buzzes are counted.
  static void Vibrate();
  static int vibrationCount();

  static void ResetForTests();
};

}  // namespace engine::device
