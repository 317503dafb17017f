#pragma once
// The way into the Orvinet game and its windows: the set-up window that picks the paddock of
// the drive, downloads the dinosaur and loads the game scene; the picker (dinosaur of the
// week first, then the mission-of-the-week dinosaurs, each group by stored trophy, best
// first); the start window; the HUD the touch controls drive; the pause and end popups; and
// the trophy view of a win.
#include <any>
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/filters.h"
#include "framework/ui/window.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "screens/collection/dino_icon_updated.h"
#include "screens/games/game_popup_base.h"
#include "screens/games/games_setup_base.h"
#include "screens/games/generic_dino_selection.h"

namespace ca::zepho {

class SetupOrvinet : public GamesSetupBase {
 public:
  void OnDinoSelected(DinosaurBase* dino) override;
  // The paddock a dinosaur drives in: the jungle for a dinosaur met under water, otherwise
  // one of the paddocks other than its own (none when there is no such paddock).
  Paddock* ChoosePaddock(DinosaurBase* dino) const;

  std::vector<AssetLink<Paddock>> _paddocks;
  AssetLink<Paddock> _underwaterPaddock;
  AssetLink<Paddock> _junglePaddock;

 private:
  engine::Routine LoadRoutine(engine::content::AssetReference scene);
  bool _loadingScene = false;
};

class OrvinetDinoSelection : public GenericDinoSelection {
 public:
  void OrderDinos() override;
  // The picker order of a list of Orvinet dinosaurs.
  static void Order(std::vector<DinosaurBase*>& dinos);
};

class OrvinetStart : public ui::Window {
 public:
  // Waits for the start button, then closes the window.
  engine::Routine StartGame();
  void SetReady();
  bool _IsReady() const { return _isReady; }

 private:
  bool _isReady = false;
};

class TrophyCamera : public engine::Behaviour {
 public:
  // Shows the trophy of that value (1 bronze, 2 silver, 3 gold) alone.
  void Init(int imageIndex);
  engine::Ref<engine::GameObject> _goldTrophy;
  engine::Ref<engine::GameObject> _silverTrophy;
  engine::Ref<engine::GameObject> _bronzeTrophy;
};

namespace orvinet {

class InputManager;

class HUD : public ui::Window {
 public:
  void Start() override;
  void Init(const std::any& parameter) override;
  // The player's pause, with the pause popup.
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void SetThrottle(float value);
  void SetSteering(float value);

  InputManager* _Input();

 private:
  engine::Ref<InputManager> _input;
};

// What the pause and end popups share: the end event, the another-dinosaur and replay
// actions, each acting once per popup.
class OrvinetPopupBase : public GamePopupBase {
 public:
  static inline const std::string SUCCESS = "success";
  static inline const std::string GAME_OVER = "game_over";

  engine::Routine ReplayRoutine() override;
  void QuitGame() override;
  virtual void CaptureAnother();

 protected:
  // The end event: status and trophy this popup reports.
  virtual void RecordEnd() const;
  engine::Routine CaptureAnotherRoutine();
};

class Pause : public OrvinetPopupBase {
 public:
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
};

}  // namespace orvinet

class EndWindow : public orvinet::OrvinetPopupBase {
 public:
  // The parameter: the boxed win flag.
  void Init(const std::any& parameter) override;
  // The another-dinosaur action.
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void GoToNurturing();
  std::string Status() const;

  engine::Ref<DinoIconUpdated> _loseDinoIcon;
  engine::Ref<engine::GameObject> _win;
  engine::Ref<engine::GameObject> _lose;
  std::string _loseSound = "OrvinetLose";

 protected:
  void RecordEnd() const override;
};

}  // namespace ca::zepho
