/*
 * Turns events of the run into changes on screen, and button presses into calls on the game
 * manager. HUD::Start subscribes to the power, currency, dinosaur, life and player objects it
 * finds, then puts the widgets in their opening state; later updates arrive through those events
 * or through direct calls to its setters. The HUD keeps its own pause flag, and the Pause window
 * resumes through HUD::Pause so that the flag and the game manager change together. The slider,
 * heart and vignette classes each run their own small animation, while the start, pause and end
 * windows mostly forward clicks.
 */
#include "games/runner/hud.h"

#include <cmath>

#include "core/analytics/analytics.h"
#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "games/runner/currency_controller.h"
#include "games/runner/dino_power_up.h"
#include "games/runner/dino_view.h"
#include "games/runner/game_manager.h"
#include "games/runner/life_controller.h"
#include "games/runner/player_controller.h"
#include "games/runner/power_up.h"
#include "games/runner/power_up_controller.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween.h"

namespace ca::zepho::runner {

// ---- power-up slider ----

void PowerUpSlider::Init(PowerUp* powerUp) {
  // The slider started last moves to the front of its siblings.
  transform()->SetAsFirstSibling();
  if (auto* f = _fillRectImage.get()) f->SetFillAmount(1.f);
  _powerUp = powerUp;
  _active = true;
  gameObject()->SetActive(true);
  if (auto* i = _icon.get(); i && powerUp) i->SetSprite(powerUp->_icon);
  if (auto* a = _animator.get()) a->SetBool(OPEN_PARAM, true);
}

void PowerUpSlider::Close() {
  if (auto* a = _animator.get()) a->SetBool(OPEN_PARAM, false);
  _active = false;
  gameObject()->SetActive(false);
}

void PowerUpSlider::Update() {
  auto* p = _powerUp.get();
  // Besides guarding the division, this leaves the slider of a power without a positive duration
  // full until Close is called.
  if (!_active || !p || p->_duration <= 0) return;
  // The fill is the share of time left: 4 s into a 10 s power gives 0.6. At zero the slider closes
  // itself and becomes free for another power.
  float fill = (p->_duration - p->_currentTime) / p->_duration;
  if (auto* f = _fillRectImage.get()) f->SetFillAmount(fill);
  if (fill <= 0.f) Close();
}

// ---- lost-life heart ----

void RunnerLoseHeartAnimation::Awake() {
  for (auto& h : _heartImages)
    if (auto* g = h.get()) g->SetAlpha(0.f);
}

void RunnerLoseHeartAnimation::LoseLife() {
  gameObject()->SetActive(true);
  GameManager* gm = GameManager::_instance();
  // Lanes are counted from the middle, hearts from zero: lane -1 takes heart 0, lane 0 takes heart
  // 1. Without a game manager the heart at index 1 is used.
  int index = (gm ? gm->GetPlayerLane() : 0) + 1;
  if (index < 0 || index >= static_cast<int>(_heartImages.size())) return;
  _current = _heartImages[static_cast<size_t>(index)];
  auto* heart = _current.get();
  if (!heart) return;
  engine::Transform* t = heart->transform();
  engine::Vector3 saved = t->localPosition();
  engine::Ref<engine::ui::CanvasGroup> ref(heart);
  float grow = _growingScale;
  engine::Ref<RunnerLoseHeartAnimation> self(this);
  // Each yoyo leg takes half the duration, so growing and shrinking back together last as long as
  // the rise below. With a growing scale of 2, the heart is at scale 1.5 when v is 0.5.
  engine::Tween::Value(0.f, 1.f, _animationDuration / 2, [ref, grow](float v) {
    if (auto* h = ref.get()) {
      h->SetAlpha(v);
      h->transform()->SetLocalScale(engine::Vector3{1, 1, 1} * (1.f + (grow - 1.f) * v));
    }
  })
      ->For(heart)
      .Eased(engine::Ease::OutQuad)
      .Looped(2, engine::Tween::LoopType::Yoyo)
      .WhenDone([self] {
        if (auto* s = self.get()) s->gameObject()->SetActive(false);
      });
  float rise = _elevationOffset;
  engine::Tween::Value(0.f, 1.f, _animationDuration, [ref, saved, rise](float v) {
    if (auto* h = ref.get()) h->transform()->SetLocalPosition(saved + engine::Vector3{0, rise * v, 0});
  })
      ->For(heart)
      .WhenDone([ref, saved] {
        // Puts the heart back where it started, so that the next lost life in this lane does not
        // rise from the raised position.
        if (auto* h = ref.get()) h->transform()->SetLocalPosition(saved);
      });
}

// ---- vignette ----

void Vignette::Show() {
  if (_isShown) return;
  _isShown = true;
  _fade = StartCoroutine(Fade(_target));
}

void Vignette::Hide() {
  if (!_isShown) return;
  _isShown = false;
  // The negative target makes the fade-out faster: going from 0.75 toward -0.75 over 0.25 s, the
  // opacity reaches zero after 0.125 s, and Fade clamps the rest to zero.
  _fade = StartCoroutine(Fade(-_target));
}

engine::Routine Vignette::Fade(float target) {
  auto* g = _group.get();
  if (!g) co_return;
  float timer = 0;
  float from = g->alpha();
  while (timer < _fadeDuration) {
    timer += engine::Time::deltaTime();
    float a = engine::Mathf::Lerp(from, target, engine::Mathf::Clamp01(timer / _fadeDuration));
    g->SetAlpha(std::max(a, 0.f));
    co_await engine::NextFrame();
  }
}

// ---- HUD ----

void HUD::Awake() {
  ui::Window::Awake();
  // References already set in the scene are kept; the search through the children only fills in
  // those left empty.
  if (!_lifeBar) _lifeBar = GetComponentInChildren<RunnerLifeBar>(true);
  if (!_runnerLoseHeartAnimation) _runnerLoseHeartAnimation = GetComponentInChildren<RunnerLoseHeartAnimation>(true);
  if (_powerUpSliders.empty())
    for (auto* s : GetComponentsInChildren<PowerUpSlider>(true)) _powerUpSliders.emplace_back(s);
}

void HUD::Start() {
  engine::Ref<HUD> self(this);
  if (auto* powers = PowerUpController::_instance())
    powers->_onPowerEnabled.AddScoped(this, [self](PowerUp* p) { self->OnPowerEnable(p); });
  // The clip length is read once here and offered through _flashOutDuration(), so callers can time
  // themselves to the animation.
  if (auto* f = _flashAnimator.get(); f && f->runtimeAnimatorController())
    _flashOut = f->runtimeAnimatorController()->ClipLength(FLASH_OUT_STATE);
  _currency = engine::GameObject::FindObjectOfType<CurrencyController>(true);
  if (auto* c = _currency.get()) c->_onCurrencyAdded.AddScoped(this, [self] { self->OnCurrencyAdded(); });
  // Fills in the text now, since the event only reports later changes.
  OnCurrencyAdded();
  if (auto* view = engine::GameObject::FindObjectOfType<DinoView>(true)) _viewObject = view->gameObject();
  if (auto* dino = engine::GameObject::FindObjectOfType<DinoPowerUp>(true)) {
    dino->_onDinoPowerUpClicked.AddScoped(this, [self](bool active) { self->OnDinoPowerUp(active); });
    // Activation locks the button whatever the event's argument is; OnDinoPowerUp or
    // DinoPowerReady can unlock it again.
    dino->_onDinoPowerUpActivated.AddScoped(this, [self](bool) {
      if (auto* b = self->_cooldownBtn.get()) b->SetInteractable(false);
    });
  }
  if (auto* lives = engine::GameObject::FindObjectOfType<LifeController>(true))
    lives->_onLifeLost.AddScoped(this, [self](int life) { self->OnCrash(life); });
  if (auto* player = engine::GameObject::FindObjectOfType<PlayerController>(true))
    player->_onDistanceChange.AddScoped(this, [self](int m) { self->OnDistanceChange(m); });
  if (auto* b = _cooldownBtn.get()) b->onClick().AddScoped(this, [self] { self->ToggleDinoPower(); });
  if (auto* b = _pauseBtn.get()) b->onClick().AddScoped(this, [self] { self->Pause(); });
  OnDistanceChange(0);
  SetDinoPowerCooldown(0);
  if (auto* bar = _dinoRampageBar.get()) bar->SetFillAmount(0);
  if (auto* b = _cooldownBtn.get()) b->SetInteractable(false);
  for (auto& l : _life)
    if (auto* icon = l.get()) icon->EndShow();
  if (auto* r = _rageBar.get()) r->SetActive(false);
}

void HUD::OnCurrencyAdded() {
  if (auto* t = _currencyTxt.get()) t->SetText(std::to_string(_currency ? _currency->_currentPoint() : 0));
}

void HUD::OnDistanceChange(int meter) {
  if (auto* t = _distance.get()) t->SetText(std::to_string(meter) + " m");
}

void HUD::OnPowerEnable(PowerUp* power) {
  // The dinosaur power has its own button and bars, so it takes no slider.
  if (!power || dynamic_cast<DinoPowerUp*>(power)) return;
  // The search for a slider already showing this power must finish before a free one is taken.
  // With slider 0 free and slider 1 showing the power, a single pass would open a second slider
  // for it. If none is free, the power runs without a slider.
  for (auto& s : _powerUpSliders)
    if (auto* slider = s.get(); slider && slider->_active && slider->_powerUp.get() == power) {
      slider->Init(power);
      return;
    }
  for (auto& s : _powerUpSliders)
    if (auto* slider = s.get(); slider && !slider->_active) {
      slider->Init(power);
      return;
    }
}

void HUD::ResetPowerUpSliders() {
  for (auto& s : _powerUpSliders)
    if (auto* slider = s.get()) slider->Close();
}

void HUD::ToggleDinoPower() {
  // A press during a pause must change nothing, so this check comes before the sliders are closed.
  if (GameManager::IsPaused()) return;
  ResetPowerUpSliders();
  if (auto* powers = PowerUpController::_instance()) powers->ToggleDinoPower();
}

void HUD::SetDinoPowerCooldown(float value) {
  if (auto* i = _dinoCooldownImg.get()) i->SetFillAmount(value);
}

// Zero hides the whole bar. Other values count only while the bar is visible, and
// OnDinoPowerUp(true) is what shows it, so a value sent earlier is dropped.
void HUD::SetDinoPowerRageBar(float value) {
  auto* bar = _rageBar.get();
  if (value == 0.f) {
    if (bar) bar->SetActive(false);
    return;
  }
  if (bar && bar->activeSelf())
    if (auto* i = _dinoRampageBar.get()) i->SetFillAmount(value);
}

// Fills the charge gauge and the rampage bar and unlocks the button that Start left disabled.
void HUD::DinoPowerReady() {
  SetDinoPowerCooldown(1);
  if (auto* i = _dinoRampageBar.get()) i->SetFillAmount(1);
  if (auto* b = _cooldownBtn.get()) b->SetInteractable(true);
  if (auto* a = _dinoPowerAnimator.get()) a->SetBool(READY, true);
}

void HUD::OnDinoPowerUp(bool active) {
  if (auto* r = _rageBar.get()) r->SetActive(active);
  if (auto* b = _cooldownBtn.get()) b->SetInteractable(active);
  if (auto* a = _dinoPowerAnimator.get()) a->SetBool(READY, false);
}

void HUD::OnCrash(int life) {
  // No icon or heart plays when the count reaches zero or during the tutorial phase.
  if (life <= 0 || GameManager::CurrentState() == GameState::Tutorial) return;
  // Counts start at one and icons at zero: a count of 2 hides the icon at index 1. A count beyond
  // the list hides no icon but still plays the heart.
  size_t index = static_cast<size_t>(life - 1);
  if (index < _life.size()) {
    if (auto* icon = _life[index].get()) {
      icon->Hide();
      if (auto* p = icon->GetComponentInChildren<engine::render::ParticleSystem>(true)) p->Play();
    }
  }
  if (auto* a = _runnerLoseHeartAnimation.get()) a->LoseLife();
}

void HUD::Flash() {
  // Set before the coroutine starts, so _flashing() is already true when Flash returns.
  _isFlashing = true;
  StartCoroutine(FlashRoutine());
}

engine::Routine HUD::FlashRoutine() {
  float length = 0;
  if (auto* f = _flashAnimator.get()) {
    f->Play(FLASH_IN_STATE);
    if (f->runtimeAnimatorController()) length = f->runtimeAnimatorController()->ClipLength(FLASH_IN_STATE);
  }
  // Waits in real time for the length of the flash-in clip. Without an animator or its controller
  // the length stays 0.
  co_await engine::WaitForSecondsRealtime(length);
  _isFlashing = false;
}

ui::WindowHandlePtr HUD::BackButton() {
  auto* view = _viewObject.get();
  // The back button does not toggle the pause while the dinosaur view is active.
  if (!view || !view->activeSelf()) Pause();
  return nullptr;
}

void HUD::Pause() {
  // This flag is separate from the game manager's and decides what the next press does. Resuming
  // by any way other than this method would leave it set, and the next press would then ask to
  // unpause a running game.
  _pause = !_pause;
  if (auto* gm = GameManager::_instance()) gm->SetPause(_pause, true);
}

void HUD::AnimateLifeBar(bool fromGameManager) {
  if (auto* bar = _lifeBar.get()) bar->AnimateIn(fromGameManager);
}

// ---- run windows ----

void GameStart::Start() {
  engine::Ref<GameStart> self(this);
  if (auto* b = _start.get()) b->onClick().AddScoped(this, [self] { self->StartGame(); });
}

void GameStart::StartGame() {
  if (auto* gm = GameManager::_instance()) gm->StartGame();
}

void Pause::Start() {
  engine::Ref<Pause> self(this);
  if (auto* b = _quit.get()) b->onClick().AddScoped(this, [self] { self->Quit(); });
  // Resume shares the back button's path, so both are logged as navigation and both go through the
  // HUD.
  if (auto* b = _resume.get()) b->onClick().AddScoped(this, [self] { self->BackButton(); });
}

void Pause::Quit() {
  if (auto* gm = GameManager::_instance()) gm->QuitGame();
}

ui::WindowHandlePtr Pause::BackButton() {
  Analytics::Navigation(this);
  if (auto* hud = ui::UI::GetWindow<HUD>()) hud->Pause();
  return nullptr;
}

void End::Start() {
  GameManager* gm = GameManager::_instance();
  auto* player = gm ? gm->_playerController.get() : nullptr;
  // Distance and currency are read once, when the window starts. Part metres are dropped, so 12.9
  // shows as 12, and a missing player shows 0.
  if (auto* t = _meter.get()) t->SetText(std::to_string(static_cast<int>(std::floor(player ? player->_realZ() : 0.f))));
  if (auto* t = _currency.get()) t->SetText(std::to_string(gm ? gm->GetCurrency() : 0));
  engine::Ref<End> self(this);
  if (auto* b = _scrollMap.get()) b->onClick().AddScoped(this, [self] { self->ScrollMap(); });
  if (auto* b = _replay.get()) b->onClick().AddScoped(this, [self] { self->Replay(); });
}

void End::ScrollMap() {
  if (auto* gm = GameManager::_instance()) gm->OpenScrollMap();
}

void End::Replay() {
  // Until the runner tutorial is done, replay does nothing and the back button leads to the scroll
  // map instead of quitting.
  if (!GameProgress::_IsRunnerTutorialDone()) return;
  if (auto* gm = GameManager::_instance()) gm->Replay();
}

ui::WindowHandlePtr End::BackButton() {
  if (GameProgress::_IsRunnerTutorialDone()) {
    if (auto* gm = GameManager::_instance()) gm->QuitGame();
  } else {
    ScrollMap();
  }
  return nullptr;
}

}  // namespace ca::zepho::runner
