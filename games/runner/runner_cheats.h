#pragma once
// The runner's debug panels (shown only where the app's cheat panels show, see Cheat) and
// the camera tuning tool: the run's panel with speed, tutorial skips, invincibility, the
// framing slider and an instant rampage; the scroll map's panel granting tokens or opening
// every cage.
#include <string>

#include "core/debug/cheat.h"
#include "platform/cameras/camera_body.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace ca::zepho::runner {

// Blends the rider's camera between two framings.
class FOVDebugTool : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _playerCamera;
  std::pair<float, float> _minMaxFOV{55.f, 75.f};
  std::pair<float, float> _minMaxOffsetZ{-7.f, -5.f};
  std::pair<float, float> _minMaxOffsetY{3.f, 2.f};

  void Start() override;
  void ChangeFOV(float ratio);

 private:
  engine::Ref<engine::cameras::Transposer> _transposer;
};

class CheatRunner : public Cheat {
 public:
  static inline const std::string VULNERABLE = "Toggle Vunerable";
  static inline const std::string INVINCIBLE = " Toggle Invincible";

  engine::Ref<engine::ui::Text> _currentSpeed;
  engine::Ref<engine::ui::Text> _patternName;
  engine::Ref<engine::ui::Text> _invincbleText;
  engine::Ref<engine::GameObject> _buttons;
  engine::Ref<engine::ui::Slider> _debugFOVSlider;
  engine::Ref<engine::ui::Toggle> _enableCheat;
  engine::Ref<FOVDebugTool> _debugFOV;

  void Start() override;
  void AddSpeed();
  void SetToMaxSpeed();
  void ResetTuto();
  void Invincible();
  void SkipTutrial();
  void SkipEasy();
  void SkipTutoAndEasy();
  void OnShow(bool active);
  void SetPatternName(const std::string& patternName);
  void ChangeFOV();
  void ActiveDinoPowerUp();

  bool _invincible() const { return _isInvincible; }

 private:
  bool _isInvincible = false;
};

class CheatScrollMap : public Cheat {
 public:
  int _currency = 99999;
  engine::Ref<engine::ui::Button> _addCurrency;
  engine::Ref<engine::ui::Button> _unlockAll;

  void Start() override;
  void AddCurrency();
  void UnlockAll() override;
};

}  // namespace ca::zepho::runner
