#include "scan/ar/vuforia_initializer.h"

#include <any>

#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "platform/device/device.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "platform/render/renderer.h"
#include "platform/ui/camera.h"
#include "scan/ar/permission_answer.h"

namespace ca::zepho {

using engine::ar::ArEngine;
using engine::ar::FocusMode;
using engine::ar::InitError;
using mobile::Permissions;

void VuforiaInitializer::OnDestroy() { StopListening(); }

void VuforiaInitializer::StopListening() {
  if (_initListener) ArEngine::onInitialized().Remove(_initListener);
  if (_errorListener) ArEngine::onError().Remove(_errorListener);
  _initListener = _errorListener = 0;
}

void VuforiaInitializer::InitializeVuforia(Action onPermissionGranted, Action onPermissionDenied,
                                           bool showAnchorWarning) {
  _onPermissionGranted = std::move(onPermissionGranted);
  _onPermissionDenied = std::move(onPermissionDenied);
  _showAnchorWarning = showAnchorWarning;
  _permissionRequests = 0;
  StopCoroutine(_askAgain);
  StopCoroutine(_startup);
  RequestCameraPermission();
}

void VuforiaInitializer::RequestCameraPermission() {
  ++_permissionRequests;
  engine::Ref<VuforiaInitializer> self(this);
  Permissions::Request(
      Permissions::Type::Camera,
      [self](PermissionRequest& request) {
        // The view may have gone while the prompt was up.
        if (VuforiaInitializer* v = self.get()) v->RequestAnswer(request);
      },
      true);
}

void VuforiaInitializer::RequestAnswer(PermissionRequest& request) {
  switch (ClassifyPermissionAnswer(request)) {
    case PermissionOutcome::Granted:
      StartEngine();
      return;
    case PermissionOutcome::Denied:
      if (_onPermissionDenied) _onPermissionDenied();
      return;
    case PermissionOutcome::AskAgain:
      break;
  }
  // An answer that stays open is asked again on the next frame, never from inside the
  // completion (a request that completes at once would nest without end), and not for ever.
  if (_permissionRequests >= MAX_PERMISSION_REQUESTS) {
    engine::Debug::LogWarning("The camera permission was left unanswered; the camera view gives up");
    if (_onPermissionDenied) _onPermissionDenied();
    return;
  }
  // An inactive view cannot wait a frame: it is gone, and nobody waits for its answer.
  _askAgain = StartCoroutine(RequestAgainNextFrame());
}

engine::Routine VuforiaInitializer::RequestAgainNextFrame() {
  co_await engine::NextFrame();
  RequestCameraPermission();
}

void VuforiaInitializer::StartEngine() {
  if (!_initListener)
    _initListener = ArEngine::onInitialized().AddScoped(this, [this](InitError e) { OnVuforiaInit(e); });
  if (!_errorListener)
    _errorListener = ArEngine::onError().AddScoped(this, [this](InitError e) { Instance_OnVuforiaError(e); });
  if (!ArEngine::IsInitialized() && !ArEngine::IsRunning()) ArEngine::Initialize();
  // One start-up waits at a time: the callbacks are the latest call's, and run once.
  StopCoroutine(_startup);
  _startup = StartCoroutine(OnPermissionGranted());
}

engine::Routine VuforiaInitializer::OnPermissionGranted() {
  auto initialised = engine::WaitUntil([] { return ArEngine::IsInitialized(); });
  co_await initialised;
  ResetCameraPicture();
  if (!_showAnchorWarning || AreVuforiaAnchorsSupportedByDevice()) {
    if (_onPermissionGranted) _onPermissionGranted();
    co_return;
  }
  ShowAnchorWarning();
}

void VuforiaInitializer::ResetCameraPicture() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  auto* renderer = camera->GetComponentInChildren<engine::render::MeshRenderer>();
  if (!renderer) return;
  std::shared_ptr<engine::render::Material> material = renderer->sharedMaterial();
  if (!material) return;
  material->SetColor(ArEngine::COLOR_PROPERTY, engine::Color::white());
  // The scan animation's white flash is left on the picture when the view is left; a
  // picture entered again would stay white.
  material->SetColor(ArEngine::ADD_COLOR_PROPERTY, engine::Color::clear());
}

void VuforiaInitializer::ShowAnchorWarning() {
  const ui::WindowReference* window = ui::KuvoUIContent::GetInstructionsWindow();
  // Without its window or its content the warning would have no button to leave by.
  if (!window || !_noAnchorWarning) {
    engine::Debug::LogError("No warning to show that ground anchors are not supported; the AR view is left");
    if (_onPermissionDenied) _onPermissionDenied();
    return;
  }
  std::vector<Instructions::Action> callbacks{_onPermissionDenied};
  ui::UI::Open(*window, std::any(Instructions::Options(_noAnchorWarning, {}, std::move(callbacks))));
}

bool VuforiaInitializer::AreVuforiaAnchorsSupportedByDevice() {
  const std::string& model = engine::device::Device::deviceModel();
  bool supported = ArEngine::AreGroundAnchorsSupported();
  if (engine::PlayerPrefs::HasKey(DEVICE_MODEL_KEY) && engine::PlayerPrefs::GetString(DEVICE_MODEL_KEY) == model)
    return supported;
  engine::PlayerPrefs::SetString(DEVICE_MODEL_KEY, model);
  engine::PlayerPrefs::SetInt(ANCHORS_SUPPORTED_KEY, supported ? 1 : 0);
  return supported;
}

void VuforiaInitializer::OnVuforiaInit(InitError /*error*/) {
  if (engine::Application::platform() == engine::RuntimePlatform::Android) StartCoroutine(RetryAutoFocus());
}

engine::Routine VuforiaInitializer::RetryAutoFocus() {
  engine::WaitForSecondsRealtime wait(TIME_BEFORE_CONTINUOUS);
  co_await wait;
  ArEngine::SetFocusMode(FocusMode::ContinuousAuto);
  co_await wait;
  ArEngine::SetFocusMode(FocusMode::Fixed);
  co_await wait;
  ArEngine::SetFocusMode(FocusMode::ContinuousAuto);
}

void VuforiaInitializer::Instance_OnVuforiaError(InitError /*error*/) {}

bool VuforiaInitializer::StoredAnchorsSupported() { return engine::PlayerPrefs::GetInt(ANCHORS_SUPPORTED_KEY, 1) == 1; }

}  // namespace ca::zepho
