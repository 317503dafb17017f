/*
 * Drives the tutorial as a loop between the timer, the patterns and the triggers. The timer asks
 * for the next pattern; a trigger in it reports its step to the controller, which opens the
 * window; completing the step closes the window and arms the timer again. Tapping the dinosaur
 * button leaves the loop and starts the easy phase's countdown. Triggers reach the controller
 * through callbacks made in their Start, and do nothing with them before that.
 */
#include "games/runner/tuto_controller.h"

#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/runner/custom_swipe.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"
#include "games/runner/moto_collision.h"
#include "games/runner/moto_controller.h"
#include "games/runner/pattern_controller.h"
#include "games/runner/power_up_controller.h"
#include "games/runner/timer.h"

namespace ca::zepho::runner {

// ---- controller ----

void TutoController::Init() {
  bool done = GameProgress::_IsRunnerTutorialDone();
  // A requested restart overrides the stored completion and is cleared here, so it counts for one
  // run.
  if (GameProgress::_restartTuto()) {
    GameProgress::SetTutoRestart(false);
    done = false;
  }
  PatternController* patterns = _patternController.get();
  if (patterns) patterns->InitPool(done);
  if (!done) {
    _swipeList.clear();
    for (CustomSwipe* s : GetComponentsInChildren<CustomSwipe>(true)) _swipeList.emplace_back(s);
    StartTimerForNextPattern();
  } else {
    // The phase must change before the timer is set, because Timer::Init picks its duration from
    // the current state. The empty action is enough: in the easy phase the timer adds the phase
    // change itself.
    if (auto* gm = GameManager::_instance()) gm->ChangeState();
    if (auto* t = _timer.get()) t->Init({});
  }
}

void TutoController::StartTimerForNextPattern() {
  engine::Ref<PatternController> ref(_patternController.get());
  if (auto* t = _timer.get())
    t->Init([ref] {
      if (auto* p = ref.get()) p->NextTuto();
    });
}

bool TutoController::CanSwipe() {
  return GameManager::CurrentState() == GameState::Tutorial && ui::UI::GetWindow(ui::WindowLayers::Popup) == nullptr;
}

void TutoController::OnTrigger(int currentStep) {
  // A step is new when it differs from the last one reported, so passing the same step twice in a
  // row reopens the window with isNew false and leaves the swipes as they are.
  bool isNew = currentStep != _last;
  if (auto* gm = GameManager::_instance()) gm->OpenTuto({currentStep, isNew});
  if (isNew) {
    // Step 1 leaves all the swipes on; any other new step turns them off, and a swipe trigger then
    // turns its own back on.
    EnabledSwipes(currentStep == 1);
    // The flag keeps a later return to step 0 from adding a second listener, which would run the
    // ending twice on one tap.
    if (currentStep == 0 && !_dinoClickListening) {
      if (auto* hud = ui::UI::GetWindow<HUD>(); hud && hud->_cooldownBtn) {
        engine::Ref<TutoController> self(this);
        _dinoClick = hud->_cooldownBtn->onClick().AddScoped(this, [self] { self->OnDinoCLick(); });
        _dinoClickListening = true;
      }
    }
  }
  _last = currentStep;
}

void TutoController::OnComplete(bool /*isComplete*/) {
  // Undoes the restriction to a single swipe that a step may have set.
  EnabledSwipes(true);
  ui::UI::CloseInstant(ui::WindowLayers::Foreground);
  StartTimerForNextPattern();
}

void TutoController::OnDinoCLick() {
  if (_dinoClickListening) {
    if (auto* hud = ui::UI::GetWindow<HUD>(); hud && hud->_cooldownBtn) hud->_cooldownBtn->onClick().Remove(_dinoClick);
    _dinoClickListening = false;
  }
  GameManager* gm = GameManager::_instance();
  if (gm) gm->TutoPause(false);
  if (auto* powers = PowerUpController::_instance()) powers->ToggleDinoPower();
  // Closes the step like any other, which also arms the timer for another pattern; the Init at the
  // end replaces that action with the easy phase's, so it has to come after both this call and
  // ChangeState.
  OnComplete(false);
  GameProgress::SetRunnerTutoDone(true);
  if (gm) gm->ChangeState();
  if (auto* t = _timer.get()) t->Init({});
}

void TutoController::EnabledSwipes(bool enabled) {
  for (auto& s : _swipeList)
    if (auto* swipe = s.get()) swipe->SetEnabled(enabled);
}

// ---- triggers ----

namespace {
// Only the bike's own collider passes a trigger.
bool IsBike(engine::physics::Collider* other) { return other && other->GetComponent<MotoCollision>(); }
}  // namespace

void TutoTrigger::Start() {
  _tuto = engine::GameObject::FindObjectOfType<TutoController>(true);
  engine::Ref<TutoController> tuto = _tuto;
  _onTrigger = [tuto](int step) {
    if (auto* t = tuto.get()) t->OnTrigger(step);
  };
  _onComplete = [tuto](bool complete) {
    if (auto* t = tuto.get()) t->OnComplete(complete);
  };
}

void TutoTrigger::OnTriggerEnter(engine::physics::Collider* other) {
  // Has no once-only latch, unlike the derived triggers: each contact of the bike reports the step
  // again.
  if (IsBike(other) && _onTrigger) _onTrigger(_stepIndex);
}

void TutoTrigger::OnComplete() {
  if (_onComplete) _onComplete(false);
}

void AnimTrigger::OnTriggerEnter(engine::physics::Collider* other) {
  if (!IsBike(other) || _isTrigger) return;
  _isTrigger = true;
  if (_onTrigger) _onTrigger(_stepIndex);
}

void AnimTrigger::OnTriggerExit(engine::physics::Collider* other) {
  if (IsBike(other)) OnComplete();
}

void DinoTrigger::OnTriggerEnter(engine::physics::Collider* other) {
  if (!IsBike(other) || _isTrigger) return;
  _isTrigger = true;
  if (_onTrigger) _onTrigger(_stepIndex);
  if (auto* gm = GameManager::_instance()) gm->TutoPause(true);
  // Repeated here because OnTrigger leaves the swipes alone when the step is not new.
  if (auto* t = _tuto.get()) t->EnabledSwipes(false);
}

void SwipeTrigger::OnTriggerEnter(engine::physics::Collider* other) {
  if (!IsBike(other) || _isTrigger) return;
  _isTrigger = true;
  engine::Ref<SwipeTrigger> self(this);
  if (auto* s = _customSwipe.get()) {
    // The listener is kept by its id so that OnComplete can remove it; otherwise later uses of the
    // same detector would complete this step again.
    _validate = s->_onValidate().AddScoped(this, [self] { self->OnComplete(); });
    _listening = true;
  }
  if (_onTrigger) _onTrigger(_stepIndex);
  if (auto* gm = GameManager::_instance()) gm->TutoPause(true);
  // Must follow the step report, since OnTrigger may have just switched off every swipe, this one
  // included.
  if (auto* s = _customSwipe.get()) s->SetEnabled(true);
  if (_forceToGround)
    if (auto* m = _moto.get()) m->ForceToGround();
}

void SwipeTrigger::OnComplete() {
  if (_onComplete) _onComplete(false);
  if (auto* gm = GameManager::_instance()) gm->TutoPause(false);
  if (_listening) {
    if (auto* s = _customSwipe.get()) s->_onValidate().Remove(_validate);
    _listening = false;
  }
}

// ---- window ----

void TutoWindow::Init(const std::any& parameter) {
  const auto* p = std::any_cast<std::tuple<int, bool>>(&parameter);
  // A parameter of another type leaves the window as it was.
  if (!p) return;
  auto [step, isNew] = *p;
  _shownStep = step;
  _shownNew = isNew;
  auto* animator = _tuto.get();
  // True only when step 0 is shown again, not on its first showing.
  if (animator) animator->SetBool(RIGHT_SWIPE_DONE, step == 0 && !isNew);
  // The vignette appears for a new step and is hidden on a repeat; steps without an entry in the
  // list are skipped.
  if (step >= 0 && step < static_cast<int>(_vignette.size()))
    if (auto* v = _vignette[static_cast<size_t>(step)].get()) v->SetActive(isNew);
  // The pointer is the animator's second child, so the order of the children in the template
  // matters.
  engine::Transform* pointer =
      animator && animator->transform()->childCount() > 1 ? animator->transform()->GetChild(1) : nullptr;
  if (pointer) {
    if (step == SCROLL_MAP_STEP && _scrollMap) pointer->SetParent(_scrollMap.get(), true);
    if (step == GO_TO_SCROLLMAP && _goToScrollMap) pointer->SetParent(_goToScrollMap.get(), true);
  }
  if (step == POWER_UP_STEP) {
    HUD* hud = ui::UI::GetWindow<HUD>();
    // Places the vignette of this step, index 3, over the HUD's anchor, as the button belongs to
    // another window.
    if (hud && hud->_tutoAnchor && _vignette.size() > 3 && _vignette[3])
      _vignette[3]->transform()->SetPosition(hud->_tutoAnchor->position());
    if (pointer && _lastStepPos) pointer->SetParent(_lastStepPos.get(), true);
  }
  if (animator) {
    // The step is set before the trigger fires, so the animator has the new value when it reacts.
    animator->SetInteger(CURRENT_STATE, step);
    animator->SetTrigger(PLAY_CTA);
  }
}

}  // namespace ca::zepho::runner
