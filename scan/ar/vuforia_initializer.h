#pragma once
// The AR start-up every camera view goes through: the camera permission (asked again
// while the answer stays open), one initialisation of the AR engine, a wait until the
// engine reports itself initialised, the camera picture's tint put back to neutral, the
// optional ground-anchor check (whose answer the dinosaur card's AR shortcuts read back
// from the preferences), and on Android a nudge of the camera's focus after the engine
// started. The caller learns the outcome through its two callbacks.
//
// "DeviceModel" holds the device model the stored answer "AnchorsSupported" (1 or 0) was
// taken on; the answer the check returns always comes from the engine.
#include <functional>

#include "framework/mobile/permissions.h"
#include "platform/ar/ar_engine.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {

class VuforiaInitializer : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  using PermissionRequest = mobile::Permissions::PermissionRequest;

  static constexpr const char* ANCHORS_SUPPORTED_KEY = "AnchorsSupported";
  static constexpr const char* DEVICE_MODEL_KEY = "DeviceModel";
  // Real-time seconds between two focus changes.
  static constexpr float TIME_BEFORE_CONTINUOUS = 1.25f;
  // Requests whose answer stays open before the start-up gives up as refused.
  static constexpr int MAX_PERMISSION_REQUESTS = 5;

  // The warning shown when ground anchors are not supported.
  const Instructions* _noAnchorWarning = nullptr;
  Action _onPermissionGranted;
  Action _onPermissionDenied;
  bool _showAnchorWarning = false;

  void OnDestroy() override;

  void InitializeVuforia(Action onPermissionGranted, Action onPermissionDenied, bool showAnchorWarning);
  void RequestAnswer(PermissionRequest& request);
  engine::Routine OnPermissionGranted();
  bool AreVuforiaAnchorsSupportedByDevice();
  void OnVuforiaInit(engine::ar::InitError error);
  engine::Routine RetryAutoFocus();
  void Instance_OnVuforiaError(engine::ar::InitError error);

  // The stored answer of the last anchor check, as screens read it before the engine runs
  // (true when no check was made yet).
  static bool StoredAnchorsSupported();

 private:
  void RequestCameraPermission();
  engine::Routine RequestAgainNextFrame();
  void StartEngine();
  void ResetCameraPicture();
  void ShowAnchorWarning();
  void StopListening();

  int _permissionRequests = 0;
  engine::Coroutine _askAgain;
  engine::Coroutine _startup;
  engine::ListenerId _initListener = 0;
  engine::ListenerId _errorListener = 0;
};

}  // namespace ca::zepho
