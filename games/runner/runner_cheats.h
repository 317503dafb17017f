#pragma once
// The runner's debug panels (shown only where the app's cheat panels show, see Cheat) and
// the camera tuning tool: the run's panel with speed, tutorial skips, invincibility, the
// framing slider and an instant rampage; the scroll map's panel granting tokens or opening
// every cage.
#include <functional>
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

class Pattern;
class PlayerController;

// On a pattern: while the rider is inside it, the run's panel shows the pattern's current
// token variant and the pattern's name. Outside the builds and runs that show the panels it
// removes itself (the pattern stays).
class DebugPatternName : public Cheat {
 public:
  static inline const std::string PREFIX = "Collectible Pattern ";

  engine::Ref<engine::Transform> _entry;
  engine::Ref<engine::Transform> _exit;
  std::function<void(const std::string&)> _onPatternChange;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The text for the pattern's current variant: prefix, variant name, line break, the
  // pattern object's name up to its first "(".
  static void Describe(const Pattern& pattern, std::string& out);

 private:
  void FindPanel();

  engine::Ref<PlayerController> _player;
  engine::Ref<Pattern> _pattern;
  std::string _text;
  std::string _sent;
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
