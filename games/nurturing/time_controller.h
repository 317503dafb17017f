/*
 * Declares the clock of a run and the widgets that follow it. TimeController owns the remaining
 * time and its end states, and HUD keeps references to it, to the missions and to the vignette
 * instead of copying their progress. MissionUI and Vignette hold only their own display state: HUD
 * completes the slots and triggers the flash, after which Vignette animates itself in its own
 * Update.
 */
#pragma once
// The countdown of a run, the HUD (remaining time, a slot per regular mission, a progress
// bar with the badge to obtain, a floating bonus or malus text and a vignette that flashes
// green or red), a mission slot and the vignette.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/unlock_records.h"
#include "framework/ui/window.h"
#include "framework/ui/window_prefab.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/games/min_max.h"

namespace engine::ui {
class Animator;
}

namespace ca::zepho::nurturing {

class GameManager;
class MissionsController;

class TimeController : public engine::Behaviour {
 public:
  using NurturingBadge = UnlockedOrvinetDino::NurturingBadge;
  // The limits are matched by badge, and the list must hold one entry for the badge being played;
  // other badges' entries are ignored.
  struct TimeLimit {
    NurturingBadge _badge = NurturingBadge::None;
    float _timeLimit = 60.f;  // negative: no countdown
  };

  // False (logged) when the badge has not exactly one limit.
  bool Init(NurturingBadge nurturingBadge);
  void Update() override;
  // There is no floor: with 3 seconds left and a penalty of 5 the value becomes -2, and the next
  // unpaused Update ends a timed run.
  void BadAnswer() { _timeLeftValue -= static_cast<float>(_badAnswerPenaltyTime); }
  void GoodAnswer() { _timeLeftValue += static_cast<float>(_goodAnswerBonusTime); }
  std::pair<float, float> GetBonusAndPenaltyTime() const {
    return {static_cast<float>(_goodAnswerBonusTime), static_cast<float>(_badAnswerPenaltyTime)};
  }
  // The regular missions are done: the countdown stops for good.
  void TimeOver();

  float _timeLeft() const { return _timeLeftValue; }
  bool _infiniteTimer() const { return _infinite; }
  bool _isTimeOver() const { return _timeOver; }
  bool _isGameOver() const { return _gameOver; }
  engine::Event<>& OnTimeOver() { return _onTimeOver; }

  int _goodAnswerBonusTime = 5;
  int _badAnswerPenaltyTime = 5;
  std::vector<TimeLimit> _timeLimits;

 private:
  float _timeLeftValue = 0.f;
  bool _infinite = false;
  // The countdown ran out and the game was ended as lost. This differs from HUD's field of the
  // same name, which is set by the OnTimeOver event.
  bool _timeOver = false;
  // Set by TimeOver, when the clock is stopped without a loss.
  bool _gameOver = false;
  engine::Ref<GameManager> _game;
  engine::Event<> _onTimeOver;
};

class MissionUI : public engine::Behaviour {
 public:
  void Init() { gameObject()->SetActive(true); }
  void Complete();
  bool _isComplete() const { return _done; }
  engine::Ref<engine::ui::Image> _img;
  std::string _complete = "MissionDone";

 private:
  bool _done = false;
};

class Vignette : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void ToggleVignette(bool goodAnswer);
  bool _active() const { return _isActive; }
  bool _showsGood() const { return _good; }

  std::string _goodVignette = "VignetteGood";
  std::string _badVignette = "VignetteBad";
  // Pulse rate: at 1 a full dark-bright-dark cycle lasts two seconds, at 2 it lasts one.
  float _speed = 1.f;
  // Seconds of pulsing before the final fade begins.
  float _time = 2.f;

 private:
  engine::Ref<engine::ui::Image> _vignette;
  bool _isActive = false;
  bool _good = false;
  float currentTime = 0.f;
  // Last alpha of the pulse, from which the fade counts down.
  float value = 0.f;
};

class HUD : public ui::Window {
 public:
  static inline const std::string TIME_FORMAT = "{0:0}:{1:00}";
  static inline const std::string BADGE_WIN = "WinAnim";
  static inline const std::string COLOR1 = "_Color1";
  static inline const std::string COLOR2 = "_Color2";

  // "m:ss" of a remaining time (0:00 below one second).
  static std::string FormatTime(float timeLeft);

  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void Update() override;
  void OnDestroy() override;
  void GoodVignette();
  void BadVignette();
  void GameFinish();
  void OnTimeOver();
  void OnMissionCompleted();
  void InitProgressBar();
  engine::Routine GoodBarRoutine();
  engine::Routine BadBarRoutine();

  const std::vector<engine::Ref<MissionUI>>& _missionsList() const { return _slots; }
  Vignette* _Vignette() const { return _vignette.get(); }
  engine::Color _fillColor() const;

  ui::WindowPrefab _pause;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::GameObject> _timerTextHolder;
  float _bonusTimeAnimationDuration = 1.f;
  engine::Ref<engine::ui::Text> _bonusTime;
  // The pivot travels from Max to Min while the text is visible, so Max is the starting point.
  MinMax _bonusTimeMinMaxYPivot{-0.5f, 0.1f};
  engine::Ref<engine::Transform> _missionsParent;
  // Fills in a newly created slot object. A slot that ends up without a MissionUI is not tracked
  // and cannot be completed.
  std::function<void(engine::GameObject&)> _missionPrefab;
  engine::Ref<engine::ui::Slider> _progressBar;
  engine::Ref<engine::ui::Image> _fillImage;
  engine::Color _idleColor{1, 1, 1, 1};
  engine::Color _GoodColor{0, 1, 0, 1};
  engine::Color _badColor{1, 0, 0, 1};
  // Seconds for the bar to move one step, and also how long the bad colour is held.
  float _movementInterpTime = 1.f;
  float _colorInterpTime = 1.f;
  engine::Ref<engine::ui::Image> _badgeToObtain;
  // Indexed by the numeric value of the badge, so the order must match the enum.
  std::vector<std::string> _badgeSprites;
  std::string _good = "Nurturing/Bonus";
  std::string _bad = "Nurturing/Malus";

 private:
  void Flash(bool good);
  void RestartBar(engine::Routine routine);
  engine::Routine FadeBackToIdle();
  void SetFill(engine::Color c);

  engine::Coroutine _progressRoutine;
  // Number of slots already completed, counted from the end of the list.
  int _missionIndex = 0;
  bool _timeOver = false;
  // Bonus first, penalty second. Copied in Init, so changing the controller's amounts later does
  // not alter the text shown here.
  std::pair<float, float> _bonusAndPenaltyTime;
  engine::Ref<TimeController> _time;
  engine::Ref<Vignette> _vignette;
  engine::Ref<MissionsController> _missions;
  std::vector<engine::Ref<MissionUI>> _slots;
};

}  // namespace ca::zepho::nurturing
