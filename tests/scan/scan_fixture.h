#pragma once
// The scan views' world on a fresh engine: the screens (window manager, templates, the
// sample catalogue), an AR camera tagged as the main camera, the simulated AR engine and
// phone, and a journal of the callbacks and events the tests follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mobile/permissions.h"
#include "platform/ar/ar_engine.h"
#include "platform/ar/ar_session.h"
#include "platform/device/android.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "tests/screens/screens_fixture.h"

namespace kuvo::testing {

inline constexpr const char* kCameraPermission = "android.permission.CAMERA";

class ScanTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    _log.clear();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::device::Device::SetDeviceModel("Pixel Test");
  }

  // A camera tagged as the main camera, where the AR engine keeps its camera picture.
  static engine::Camera* MakeArCamera(engine::Transform* parent = nullptr) {
    auto* o = engine::GameObject::Create("ARCamera", parent);
    o->SetTag("MainCamera");
    return o->AddComponent<engine::Camera>();
  }

  // The user's answer to the system's camera dialog from now on.
  static void CameraAnswer(engine::android::PermissionAnswer answer) {
    engine::android::RuntimePermissions::SetAnswer(kCameraPermission, answer);
  }
  static void GrantCamera() { engine::android::RuntimePermissions::SetGranted(kCameraPermission, true); }

  // The camera picture's material, as the engine keeps it under the main camera.
  static engine::render::Material* Picture() {
    auto* r = engine::ar::ArEngine::videoBackground();
    return r ? r->sharedMaterial().get() : nullptr;
  }

  std::function<void()> Record(const std::string& what) {
    return [this, what] { _log.push_back(what); };
  }
  const std::vector<std::string>& log() const { return _log; }

  std::vector<std::string> _log;
};

}  // namespace kuvo::testing
