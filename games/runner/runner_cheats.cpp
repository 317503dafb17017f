/*
 * Wires the debug panels to the game: their controls call into the game manager, the rider, the
 * powers and the saved progress. Panel handlers are registered in Start and hold a handle to their
 * panel. DebugPatternName works the other way, reading the rider's position in LateUpdate and
 * sending text to the run's panel. The game manager is looked up when needed, and without one the
 * step that needs it is skipped.
 */
#include "games/runner/runner_cheats.h"

#include <fmt/format.h>

#include "core/progress/game_progress.h"
#include "framework/ui/ui.h"
#include "games/runner/cage.h"
#include "games/runner/cage_controller.h"
#include "games/runner/game_manager.h"
#include "games/runner/hud.h"
#include "games/runner/pattern.h"
#include "games/runner/player_controller.h"
#include "games/runner/power_up_controller.h"
#include "games/runner/scroll_map_controller.h"
#include "games/runner/timer.h"

namespace ca::zepho::runner {

// ---- framing tool ----

void FOVDebugTool::Start() {
  if (auto* cam = _playerCamera.get()) _transposer = cam->GetComponent<engine::cameras::Transposer>();
}

void FOVDebugTool::ChangeFOV(float ratio) {
  // The ratio is clamped, so the framing stays between the two ends; 0.5 with the defaults gives a
  // field of view of 65, a z offset of -6 and a y offset of 2.5.
  float r = engine::Mathf::Clamp01(ratio);
  auto* cam = _playerCamera.get();
  if (!cam) return;
  if (auto* lens = cam->GetComponent<engine::cameras::Lens>())
    lens->fieldOfView = engine::Mathf::Lerp(_minMaxFOV.first, _minMaxFOV.second, r);
  if (auto* t = _transposer.get()) {
    t->followOffset.z = engine::Mathf::Lerp(_minMaxOffsetZ.first, _minMaxOffsetZ.second, r);
    t->followOffset.y = engine::Mathf::Lerp(_minMaxOffsetY.first, _minMaxOffsetY.second, r);
  }
}

// ---- the run's panel ----

void CheatRunner::Start() {
  if (!CheatsVisible()) return;
  engine::Ref<CheatRunner> self(this);
  if (auto* gm = GameManager::_instance(); gm && gm->_playerController)
    gm->_playerController->_onSpeedChange.AddScoped(this, [self](float speed) {
      if (auto* t = self->_currentSpeed.get()) t->SetText(fmt::format("Speed = {:.1f}", speed));
    });
  if (!_enableCheat) _enableCheat = GetComponentInChildren<engine::ui::Toggle>(true);
  if (auto* toggle = _enableCheat.get()) toggle->onValueChanged().AddScoped(this, [self](bool on) { self->OnShow(on); });
  if (auto* b = _buttons.get()) b->SetActive(false);
  if (auto* t = _invincbleText.get()) t->SetText(_isInvincible ? VULNERABLE : INVINCIBLE);
}

// One flag drives both the buttons and the pause, so the run stands still while the buttons are
// shown.
void CheatRunner::OnShow(bool active) {
  if (auto* b = _buttons.get()) b->SetActive(active);
  if (auto* gm = GameManager::_instance()) gm->SetPause(active, false);
}

void CheatRunner::AddSpeed() {
  if (auto* gm = GameManager::_instance(); gm && gm->_playerController) gm->_playerController->AddSpeed();
}

void CheatRunner::SetToMaxSpeed() {
  if (auto* gm = GameManager::_instance(); gm && gm->_playerController) gm->_playerController->SetMaxSpeed();
}

void CheatRunner::ResetTuto() {
  // The flag is cleared before the replay, so the restarted run already finds the tutorial not
  // done.
  GameProgress::SetRunnerTutoDone(false);
  if (auto* gm = GameManager::_instance()) gm->Replay();
}

void CheatRunner::Invincible() {
  _isInvincible = !_isInvincible;
  if (auto* gm = GameManager::_instance()) gm->_debug = _isInvincible;
  // The label names what the next press does, so an invincible rider gets the VULNERABLE text.
  if (auto* t = _invincbleText.get()) t->SetText(_isInvincible ? VULNERABLE : INVINCIBLE);
}

// Outside the tutorial phase it returns before touching the saved flag, so SkipTutoAndEasy can
// call it in any phase.
void CheatRunner::SkipTutrial() {
  if (GameManager::CurrentState() != GameState::Tutorial) return;
  GameProgress::SetRunnerTutoDone(true);
  if (auto* gm = GameManager::_instance()) gm->ChangeState();
  if (auto* timer = engine::GameObject::FindObjectOfType<Timer>(true)) timer->Init({});
}

void CheatRunner::SkipEasy() {
  if (GameManager::CurrentState() == GameState::Tutorial) return;
  if (auto* gm = GameManager::_instance()) gm->ChangeState();
  if (auto* timer = engine::GameObject::FindObjectOfType<Timer>(true)) timer->gameObject()->SetActive(false);
}

void CheatRunner::SkipTutoAndEasy() {
  // The order matters: SkipEasy does nothing while the state is still Tutorial, so the tutorial
  // has to be left first. When the tutorial is already over, only the second call has an effect.
  SkipTutrial();
  SkipEasy();
}

void CheatRunner::SetPatternName(const std::string& patternName) {
  if (auto* t = _patternName.get()) t->SetText(patternName);
}

void CheatRunner::ChangeFOV() {
  if (auto* tool = _debugFOV.get(); tool && _debugFOVSlider) tool->ChangeFOV(_debugFOVSlider->value());
}

void CheatRunner::ActiveDinoPowerUp() {
  // The toggle goes off first, so that its handler can hide the buttons and lift the pause before
  // the rampage starts.
  if (auto* toggle = _enableCheat.get()) toggle->SetIsOn(false);
  if (auto* powers = PowerUpController::_instance()) powers->ToggleDinoPower();
}

// ---- the pattern's name ----

void DebugPatternName::Awake() {
  if (!CheatsVisible()) Destroy(this);
}

void DebugPatternName::Start() {
  _pattern = GetComponent<Pattern>();
  if (auto* p = _pattern.get()) {
    if (!_entry) _entry = p->_entry;
    if (!_exit) _exit = p->_exit;
    _player = p->_playerController();
  }
  FindPanel();
}

void DebugPatternName::FindPanel() {
  if (_onPatternChange) return;
  auto* hud = ui::UI::GetWindow<HUD>();
  auto* panel = hud ? hud->GetComponentInChildren<CheatRunner>(true) : nullptr;
  if (!panel) return;
  engine::Ref<CheatRunner> ref(panel);
  _onPatternChange = [ref](const std::string& name) {
    if (auto* p = ref.get()) p->SetPatternName(name);
  };
}

void DebugPatternName::Describe(const Pattern& pattern, std::string& out) {
  out.assign(PREFIX);
  if (const auto* variant = pattern._currentCollectiblePattern()) out.append(variant->_patternName);
  out.push_back('\n');
  const std::string& name = pattern.gameObject()->name();
  // Without a bracket, find returns npos and the whole name is appended; "Bridge(Clone)" gives
  // "Bridge".
  out.append(name, 0, name.find('('));
}

void DebugPatternName::LateUpdate() {
  // The HUD opens after the patterns are laid out, so the panel may turn up later.
  FindPanel();
  auto* pattern = _pattern.get();
  auto* player = _player.get();
  if (!_onPatternChange || !pattern || !player || !_entry || !_exit || GameManager::IsPaused()) return;
  float z = player->_z();
  // Both bounds are exclusive, so a rider exactly at the entry or the exit sends nothing.
  if (!(z > _entry->position().z && z < _exit->position().z)) return;
  Describe(*pattern, _text);
  // Sent when it changes, so the panel's text is not rebuilt every frame.
  if (_text == _sent) return;
  _sent = _text;
  _onPatternChange(_sent);
}

// ---- the scroll map's panel ----

void CheatScrollMap::Start() {
  engine::Ref<CheatScrollMap> self(this);
  if (auto* b = _addCurrency.get()) {
    b->onClick().AddScoped(this, [self] { self->AddCurrency(); });
    if (auto* label = b->GetComponentInChildren<engine::ui::Text>(true))
      label->SetText("Add Currency \n" + std::to_string(_currency));
  }
  if (auto* b = _unlockAll.get()) b->onClick().AddScoped(this, [self] { self->UnlockAll(); });
}

void CheatScrollMap::AddCurrency() {
  // Read before the save below, so the HUD gets the old total as its start: 500 saved gives 500
  // and 100499.
  std::uint32_t saved = GameProgress::GetCurrency();
  if (auto* hud = ui::UI::GetWindow<ScrollMapHUD>())
    hud->SetCurrency(static_cast<float>(saved), static_cast<float>(saved) + static_cast<float>(_currency));
  GameProgress::SaveRunnerInfo(GameProgress::GetDistance(), _currency);
}

void CheatScrollMap::UnlockAll() {
  // The tokens are saved before the map is looked up, so this step happens even when there is no
  // map and no cage opens.
  GameProgress::SaveRunnerInfo(GameProgress::GetDistance(), _currency);
  auto* map = ScrollMapController::Instance();
  if (!map) return;
  for (auto* cage : map->GetComponentsInChildren<Cage>(true))
    if (cage->_data()) cage->OnCageOpen();
}

}  // namespace ca::zepho::runner
