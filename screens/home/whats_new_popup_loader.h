#pragma once
// The chain of "what's new" popups that runs once per run, after the globe intro of the
// home view: the update check, then a popup for new games, one for new dinosaurs and one
// for a new gallery video, each only when the stored preference keys say that something is
// new. A popup goes on with the chain when closed with back; its own button takes the player
// to its section and ends the chain. One popup at a time: the next is opened only once the
// one before is closed.
//
// The cheats make the next check find something new.
#include <string>
#include <vector>

#include "framework/ui/window_reference.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"

namespace ca::zepho {

class AppStoreUpdate;
class RotateWorldAnimation;

// The game names of this release.
class AvailableGames : public engine::ScriptableObject {
 public:
  static constexpr const char* TYPE_NAME = "ca.zepho.AvailableGames";
  void FromJson(const nlohmann::json& doc) override;
  static void RegisterType();

  std::vector<std::string> _games;
};

class WhatsNewPopupLoader : public engine::Behaviour {
 public:
  static constexpr const char* VIDEO_DATE = "LastVideo";
  static constexpr const char* DINO_COUNT = "DinoCount";
  static constexpr const char* VERSION = "Version";
  static constexpr const char* AVAILABLE_GAMES = "AvailableGames";
  static constexpr const char* LAST_VIDEO = VIDEO_DATE;

  // Finds the update check beside it and follows the intro's completion.
  void Awake() override;
  void OnDestroy() override;
  // Follows the intro's completion (once), for a loader whose intro was set after its
  // creation.
  void Listen();

  void OpenNextPopup();
  void UpdateResponse(bool updatePopupShown);

  // The checks, each storing what it saw as the chain's rules say.
  bool NewGamesAvailable() const;
  static bool NewDinosAvailable();

  // Appends "/test" to the known game list.
  void CheatTestGame();
  void CheatTestVideo();
  void CheatTestDinos();

  int currentIndex() const { return _currentIndex; }

  ui::WindowReference _newGameAvailable;
  ui::WindowReference _newDinosAvailable;
  ui::WindowReference _newVideosAvailable;
  engine::Ref<AvailableGames> _availableGames;
  engine::Ref<AppStoreUpdate> _appStoreUpdate;
  engine::Ref<RotateWorldAnimation> _rotateWorldAnimation;

 private:
  engine::Routine NewVideoRoutine();
  void OpenPopup(const ui::WindowReference& popup);

  int _currentIndex = 0;
  engine::ListenerId _introListener = 0;
  bool _listening = false;
};

}  // namespace ca::zepho
