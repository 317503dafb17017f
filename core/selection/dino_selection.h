#pragma once
// The current dinosaur: the one whose paddock, card, fun facts and games are on screen,
// whether it was the dinosaur of the week when chosen and whether the user may use it,
// and the list the user is browsing through.
//
// The global localisation parameter "DinoName" always holds the current dinosaur's name in
// the current language, so any text can name it. Switching to another dinosaur swaps only
// the model when both share a paddock scene, and reloads the paddock otherwise.
//
// A manager on a persistent object; the current dinosaur and its flags are static and
// survive scene changes. Main thread only; its routines run on the manager.
#include <functional>
#include <string>
#include <vector>

#include "framework/kit/singleton.h"
#include "platform/engine/routine.h"
#include "platform/localization/localization_params.h"

namespace ca::zepho {

class DinosaurBase;

class DinoSelection : public Singleton<DinoSelection> {
 public:
  static inline const std::string UPDATED_PREFIX = "Dinos/";
  static inline const std::string LEGACY_PREFIX = "Legacy/Dinos/";
  static inline const std::string DINO_NAME = "DinoName";

  static DinosaurBase* _current();
  static bool _isDinoOfTheWeek() { return _dinoOfTheWeek; }
  static bool _isUnlocked() { return _unlocked; }

  // Makes `dino` current and, when given, runs `loadingRoutine` on the manager. None is
  // refused ("CANT SET NULL DINO" logged, nothing changed, the routine not started).
  static void Set(DinosaurBase* dino, engine::Routine loadingRoutine = {});
  // The routine that brings the current dinosaur's paddock and card on screen, while it runs.
  static engine::Coroutine Loading() { return _loading; }
  // The current dinosaur is left; the flags keep their values until the next Set.
  static void Cleanup();
  // The download-failure way out: back to the collection when the menu shell is on show.
  static void GoBackToCollection();
  // "Dinos/<master name>" for a dinosaur of the current lines, "Legacy/Dinos/<name key>"
  // for any other.
  static std::string NameTerm(const DinosaurBase* dino);

  void Awake() override;
  void OnDestroy() override;

  void SetDinoList(std::vector<DinosaurBase*> dinoList);
  const std::vector<DinosaurBase*>& _CurrentFilteredDinos() const { return _currentFilteredDinos; }
  // Moves to the next or previous dinosaur of the browse list.
  void ChangeDino(bool next);
  // The browse step: wraps at both ends, passes over locked special cards, one pass at most.
  DinosaurBase* GetNextDino(bool next, int oldDinoIndex) const;
  // Switches to `nextDino`; without a current dinosaur nothing happens. The callback is
  // accepted and never called.
  void ChangeDino(DinosaurBase* nextDino, std::function<void()> callback);
  engine::Routine ReplaceWithNewDino(DinosaurBase* nextDino, bool samePaddock);
  void SwitchDino();
  // Swaps the model inside the open paddock scene.
  engine::Routine SwitchDino_COROUTINE();

  engine::localization::LocalizationParams* _LocalizationParamsManager() const {
    return _localizationParamsManager.get();
  }

  static void ResetForTests();

 private:
  void ApplyDinoName();
  static bool SamePaddock(const DinosaurBase* a, const DinosaurBase* b);

  static inline engine::Ref<DinosaurBase> _currentDino;
  static inline engine::Coroutine _loading;
  static inline bool _dinoOfTheWeek = false;
  static inline bool _unlocked = false;

  engine::Ref<engine::localization::LocalizationParams> _localizationParamsManager;
  std::vector<DinosaurBase*> _currentFilteredDinos;
  engine::ListenerId _localizeListener = 0;
};

}  // namespace ca::zepho
