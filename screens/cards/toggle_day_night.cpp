/*
 * Switches the paddock between day and night from a button on the card. A click opens a loading
 * window, moves the lighting on one step, and passes the resulting day or night state to the moon
 * light, flare, camera, button pictures and music. Start must have found the paddock first, as
 * each click works on that one.
 */
#include "screens/cards/toggle_day_night.h"

#include "core/audio/playlist_helper.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/flare_prefab.h"
#include "scan/paddock/lighting_switcher.h"
#include "scan/paddock/paddock_camera_updated.h"
#include "scan/paddock/paddock_dino_moon_light.h"
#include "scan/paddock/paddock_initializer.h"

namespace ca::zepho {

using engine::operator co_await;
using ui::UI;

void ToggleDayNight::Start() {
  // Stored ownership decides here: a dinosaur that is merely the dinosaur of the week has no
  // switch.
  gameObject()->SetActive(DinosaurDatabase::GetUnlocked(DinoSelection::_current()));
  _playlistHelper = engine::GameObject::FindObjectOfType<PlaylistHelper>();
  _paddock = engine::GameObject::FindObjectOfType<EmberfallPaddockInit>();
  // The moon is the picture for day, since it offers the night.
  if (auto* moon = _moonImage.get()) moon->SetActive(true);
  if (auto* sun = _sunImage.get()) sun->SetActive(false);
  if (auto* button = _button.get()) button->onClick().AddScoped(this, [this] { OnClick(); });
}

EmberfallPaddockInit* ToggleDayNight::_Paddock() const { return _paddock.get(); }

void ToggleDayNight::OnClick() { StartCoroutine(OnClickRoutine()); }

engine::Routine ToggleDayNight::OnClickRoutine() {
  EmberfallPaddockInit* paddock = _paddock.get();
  LightingSwitcher* switcher = paddock ? paddock->_lightingSwitcher.get() : nullptr;
  // Checked before the loading window opens, so giving up leaves no window to close.
  if (!switcher) {
    engine::Debug::LogWarning("The day/night switch found no paddock lighting to switch");
    co_return;
  }
  ui::WindowHandlePtr loading = UI::Open(_loading, {}, {}, true, false);
  co_await loading;

  switcher->ChangeToNextLightMapIndex();
  auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  const DinosaurPosScene* pos = dino ? dino->_dinosaurPos.get() : nullptr;
  // Read after the step, so it is the new state. Leaving day makes it false: the moon light is
  // placed, camera input is toggled with false, and the sun picture replaces the moon.
  bool day = switcher->IsDay();
  if (!day)
    if (auto* moon = engine::GameObject::FindObjectOfType<PaddockDinoMoonLight>()) moon->Set(pos);

  if (auto* flare = paddock->_flare.get()) flare->ToggleDayNight(day);
  if (auto* camera = paddock->_emberfallPaddockCamera.get()) {
    camera->ToggleCameraInput(day);
    camera->Init(day, paddock->_dinoPrefab.get(), pos, false);
  }
  // The button shows the state it switches to.
  if (auto* moon = _moonImage.get()) moon->SetActive(day);
  if (auto* sun = _sunImage.get()) sun->SetActive(!day);
  co_await engine::WaitForSeconds(_waitTime);

  if (auto* model = paddock->_dinoPrefab.get())
    if (auto* animator = model->_animator()) animator->Play("Action", -1, 0);
  // Closed through its own handle and not by layer, so another window on that layer stays open.
  // The music changes only after this close has ended.
  if (ui::Window* w = loading ? loading->_window() : nullptr) {
    ui::WindowHandlePtr closed = UI::Close(w);
    co_await closed;
  }
  if (auto* music = _playlistHelper.get()) music->Replay(day);
}

}  // namespace ca::zepho
