/*
 * Builds the care game's windows on shared set-up, popup and window bases, overriding the steps
 * where this game differs. NurturingPopupBase carries what the end and pause popups have in
 * common: the badge image, the end event and the way back to the set-up window. EndPopup and Pause
 * add their own back handling on top.
 */
#pragma once
// The way into the care game and its windows: the set-up window with its dinosaur picker
// (dinosaur of the week first, then the mission-of-the-week dinosaurs, each group by stored
// badge, higher first), the start window, the end and pause popups, and the badge images.
#include <any>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/unlock_records.h"
#include "framework/ui/window.h"
#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/localization/localization_params.h"
#include "platform/localization/localized_text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/games/game_popup_base.h"
#include "screens/games/games_setup_base.h"
#include "screens/games/generic_dino_selection.h"

namespace ca::zepho {

class SetupNurturing : public GamesSetupBase {
 public:
  void OnDinoSelected(DinosaurBase* dino) override;
  engine::content::AssetReference _labSceneRef;

 private:
  engine::Routine LoadRoutine();
  // Raised when the scene load starts and not lowered again, so one set-up window loads the scene
  // at most once.
  bool _loadingScene = false;
};

class NurturingDinoSelection : public GenericDinoSelection {
 public:
  void OrderDinos() override;
  // The picker order of a list of Orvinet dinosaurs.
  static void Order(std::vector<DinosaurBase*>& dinos);
};

class NurturingStart : public ui::Window {
 public:
  engine::Routine StartGame();
  void SetReady();
  bool _IsReady() const { return _isReady; }

 private:
  // Links the two methods above: StartGame polls it every frame and SetReady raises it.
  bool _isReady = false;
};

class NurturingNextBadgeForDino : public engine::Behaviour {
 public:
  virtual void Init(DinosaurOrvinet* dino);
  // The badge's numeric value is the index. A list too short for it leaves the image's current
  // sprite in place.
  std::vector<std::string> _sprites;  // by badge

 protected:
  engine::ui::Image* Image() const { return GetComponent<engine::ui::Image>(); }
};

// Keeps the image visible whatever the badge, where the base class hides it outside Easy and
// Medium.
class NurturingNextBadgeForDinoPause : public NurturingNextBadgeForDino {
 public:
  void Init(DinosaurOrvinet* dino) override;
};

class NurturingPopupBase : public GamePopupBase {
 public:
  static inline const std::string SUCCESS = "success";
  static inline const std::string GAME_OVER = "game_over";

  void Init(const std::any& parameter) override;
  engine::Routine ReplayRoutine() override;
  void QuitGame() override;
  virtual void CaptureAnother();
  // The status the end event reports.
  std::string Status() const;

  engine::Ref<NurturingNextBadgeForDino> _badge;
  // Doubles as the record of the outcome, since Status checks whether it is active. A popup that
  // leaves it unset reports game_over.
  engine::Ref<engine::GameObject> _win;
  engine::Ref<engine::GameObject> _lose;

 private:
  void RecordEnd() const;
  engine::Routine CaptureAnotherRoutine();
};

class EndPopup : public NurturingPopupBase {
 public:
  // Expects a bool in the parameter, true for a won game.
  void Init(const std::any& parameter) override;
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

  // Name of the placeholder that receives the next level's number when _levelString is shown on
  // the replay button.
  std::string _levelParameter = "Level";
  std::string _levelString = "Nurturing/Level";
  std::string _congratulationsString = "Nurturing/Congratulations";
  std::string _replayString = "Nurturing/Replay";
  engine::Ref<engine::GameObject> _windowSubtitle;
  engine::Ref<DinoIconUpdated> _loseDinoIcon;
  engine::Ref<engine::localization::LocalizedText> _replayButtonText;
  engine::Ref<engine::localization::LocalizationParams> _replayButtonParams;
  engine::Ref<engine::localization::LocalizedText> _windowTitle;
};

namespace nurturing {
class Pause : public NurturingPopupBase {
 public:
  ui::WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }

 private:
  // Stays set after the first back press, so pressing again during the close does nothing.
  bool _backClicked = false;
};
}  // namespace nurturing

class BadgeAndHabitat : public engine::Behaviour {
 public:
  // Give each badge exactly one entry: with none or two, no badge picture is shown.
  struct SpritePerBadge {
    UnlockedOrvinetDino::NurturingBadge _badge = UnlockedOrvinetDino::NurturingBadge::None;
    std::string _sprite;
  };
  void Start() override;
  engine::Ref<engine::ui::Image> _habitat;
  engine::Ref<engine::ui::Image> _badge;
  std::vector<SpritePerBadge> _spritePerBadges;
};

}  // namespace ca::zepho
