#pragma once
// The start-up sequence on the root object of the start-up scene: from a cold start to
// the activated main scene in nine reported steps (free space, CMS fetch, initialisation,
// three downloads, data set-up, the held-back load of the main scene, the closing step),
// then the warnings once the start-up window's bar is full, and the activation after the
// AR warning's continue. Failures go to the ErrorController, whose retries call back here.
//
// Everything runs on the main thread; steps 3 to 9 are one per-frame routine.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/content/addressables.h"
#include "platform/content/async_handle.h"
#include "platform/content/content_key.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "screens/bootstrap/bootstrap_progress.h"

namespace ca::zepho {

namespace ui {
class Window;
class BootstrapUI;
struct WindowPrefab;
}  // namespace ui

class AddressablesPreloader;
class DinosaurDatabase;
class ErrorController;
class ToyDatabase;
class VoboCMS;

class Bootstrap : public engine::Behaviour, public ui::IBootstrapProgress {
 public:
  using DownloadHandle = engine::content::AsyncOperationHandle<bool>;
  using SceneHandle = engine::content::AsyncOperationHandle<engine::content::SceneInstance>;

  // Free storage needed before the first complete start-up (100 MiB).
  static constexpr std::int64_t SPACE_REQUIRED = 104857600;
  // Background preload size from which mobile data gets the Wi-Fi warning (3 MiB).
  static constexpr std::uint32_t MAX_LTE_DOWNLOAD_SIZE = 3145728;
  static constexpr const char* BOOTSTRAP_COMPLETED = "BootstrapCompleted";
  static constexpr const char* SCENE_FAILED_LOAD = "Scene failed load";
  static constexpr int TARGET_FRAME_RATE = 30;

  // The step names, as the start-up window receives them.
  static constexpr const char* STEP_MIN_SPACE = "Min Space";
  static constexpr const char* STEP_FETCH_CMS = "Fetch CMS files";
  static constexpr const char* STEP_INITIALIZE = "Initialize game";
  static constexpr const char* STEP_MAIN_SCENE = "Download Main Scene";
  static constexpr const char* STEP_HUD = "Download HUD";
  static constexpr const char* STEP_DINO_ASSET = "Download Dino Asset";
  static constexpr const char* STEP_SETUP = "Setup Game";
  static constexpr const char* STEP_LOAD = "Load game";
  static constexpr const char* STEP_OVER = "Bootstrap over";

  // Short failure texts of the start-up and its data loaders. Nothing in the app listens.
  static inline engine::Event<std::string> _bootstrapStepFailed;

  // Every step report, as the start-up window gets it (the app host prints them).
  engine::Event<int, std::string> _stepReported;

  // ---- authored settings ----
  float _amntOfSteps = 9;
  float _progress = 0;
  bool _wifiError = false;
  // Skips the CMS fetch (the loaders use their built-in defaults); honoured in editor runs only.
  bool _editorSkipCMS = true;
  engine::Ref<AddressablesPreloader> _preloader;
  engine::Ref<ErrorController> _error;
  engine::content::ContentKey _mainScene;
  engine::content::ContentKey _hud;
  engine::content::ContentKey _essentialUIAsset;
  const ui::WindowPrefab* _bootstrapUI = nullptr;
  // None: the debug window's own template.
  const ui::WindowPrefab* _debugWindow = nullptr;
  const ui::WindowPrefab* _aRWarning = nullptr;
  const ui::WindowPrefab* _wifiWarning = nullptr;
  engine::Ref<DinosaurDatabase> _dinoDatabase;
  engine::Ref<ToyDatabase> _toyDatabase;

  void Awake() override;
  void Start() override;

  // Step 1 (also the no-space popup's retry).
  void SizeCheck();
  // True when the free space is LESS than `sizeInByte`.
  bool IsStorageAvailable(std::int64_t sizeInByte);
  // Step 2.
  void StartCMSProcess();
  // Starts steps 3 to 9 unless an error popup is waiting for its retry.
  void StartBootstrapProcess();
  void OnStep(int step, const std::string& stepName);
  void OnWindowChange(ui::Window* newWindow);
  void OnBootstrapCompleted() override;
  void OpenARWarning();
  void Continue();
  // An error popup's retry.
  void Restart();
  void LoadDinoFailed();

  // ---- what the start-up window reads ----
  float _AmntOfSteps() const override { return _amntOfSteps; }
  std::optional<float> _PublicDownloadCompletion() const override;

  // ---- state ----
  bool _BootstrapError() const { return _bootstrapError; }
  // Set while an error popup waits: a fetch completion that arrives meanwhile is dropped.
  void SetBootstrapError(bool value) { _bootstrapError = value; }
  bool _Continue() const { return _continue; }
  bool _FetchCMSDone() const { return _fetchCMSDone; }
  bool _AlreadyInit() const { return _alreadyInit; }
  bool _Running() const { return _process.IsRunning(); }
  // True once the main scene has been activated and the routine has ended.
  bool _Completed() const { return _completed; }
  ui::BootstrapUI* _UI() const;
  const DownloadHandle& _PublicDownloadHandle() const { return _publicDownloadHandle; }
  const DownloadHandle& _PrivateDownloadHandle() const { return _privateDownloadHandle; }
  VoboCMS* _VoboCMS() const;

 private:
  engine::Routine BootstrapProcess();
  engine::Routine WaitForDownload(DownloadHandle handle);
  // Stops every routine of this component; the routine that asked notices at its next check.
  void Halt();
  void OpenWarning(const ui::WindowPrefab* prefab);
  void ClearOutdatedBundles();

  bool _bootstrapError = false;
  bool _continue = false;
  bool _fetchCMSDone = false;
  bool _alreadyInit = false;
  bool _halted = false;
  bool _completed = false;
  std::uint64_t _run = 0;  // changes with every start of the routine
  DownloadHandle _publicDownloadHandle;
  DownloadHandle _privateDownloadHandle;
  SceneHandle _sceneHandle;
  engine::Ref<engine::Component> _ui;
  engine::Ref<VoboCMS> _voboCMS;
  engine::Coroutine _process;
};

}  // namespace ca::zepho
