#pragma once
// A fresh engine with a local content host and helpers to describe a catalogue of the
// host's bundles. Network transfers run in real time, so Pump steps frames (1/30 s of
// engine time each) while waiting for the network, up to a wall-clock bound.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/content/addressables.h"
#include "platform/content/web_request.h"
#include "platform/device/device.h"
#include "tests/support/content_host.h"
#include "tests/support/engine_fixture.h"

namespace kuvo::testing {

// A 32-digit version hash made from a bundle name and a version number.
inline std::string VersionHash(const std::string& name, int version = 1) {
  auto h = std::hash<std::string>{}(name + "#" + std::to_string(version));
  return fmt::format("{:016x}{:016x}", h, h ^ 0x9e3779b97f4a7c15ULL);
}

class ContentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = std::make_unique<ContentHost>(dataFolder() / "host");
    engine::content::Addressables::SetUrlVariable("AssetUrl", host->Url().substr(0, host->Url().size() - 1));
  }
  void TearDown() override {
    // The engine first: it drops its connections, so the host need not wait for them.
    EngineTest::TearDown();
    host.reset();
  }

  // A catalogue entry for a bundle the host serves.
  static nlohmann::json BundleEntry(const ContentHost::Bundle& b, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j{{"name", b.name},       {"url", "{AssetUrl}/" + b.name + ".bundle"},
                     {"hash", VersionHash(b.name)}, {"crc", b.crc},
                     {"size", b.size}};
    for (auto& [k, v] : extra.items()) j[k] = v;
    return j;
  }
  static nlohmann::json Address(const std::string& key, const std::string& bundle,
                                std::vector<std::string> labels = {}, const std::string& type = "Asset") {
    return nlohmann::json{{"key", key}, {"bundle", bundle}, {"labels", labels}, {"type", type}};
  }
  static void UseCatalog(const nlohmann::json& bundles, const nlohmann::json& addresses) {
    engine::content::Addressables::SetCatalogJson(nlohmann::json{{"bundles", bundles}, {"addresses", addresses}}.dump());
  }

  // Steps frames until `done` holds; false when `seconds` of wall time passed first.
  template <typename F>
  static bool Pump(F done, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine::content::WebRequest::WaitForNetwork(2);
      Step();
    }
    return true;
  }
  template <typename H>
  static bool PumpUntilDone(const H& handle, double seconds = 10) {
    return Pump([&] { return handle.IsDone(); }, seconds);
  }

  std::unique_ptr<ContentHost> host;
};

}  // namespace kuvo::testing
