#pragma once
// A fresh engine per test, with its own temporary data folder, stepped at 30 frames per second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/engine/engine.h"

namespace kuvo::testing {

inline constexpr double kFrame = 1.0 / 30.0;

inline std::filesystem::path MakeTempFolder(const std::string& prefix = "kuvo-test") {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dataFolder = MakeTempFolder();
    engine::EngineConfig config;
    config.dataFolder = _dataFolder;
    engine::Engine::Initialize(config);
  }
  void TearDown() override {
    engine::Engine::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(_dataFolder, ec);
  }
  static void Step(int frames = 1, double dt = kFrame) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(dt);
  }
  // Steps until `done` holds, at most `maxFrames` frames; gives the frames taken or -1.
  template <typename F>
  static int StepUntil(F done, int maxFrames = 1000, double dt = kFrame) {
    for (int i = 1; i <= maxFrames; ++i) {
      engine::Engine::Step(dt);
      if (done()) return i;
    }
    return -1;
  }
  const std::filesystem::path& dataFolder() const { return _dataFolder; }

 private:
  std::filesystem::path _dataFolder;
};

}  // namespace kuvo::testing
