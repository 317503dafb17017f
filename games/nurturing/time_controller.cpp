/*
 * Runs the countdown and shows its state, the mission progress and the answer feedback.
 * TimeController ticks the remaining seconds and ends the game when they run out; HUD polls it
 * each frame for the text and subscribes to its event to hide the timer. Completed missions reach
 * HUD through a second event and fill one slot each. Answers go through Flash, which starts the
 * text tweens, one bar routine and the vignette together. TimeController::Init must run before
 * HUD::Init, which reads the infinite flag once to show or hide the timer.
 */
#include "games/nurturing/time_controller.h"

#include <cmath>
#include <fmt/format.h>

#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "games/nurturing/game_manager.h"
#include "games/nurturing/missions_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho::nurturing {

using engine::operator co_await;
using ui::UI;
using ui::WindowLayers;

// ---- the countdown ----

bool TimeController::Init(NurturingBadge nurturingBadge) {
  _game = GameManager::Instance();
  int entries = 0;
  for (const auto& limit : _timeLimits) {
    if (limit._badge != nurturingBadge) continue;
    ++entries;
    _timeLeftValue = limit._timeLimit;
  }
  // A badge without an entry and a badge listed twice both fail, since the loop would otherwise
  // leave a stale value or silently keep the last match.
  if (entries != 1) {
    engine::Debug::LogError("The countdown needs exactly one time limit for the dinosaur's badge");
    return false;
  }
  // Decided once from the configured limit, so a penalty that later pushes the remaining time
  // below zero does not turn the run into an endless one.
  _infinite = _timeLeftValue < 0;
  return true;
}

void TimeController::Update() {
  auto* game = _game.get();
  if (!game || _gameOver || _infinite || _timeOver || game->_paused) return;
  // The frame that crosses zero only subtracts; the game ends on the next unpaused Update. A bonus
  // granted between the two can still lift the time above zero and keep the run going.
  if (_timeLeftValue > 0) {
    _timeLeftValue -= engine::Time::deltaTime();
    return;
  }
  // Set before End is called, so later frames return early and the loss is reported once.
  _timeOver = true;
  game->End(false);
}

void TimeController::TimeOver() {
  // Stops Update without marking the time as run out. Listeners such as HUD::OnTimeOver hear of
  // this case only; an expired countdown does not raise the event.
  _gameOver = true;
  _onTimeOver.Invoke();
}

// ---- slots and vignette ----

void MissionUI::Complete() {
  _done = true;
  if (auto* img = _img.get()) img->SetSprite(_complete);
}

void Vignette::Awake() { currentTime = _time; }

void Vignette::Start() {
  _vignette = GetComponent<engine::ui::Image>();
  if (auto* image = _vignette.get()) image->SetColor({1, 1, 1, 0});
}

void Vignette::ToggleVignette(bool goodAnswer) {
  currentTime = 0;
  _good = goodAnswer;
  // Falls back to a lookup because the cached image is empty until Start has run.
  if (auto* image = _vignette.get() ? _vignette.get() : GetComponent<engine::ui::Image>())
    image->SetSprite(goodAnswer ? _goodVignette : _badVignette);
  _isActive = true;
}

void Vignette::Update() {
  if (!_isActive) return;
  auto* image = _vignette.get();
  float alpha;
  if (currentTime <= _time) {
    currentTime += engine::Time::deltaTime();
    // A triangle wave over the global clock: at speed 1 the alpha is 0 at time 0, 0.5 at 0.5, 1 at
    // 1 and 0 again at 2. The pulse may therefore begin at any brightness.
    float t = static_cast<float>(engine::Time::time()) * _speed;
    alpha = 1 - std::fabs(std::fmod(t, 2.f) - 1);
    value = alpha;
  } else {
    // The fade continues from the last pulse alpha, so there is no jump. It loses one unit per
    // second: from 0.6 it takes about 0.6 seconds.
    value -= engine::Time::deltaTime();
    alpha = value;
    if (alpha < 0) {
      _isActive = false;
      alpha = 0;
    }
  }
  if (image) image->SetColor({1, 1, 1, alpha});
}

// ---- the HUD ----

std::string HUD::FormatTime(float t) {
  int minutes = 0, seconds = 0;
  // Anything below one second, including a slightly negative rest, stays at 0:00. 125.7 gives 2
  // minutes and 5 seconds, shown as 2:05.
  if (t >= 1) {
    minutes = static_cast<int>(t / 60);
    seconds = static_cast<int>(std::fmod(t, 60.f));
  }
  return fmt::format("{}:{:02}", minutes, seconds);
}

void HUD::Init(const std::any& parameter) {
  ui::Window::Init(parameter);
  auto* game = GameManager::Instance();
  _time = game ? game->GetComponentInChildren<TimeController>(true) : nullptr;
  engine::Ref<HUD> self(this);
  if (auto* time = _time.get()) {
    time->OnTimeOver().AddScoped(this, [self] {
      if (auto* s = self.get()) s->OnTimeOver();
    });
    if (auto* holder = _timerTextHolder.get()) holder->SetActive(!time->_infiniteTimer());
    _bonusAndPenaltyTime = time->GetBonusAndPenaltyTime();
  }
  if (auto* bonus = _bonusTime.get()) {
    engine::Color c = bonus->color();
    c.a = 0;
    bonus->SetColor(c);
  }
  _missions = game ? game->GetComponentInChildren<MissionsController>(true) : nullptr;
  if (auto* missions = _missions.get())
    missions->_onMissionCompleted().AddScoped(this, [self] {
      if (auto* s = self.get()) s->OnMissionCompleted();
    });
  _vignette = GetComponentInChildren<Vignette>(true);
  int total = _missions ? _missions->_totalToDo() : 0;
  if (auto* parent = _missionsParent.get(); parent && _missionPrefab) {
    for (int i = 0; i < total; ++i) {
      engine::GameObject* slot = engine::GameObject::Instantiate("MissionSlot", _missionPrefab, parent);
      if (auto* ui = slot->GetComponent<MissionUI>()) {
        ui->Init();
        _slots.emplace_back(ui);
      }
    }
    // Moves whatever child stood first behind the rest: a parent that held X before three slots
    // were added ends as slot, slot, slot, X.
    if (parent->childCount() > 0) parent->GetChild(0)->SetAsLastSibling();
  }
  InitProgressBar();
}

void HUD::InitProgressBar() {
  int total = _missions ? _missions->_totalToDo() : 0;
  if (auto* bar = _progressBar.get()) {
    // One step more than the regular missions, because GameFinish advances the bar as well. Four
    // missions give a maximum of 5.
    bar->SetMaxValue(static_cast<float>(total + 1));
    bar->SetValue(0);
  }
  auto* game = GameManager::Instance();
  int badge = static_cast<int>(GameManager::StoredBadge(game ? game->_dino : nullptr));
  // A badge number past the end of the list shows the last sprite.
  if (auto* image = _badgeToObtain.get(); image && !_badgeSprites.empty())
    image->SetSprite(_badgeSprites[static_cast<size_t>(std::min(badge, static_cast<int>(_badgeSprites.size()) - 1))]);
}

void HUD::OnDestroy() {
  StopAllCoroutines();
  engine::Tween::Kill(this);
}

void HUD::Update() {
  auto* time = _time.get();
  if (_timeOver || !time || time->_infiniteTimer()) return;
  if (auto* text = _timerText.get()) text->SetText(FormatTime(time->_timeLeft()));
}

void HUD::OnTimeOver() {
  if (auto* holder = _timerTextHolder.get()) holder->SetActive(false);
  _timeOver = true;
}

void HUD::OnMissionCompleted() {
  int count = static_cast<int>(_slots.size());
  if (_missionIndex >= count) return;
  // Slots fill from the last to the first: with three slots the order is 2, 1, 0. Completions
  // beyond the slot count are ignored above.
  if (auto* slot = _slots[static_cast<size_t>(count - 1 - _missionIndex)].get()) slot->Complete();
  ++_missionIndex;
}

engine::Color HUD::_fillColor() const {
  auto* fill = _fillImage.get();
  return fill ? fill->color() : engine::Color();
}

void HUD::SetFill(engine::Color c) {
  if (auto* fill = _fillImage.get()) fill->SetColor(c);
}

void HUD::RestartBar(engine::Routine routine) {
  // Two routines at once would both write the bar's colour, so the running one is stopped first.
  if (_progressRoutine.IsRunning()) StopCoroutine(_progressRoutine);
  _progressRoutine = StartCoroutine(std::move(routine));
}

void HUD::Flash(bool good) {
  engine::Tween::Kill(this);
  auto* bonus = _bonusTime.get();
  if (bonus) {
    const float d = _bonusTimeAnimationDuration;
    engine::Ref<engine::ui::Text> text(bonus);
    // Reads the colour at each step and replaces only the alpha, which keeps the green or red
    // assigned after the tweens are created.
    auto alpha = [text](float a) {
      if (auto* t = text.get()) {
        engine::Color c = t->color();
        c.a = a;
        t->SetColor(c);
      }
    };
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(bonus->transform());
    if (rect) rect->SetPivot({0, _bonusTimeMinMaxYPivot.Max});
    // With a duration of 1 second the text fades in until 0.2, holds, and fades out from 0.8 to
    // 1.0. All tweens are tied to this window so that the next Flash or OnDestroy can kill them.
    engine::Tween::Value(0, 1, 0.2f * d, alpha)->For(this);
    engine::Tween::Value(1, 0, 0.2f * d, alpha)->For(this).Delayed(0.8f * d);
    if (rect) {
      engine::Ref<engine::ui::RectTransform> r(rect);
      engine::Tween::Value(_bonusTimeMinMaxYPivot.Max, _bonusTimeMinMaxYPivot.Min, d, [r](float y) {
        if (auto* p = r.get()) p->SetPivot({0, y});
      })->For(this);
    }
    bonus->SetColor(good ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    if (auto* localized = bonus->GetComponent<engine::localization::LocalizedText>()) {
      if (auto* params = bonus->GetComponent<engine::localization::LocalizationParams>())
        params->SetParameterValue(good ? "Bonus" : "Malus",
                                  fmt::format("{:.0f}", good ? _bonusAndPenaltyTime.first : _bonusAndPenaltyTime.second),
                                  false);
      localized->SetTerm(good ? _good : _bad);
    }
  }
  RestartBar(good ? GoodBarRoutine() : BadBarRoutine());
  if (auto* vignette = _vignette.get()) vignette->ToggleVignette(good);
}

void HUD::GoodVignette() { Flash(true); }
void HUD::BadVignette() { Flash(false); }

engine::Routine HUD::FadeBackToIdle() {
  engine::Color start = _fillColor();
  float elapsed = 0;
  while (true) {
    float k = engine::Mathf::Clamp01(elapsed / _colorInterpTime);
    engine::Color c{start.r + (_idleColor.r - start.r) * k, start.g + (_idleColor.g - start.g) * k,
                    start.b + (_idleColor.b - start.b) * k, start.a + (_idleColor.a - start.a) * k};
    SetFill(c);
    float dr = c.r - _idleColor.r, dg = c.g - _idleColor.g, db = c.b - _idleColor.b, da = c.a - _idleColor.a;
    // Ends on colour distance, not on time, so a bar that is already idle finishes without waiting
    // a frame.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) co_return;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

engine::Routine HUD::GoodBarRoutine() {
  SetFill(_GoodColor);
  if (auto* bar = _progressBar.get()) {
    float v = bar->value(), elapsed = 0;
    while (true) {
      float k = engine::Mathf::Clamp01(elapsed / _movementInterpTime);
      // The slider is fetched again after each wait, as it may be gone by then. The start value
      // stays fixed, so k adds a fraction of one step instead of piling up.
      if (auto* b = _progressBar.get()) b->SetValue(v + k);
      if (k >= 1) break;
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    if (auto* b = _progressBar.get()) b->SetValue(v + 1);
  }
  auto fade = FadeBackToIdle();
  co_await fade;
}

engine::Routine HUD::BadBarRoutine() {
  SetFill(_badColor);
  // The bar does not move on a bad answer; it holds the colour for as long as a good answer's
  // movement would take.
  co_await engine::WaitForSeconds(_movementInterpTime);
  auto fade = FadeBackToIdle();
  co_await fade;
}

void HUD::GameFinish() {
  RestartBar(GoodBarRoutine());
  if (auto* badge = _badgeToObtain.get())
    if (auto* animator = badge->GetComponent<engine::ui::Animator>()) animator->Play(BADGE_WIN);
}

ui::WindowHandlePtr HUD::BackButton() {
  auto* game = GameManager::Instance();
  if (UI::GetWindow(WindowLayers::Popup) || !game || game->_paused) return nullptr;
  // Pausing precedes opening the popup, and a game already paused or another popup makes the
  // button do nothing.
  game->SetPause(true);
  return UI::OpenFromPrefab(&_pause, {}, {}, true, false);
}

}  // namespace ca::zepho::nurturing
