#pragma once
// The testers' cheat panels inside the screens (dinosaur card, home, AR lab, nurturing and
// Orvinet games) and the hidden gesture that switches them on for a run.
//
// A panel shows itself, when it is created, only in a build that allows the development
// tools (editor runs and debug builds, AppEnvironment::_developmentToolsAllowed) and there
// when the app runs in the editor, is a debug build, runs in the development environment,
// or the gesture has switched the cheats on. The environment comes from the backend's file,
// so it alone never shows a panel in a release build.
//
// Each operation acts at once on the one live component of its target type in the loaded
// scenes; without one it does nothing.
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/filters.h"
#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/event_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class Cheat : public engine::Behaviour {
 public:
  // Whether panels created now show themselves.
  static bool CheatsVisible();

  // Shows or hides the panel's object by the rule above.
  void Awake() override;
  virtual void UnlockAll();
  void LockAll();
};

class CheatDinocard : public Cheat {
 public:
  // Locks the selected dinosaur when it is usable, else unlocks it, and re-selects it.
  void ToggleDinoLock();
  // Builds one button per distinct animation clip of the model on screen, or toggles them.
  void ActiveAnimationButton();

  engine::Ref<engine::GameObject> _animationButton;
  std::vector<engine::Ref<engine::GameObject>> _buttons;
  // The animation button's template. Scene objects cannot be copied here, so the panel holds
  // its button as a builder; the default one is a labelled button that plays its clip.
  engine::content::PrefabAsset _buttonTemplate = DefaultButtonTemplate();

  static engine::content::PrefabAsset DefaultButtonTemplate();
};

class CheatHome : public Cheat {
 public:
  static constexpr const char* NEXT_DOTW = "Next DOTW ";

  void Awake() override;
  void WhatsNewGame();
  void WhatsNewVideo();
  void WhatsNewDinos();
  void HideSkipOnClick();
  void WishlistAllDinos();
  void RemoveAllDinosWishlist();
  void ResetDOWTAndMOTW();
  void NextDOTW();

  engine::Ref<engine::GameObject> _skipBtn;
  engine::Ref<engine::GameObject> _buttons;
  engine::Ref<engine::ui::Text> _dOTW;

 private:
  void ShowDinoOfTheWeek();
};

class CheatLab : public Cheat {
 public:
  void ActivateLabThermal();
  void ActivateLabXRay();

 private:
  void ActivateLab(int visionChanges);
};

class CheatNurturing : public Cheat {
 public:
  void WinGame();
  void LoseGame();
  void WinMission();
  void SetMissionBasic(int index);
  void SetMissionFood();
  void SetMissionHabitat();
  void ShowMissionsBtn();

  std::vector<engine::Ref<engine::GameObject>> _missions;
  engine::Ref<engine::GameObject> _showMission;
};

class CheatOrvinet : public Cheat {
 public:
  void WinRace();
  void LoseRace();
};

namespace orvinet {
// Launches the Orvinet game in a chosen paddock's scene, with no set-up window and no
// download first: a random dinosaur of the series, or one met under water (which drives in
// the jungle).
class CheatOrvinetDinoSelection : public Cheat {
 public:
  void OpenJungle();
  void OpenMountain();
  void OpenDesert();
  void OpenUnderwater();
  engine::Routine LoadRoutine(Paddock* paddock, bool forceWaterDino);

  AssetLink<Paddock> _jungle;
  AssetLink<Paddock> _mountain;
  AssetLink<Paddock> _desert;
  AssetLink<Paddock> _underwater;
  ui::WindowReference _loading;

 private:
  void Launch(Paddock* paddock, bool forceWaterDino);
};
}  // namespace orvinet

// The hidden gesture: both hot spots ("Btn1" and "Btn2") held together for five seconds of
// real time switch the cheats on for the rest of the run. Releasing any finger first
// cancels it. The hot spots are offered only outside the production environment, and only
// in a build that allows the development tools.
class ForceCheat : public engine::Behaviour, public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
 public:
  static constexpr const char* BTN1 = "Btn1";
  static constexpr const char* BTN2 = "Btn2";
  static inline bool _isActive = false;
  // How often the device was asked to vibrate (the device has no vibration of its own here).
  static inline int _vibrations = 0;

  void Start() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

  int _timer = 5;
  engine::Ref<engine::ui::Image> _cheat1;
  engine::Ref<engine::ui::Image> _cheat2;
  bool _btn1Active = false;
  bool _btn2Active = false;

  static void ResetForTests();

 private:
  engine::Routine Hold();
  void Paint(engine::Color color);
};

}  // namespace ca::zepho
