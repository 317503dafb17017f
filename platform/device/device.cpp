/*
 * Holds the simulated phone's profile in one process-wide state that the static getters and
 * setters share. Only free storage is worked out on reading: a set value wins, otherwise the file
 * system is asked. The first access to the state also ties its reset to the engine's reset event.
 */
#include "platform/device/device.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace engine::device {
namespace {

constexpr std::uint64_t kBytesPerMegabyte = 1024ull * 1024ull;

struct DeviceState {
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::optional<std::uint64_t> freeStorage;
  std::string model = "Kuvo Simulated Phone";
  DeviceType type = DeviceType::Handheld;
  std::string locale = "en-CA";
  int apiLevel = 33;
  int vibrations = 0;
};

DeviceState& S() {
  static DeviceState s;
  // The initializer of a static runs once, so the handler is added a single time however often S()
  // is called.
  static const bool hooked = (Engine::onReset().Add([] { Device::ResetForTests(); }), true);
  (void)hooked;
  return s;
}

// The free space of the volume that holds `folder`, walking up to the nearest folder that
// exists (the data folder may not have been created yet).
std::optional<std::uint64_t> AvailableBytesAt(std::filesystem::path folder) {
  std::error_code ec;
  if (folder.empty()) folder = std::filesystem::current_path(ec);
  while (!folder.empty()) {
    // A check that fails with an error also gives false, so the walk goes on to the parent.
    if (std::filesystem::exists(folder, ec)) {
      auto info = std::filesystem::space(folder, ec);
      if (!ec) return info.available;
      return std::nullopt;
    }
    // The root is its own parent, so without this stop the loop would never end there. A relative
    // path ends at the empty path instead.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return std::nullopt;
}

}  // namespace

NetworkReachability Device::internetReachability() { return S().reachability; }
void Device::SetInternetReachability(NetworkReachability r) { S().reachability = r; }

std::uint64_t Device::FreeStorageBytes() {
  if (S().freeStorage) return *S().freeStorage;
  // A volume that cannot be queried has no room to offer.
  return AvailableBytesAt(Application::persistentDataPath()).value_or(0);
}

// Rounds down: 1,572,864 bytes give 1, and anything under 1,048,576 gives 0.
std::uint64_t Device::FreeStorageMegabytes() { return FreeStorageBytes() / kBytesPerMegabyte; }

void Device::SetFreeStorageBytes(std::optional<std::uint64_t> bytes) { S().freeStorage = bytes; }

const std::string& Device::deviceModel() { return S().model; }
void Device::SetDeviceModel(std::string model) { S().model = std::move(model); }
DeviceType Device::deviceType() { return S().type; }
void Device::SetDeviceType(DeviceType t) { S().type = t; }
const std::string& Device::locale() { return S().locale; }
void Device::SetLocale(std::string locale) { S().locale = std::move(locale); }
int Device::androidApiLevel() { return S().apiLevel; }
void Device::SetAndroidApiLevel(int level) { S().apiLevel = level; }

void Device::Vibrate() { ++S().vibrations; }
int Device::vibrationCount() { return S().vibrations; }

// Also drops a set free-storage value, so the real one is read again.
void Device::ResetForTests() { S() = DeviceState{}; }

}  // namespace engine::device
