#include "screens/cards/ar_shortcut.h"

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "core/analytics/analytics_feature.h"
#include "core/catalogue/dinosaur.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs.h"
#include "scan/ar/vuforia_initializer.h"
#include "screens/cards/card_flow.h"
#include "screens/menu/menu_hud.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

void ARShortcut::OnEnable() {
  // Written by the AR start-up as 1 or 0; unknown counts as supported.
  bool supported = engine::PlayerPrefs::GetInt(VuforiaInitializer::ANCHORS_SUPPORTED_KEY, 1) == 1;
  if (!supported || !SceneToOpen().RuntimeKeyIsValid()) gameObject()->SetActive(false);
}

engine::content::AssetReference ARShortcut::SceneToOpen() const {
  if (_scene.RuntimeKeyIsValid()) return _scene;
  if (auto* lab = dynamic_cast<DinosaurLab*>(DinoSelection::_current())) return lab->_labScene;
  return {};
}

bool ARShortcut::HasSceneToOpen() const {
  if (SceneToOpen().RuntimeKeyIsValid()) return true;
  engine::Debug::LogError("The AR shortcut has no scene to open for the current dinosaur");
  return false;
}

void ARShortcut::Download(std::function<void()> onDone) {
  card_flow::DownloadLabel(_label, std::move(onDone));
}

void ARShortcut::OpenWith(bool& instructionsDone) {
  // Neither instructions nor a download lead anywhere without a scene.
  if (!HasSceneToOpen()) return;
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  engine::Ref<ARShortcut> self(this);
  if (instructionsDone) {
    Download([self] {
      if (auto* s = self.get()) s->OnDownloadDone();
    });
    return;
  }
  bool* flag = &instructionsDone;
  card_flow::OpenInstructions(_instructionsData, [self, flag] {
    if (auto* s = self.get())
      s->Download([self, flag] {
        if (auto* d = self.get()) d->OnDownloadDone();
        *flag = true;
      });
  });
}

void ARShortcut::OnDownloadDone() {
  // The dinosaur may have changed during the download: the card stays usable then.
  if (!HasSceneToOpen()) return;
  if (auto* feature = GetComponent<AnalyticsFeature>()) Analytics::Feature(feature->_featureName);
  ui::MenuHUD::Block();
  // Run on the menu shell when there is one: the card goes with the scene change.
  engine::Behaviour* host = UI::GetWindow<ui::MenuHUD>();
  if (!host) host = this;
  host->StartCoroutine(OpenScene(SceneToOpen()));
}

engine::Routine ARShortcut::OpenScene(engine::content::AssetReference scene) {
  co_await card_flow::OpenAndWait(ui::KuvoUIContent::GetBehindHUDLoading());
  {
    ui::WindowHandlePtr closed = UI::Close(WindowLayers::Popup);
    co_await closed;
  }
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::High);
  // Not awaited: the AR scene's own set-up takes over from here.
  engine::content::Addressables::LoadSceneAsync(engine::content::ContentKey(scene), engine::LoadSceneMode::Single,
                                                true);
}

}  // namespace ca::zepho
