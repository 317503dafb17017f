/*
 * Takes a globe marker from a tap to a running game. OnClick opens the instructions; confirming
 * them starts the download, which is given GameRoutine as its next step to open the loading and
 * setup windows. FadeIn is a separate path that subclasses use to appear.
 */
#include "screens/home/marker.h"

#include <algorithm>

#include "content/assets_controller.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio.h"
#include "framework/mobile/device_orientation.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "screens/games/game_launch.h"
#include "screens/home/orvinet_manager.h"
#include "screens/menu/menu_hud.h"
#include "screens/windows/instructions.h"

namespace ca::zepho {

using engine::operator co_await;

// Inactive parents are searched too, because the globe may be switched off. Without a manager,
// taps are accepted.
void Marker::Awake() { _orvinetController = GetComponentInParent<OrvinetManager>(/*includeInactive=*/true); }

bool Marker::TapsIgnored() const {
  auto* manager = _orvinetController.get();
  return manager && manager->_clicked;
}

void Marker::OnClick() {
  if (TapsIgnored()) return;
  Audio::PlayGeneralBtn();
  const ui::WindowReference* dialog = ui::KuvoUIContent::GetInstructionsWindow();
  if (!dialog) {
    engine::Debug::LogError("The globe marker found no instructions window");
    return;
  }
  engine::Ref<Marker> self(this);
  Instructions::Action confirm = [self] {
    Marker* me = self.get();
    if (!me) return;
    // Copied now, so the step after the download uses the windows chosen at confirmation.
    ui::WindowReference loading = me->_loading, setup = me->_window;
    me->DownloadGame(me->_label, [self, loading, setup] {
      Marker* m = self.get();
      // A marker that vanished during the download yields an empty routine.
      return m ? m->GameRoutine(loading, setup) : engine::Routine{};
    });
  };
  ui::UI::Open(*dialog, std::any(Instructions::Options(_instructions, {}, {confirm})));
}

void Marker::DownloadGame(const engine::content::AssetLabelReference& gameLabel, std::function<engine::Routine()> next) {
  game_launch::DownloadGame(*this, gameLabel, std::move(next));
}

engine::Routine Marker::OpenLoadingInLandscape(ui::WindowReference loading) {
  return game_launch::OpenLoadingInLandscape(std::move(loading));
}

engine::Routine Marker::GameRoutine(ui::WindowReference loading, ui::WindowReference setup) {
  co_await OpenLoadingInLandscape(loading);
  ui::UI::Open(setup);
  ui::UI::CloseInstant(ui::WindowLayers::Popup);
  game_launch::MarkGamesSection();
  if (auto* hud = ui::UI::GetWindow<ui::MenuHUD>()) hud->SetDefault();
}

bool Marker::OnVisibleSide(engine::Transform* target, HideTargetBase* hide) const {
  // Without a target or fader the marker counts as visible, so FadeIn runs on time alone.
  if (!target || !hide) return true;
  engine::Vector3 d = transform()->position() - target->position();
  d = d.magnitude() <= 0.00001f ? engine::Vector3::zero() : d.normalized();
  // The dot product runs from -1 on the viewer's side to 1 on the far side. With _lerpStart at 0,
  // a marker at -0.8 is visible and one at 0.3 is not.
  return engine::Vector3::Dot(d, target->forward()) < hide->_lerpStart;
}

engine::Routine Marker::FadeIn(float duration, engine::Ref<engine::Transform> target, engine::Ref<HideTargetBase> hide,
                               std::function<void(float)> setAlpha, bool opaqueAtEnd) {
  float t = 0;
  while (t < duration && OnVisibleSide(target.get(), hide.get())) {
    t += engine::Time::deltaTime();
    setAlpha(std::clamp(t, 0.f, 1.f));
    co_await engine::NextFrame();
  }
  if (opaqueAtEnd && t >= duration) setAlpha(1);
  // Reached whether time ran out or the marker turned away, so the fader takes over in both cases.
  if (auto* h = hide.get()) h->Init();
}

}  // namespace ca::zepho
