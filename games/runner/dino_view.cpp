/*
 * Plays the scene that hides the swap between bike and dinosaur. OnDinoPowerUp pauses the game,
 * shows the view and starts Entry, which flashes the screen, moves the cameras, runs the caller's
 * swap and finally hides the view and resumes the game.
 */
#include "games/runner/dino_view.h"

#include "framework/ui/ui.h"
#include "games/runner/camera_controller.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"

namespace ca::zepho::runner {

void DinoView::Init() {
  _anim = GetComponentInChildren<engine::ui::Animator>(true);
  _roarNormalizedTime = 0;
  if (auto* animator = _anim.get(); animator && animator->runtimeAnimatorController()) {
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips) {
      if (clip.name != ROAR) continue;
      for (const auto& event : clip.events) {
        if (event.functionName != ROAR) continue;
        // Stored as a fraction of the clip, as Play takes it: an event at 0.6 seconds in a 2.4
        // second clip gives 0.25. Without a matching clip or event it stays 0, the clip's start.
        if (clip.length > 0) _roarNormalizedTime = event.time / clip.length;
        break;
      }
      break;
    }
  }
  gameObject()->SetActive(false);
}

void DinoView::OnDinoPowerUp(bool active, std::function<void()> onViewInit) {
  if (auto* gm = GameManager::_instance()) gm->SetPause(true, false);
  gameObject()->SetActive(true);
  // Set before the routine starts, since Entry reads it to choose between start and end.
  _active = active;
  StartCoroutine(Entry(std::move(onViewInit)));
}

// The function is taken by value so that it lives in the routine across its waits.
engine::Routine DinoView::Entry(std::function<void()> onViewInit) {
  HUD* hud = ui::UI::GetWindow<HUD>();
  engine::Ref<HUD> hudRef(hud);
  if (hud) {
    hud->Flash();
    while (hudRef && hudRef->_flashing()) co_await engine::NextFrame();
  }
  CameraController* cameras = CameraController::Instance();
  if (cameras) cameras->OnDinoPower(_active, _duration);
  if (_active) {
    if (auto* a = _anim.get()) {
      a->SetBool(UNLOCKED, true);
      a->Play(ROAR, 0, _roarNormalizedTime);
      a->SetSpeed(_animationSpeed);
    }
    // The second flash starts early enough to fade out within the duration: 2 seconds with a fade
    // of 0.5 waits 1.5. Real time is used because the game is paused.
    float wait = _duration - (hudRef ? hudRef->_flashOutDuration() : 0.f);
    co_await engine::WaitForSecondsRealtime(wait > 0 ? wait : 0.f);
    if (auto* h = hudRef.get()) {
      h->Flash();
      while (hudRef && hudRef->_flashing()) co_await engine::NextFrame();
    }
    if (onViewInit) onViewInit();
    // Comes after the swap, so the rampage begins with the dinosaur already in place.
    if (_callback) _callback();
  } else {
    if (auto* c = CameraController::Instance(); c && c->_dinoCameraHelper()) c->_dinoCameraHelper()->Stop();
    if (onViewInit) onViewInit();
  }
  if (auto* a = _anim.get()) a->SetBool(UNLOCKED, false);
  // Hiding stops this routine only once it ends, so the resume below still runs.
  gameObject()->SetActive(false);
  if (auto* gm = GameManager::_instance()) gm->SetPause(false, false);
}

}  // namespace ca::zepho::runner
