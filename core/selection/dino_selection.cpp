/*
 * Keeps the chosen dinosaur, its flags and its published name in step, and switches between
 * dinosaurs while the user browses. A browse step picks a neighbour from the filtered list, then
 * takes one of two paths after a download. Two dinosaurs that can share the open scene only swap
 * models, with the new one current from the start; any other pair goes through PaddockOpening,
 * which makes the new one current later. Both paths begin by blocking the menu shell, and the swap
 * and the paddock opening each unblock it at their end.
 */
#include "core/selection/dino_selection.h"

#include "content/assets_controller.h"
#include "core/selection/dino_content_keys.h"
#include "core/catalogue/dino_browse.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/serie.h"
#include "core/selection/paddock_opening.h"
#include "core/weekly/dino_of_the_week.h"
#include "framework/ui/kuvo_ui_content.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "scan/paddock/dinosaur_prefab.h"
#include "scan/paddock/paddock_initializer.h"
#include "screens/cards/fun_facts_updated.h"
#include "screens/home/home_intro.h"
#include "screens/home/whats_new_popup_loader.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho {

using engine::operator co_await;

using engine::Debug;
using engine::localization::Localization;
using ui::UI;
using ui::WindowLayers;

namespace {
// The function-local static registers the reset handler on the first call only, however many times
// a manager wakes.
void HookEngineReset() {
  static const bool hooked = (engine::Engine::onReset().Add([] { DinoSelection::ResetForTests(); }), true);
  (void)hooked;
}
}  // namespace

DinosaurBase* DinoSelection::_current() { return _currentDino.get(); }

// The run-time type decides both the prefix and the field read: an updated dinosaur whose
// `_masterRefName` is "Rex" gives "Dinos/Rex". Null gives an empty term.
std::string DinoSelection::NameTerm(const DinosaurBase* dino) {
  if (!dino) return {};
  if (auto* updated = dynamic_cast<const DinosaurUpdated*>(dino)) return UPDATED_PREFIX + updated->_masterRefName;
  return LEGACY_PREFIX + dino->_nameKey;
}

void DinoSelection::Awake() {
  Singleton<DinoSelection>::Awake();
  // The base Awake can leave this object destroyed; going on would add another global parameter
  // set and another listener.
  if (IsDestroyed()) return;
  HookEngineReset();
  _localizationParamsManager = gameObject()->AddComponent<engine::localization::LocalizationParams>();
  _localizationParamsManager->SetGlobal(true);
  _localizeListener = Localization::onLocalize().Add([this] { ApplyDinoName(); });
}

// The listener captured a bare `this`, so it has to go before the object does. An id of zero means
// nothing is registered.
void DinoSelection::OnDestroy() {
  if (_localizeListener) Localization::onLocalize().Remove(_localizeListener);
  _localizeListener = 0;
}

// Refreshing every text raises the localise event, which lands here again; only a changed
// name refreshes, so the second pass ends at once.
void DinoSelection::ApplyDinoName() {
  DinosaurBase* dino = _currentDino.get();
  // With no current dinosaur the parameter keeps its last name, so Cleanup does not blank texts
  // that still show it.
  if (!dino || !_localizationParamsManager) return;
  std::string name = Localization::GetTranslation(NameTerm(dino));
  if (_localizationParamsManager->GetParameterValue(DINO_NAME) == name) return;
  _localizationParamsManager->SetParameterValue(DINO_NAME, name, true);
}

// The order matters: ApplyDinoName reads `_currentDino`, so that is assigned first, and the
// routine is handed to the manager last, once the name and both flags are settled.
void DinoSelection::Set(DinosaurBase* dino, engine::Routine loadingRoutine) {
  if (!dino) {
    Debug::LogError("CANT SET NULL DINO");
    return;
  }
  // Without a manager the dinosaur and its flags still change, but the name is not published and
  // the routine is not started.
  DinoSelection* self = Instance();
  _currentDino = dino;
  if (self) self->ApplyDinoName();
  _dinoOfTheWeek = dino == DinoOfTheWeek::Current();
  // The dinosaur of the week counts as unlocked whatever the database says; the lookup is made for
  // the others only.
  _unlocked = _dinoOfTheWeek || DinosaurDatabase::GetCurrentlyUnlocked(dino, false);
  if (loadingRoutine && self) _loading = self->StartCoroutine(std::move(loadingRoutine));
}

void DinoSelection::Cleanup() { _currentDino.reset(); }

// Static, so that it can be passed as the download's failure callback. When the HUD layer holds no
// MenuHUD, nothing is closed or clicked.
void DinoSelection::GoBackToCollection() {
  auto* hud = dynamic_cast<ui::MenuHUD*>(UI::GetWindow(WindowLayers::HUD));
  if (!hud) return;
  UI::CloseInstant(WindowLayers::Foreground);
  hud->ClickBtn(ui::MenuHUD::HUDButton::Collection);
}

// The list holds plain pointers and owns none of the dinosaurs, so they must stay alive for as
// long as they can be browsed.
void DinoSelection::SetDinoList(std::vector<DinosaurBase*> dinoList) { _currentFilteredDinos = std::move(dinoList); }

DinosaurBase* DinoSelection::GetNextDino(bool next, int oldDinoIndex) const {
  return DinoBrowse::GetNextDino(_currentFilteredDinos, next, oldDinoIndex);
}

void DinoSelection::ChangeDino(bool next) {
  // Stays at -1 when the current dinosaur is not in the list, for instance after the list was
  // replaced; DinoBrowse is then asked to step from -1.
  int index = -1;
  for (size_t i = 0; i < _currentFilteredDinos.size(); ++i) {
    if (_currentFilteredDinos[i] == _currentDino.get()) {
      index = static_cast<int>(i);
      break;
    }
  }
  DinosaurBase* nextDino = GetNextDino(next, index);
  // Fun facts close before the switch is attempted, so they go even when the step finds no
  // dinosaur to move to.
  if (auto* funFacts = UI::GetWindow<ui::FunFactsUpdated>()) UI::Close(funFacts);
  ChangeDino(nextDino, nullptr);
}

bool DinoSelection::SamePaddock(const DinosaurBase* a, const DinosaurBase* b) {
  // Two dinosaurs without a paddock do not count as sharing one, so they take the full path. Both
  // pointers must be non-null, which ChangeDino checks first.
  if (!a->_paddock() || !b->_paddock()) return false;
  return a->PaddockName() == b->PaddockName();
}

void DinoSelection::ChangeDino(DinosaurBase* nextDino, std::function<void()> /*callback*/) {
  DinosaurBase* current = _currentDino.get();
  if (!current || !nextDino) return;
  if (SamePaddock(current, nextDino)) {
    // Legacy paddock scenes differ between locked and unlocked dinosaurs, so a legacy pair
    // in different states takes the full path.
    bool updated = dynamic_cast<DinosaurUpdated*>(current) != nullptr;
    // An updated dinosaur skips the lock comparison. For a legacy pair, locked to locked swaps the
    // model, while locked to unlocked compares false with true and falls through to the full
    // reload.
    if (updated || DinosaurDatabase::GetCurrentlyUnlocked(current, false) ==
                       DinosaurDatabase::GetCurrentlyUnlocked(nextDino, false)) {
      // The new dinosaur becomes current before its download, because SwitchDino_COROUTINE takes
      // the model to load from `_currentDino`.
      Set(nextDino, ReplaceWithNewDino(nextDino, true));
      return;
    }
  }
  // Here the old dinosaur stays current, and Loading() keeps its previous value, until
  // PaddockOpening calls Set after the download.
  StartCoroutine(ReplaceWithNewDino(nextDino, false));
}

engine::Routine DinoSelection::ReplaceWithNewDino(DinosaurBase* nextDino, bool samePaddock) {
  ui::MenuHUD::Block();
  auto* controller = engine::GameObject::FindObjectOfType<assets::AssetsController>();
  if (!controller) {
    Debug::LogError("No AssetsController in the scene to download " + nextDino->name());
    GoBackToCollection();
    co_return;
  }
  // The download can finish after the manager is gone; the callback tests this reference before it
  // starts the swap.
  engine::Ref<DinoSelection> self(this);
  // The routine does not wait for the download: it ends after one frame, and the rest happens in
  // the callbacks.
  controller->DownloadDino(
      nextDino,
      [self, samePaddock](DinosaurBase* downloaded) {
        if (samePaddock) {
          if (self) self->SwitchDino();
        } else {
          PaddockOpening::OpenPaddock(downloaded, false);
        }
      },
      GoBackToCollection, false);
  co_await engine::NextFrame();
}

void DinoSelection::SwitchDino() { StartCoroutine(SwitchDino_COROUTINE()); }

// Order of the swap: cover the scene, close the card, release the old model, then load and place
// the new one. Without layer content the cover is skipped and the swap goes on.
engine::Routine DinoSelection::SwitchDino_COROUTINE() {
  if (const ui::WindowReference* loading = ui::KuvoUIContent::GetBehindHUDLoading()) {
    co_await UI::Open(*loading, {}, {}, true, false);
  }
  co_await UI::Close(WindowLayers::Middleground);

  // Released before the new model is requested, so this search cannot pick up the instance created
  // below.
  if (auto* old = engine::GameObject::FindObjectOfType<DinosaurPrefab>())
    engine::content::Addressables::ReleaseInstance(old->gameObject());
  // Read only after the window waits, so a Cleanup or another selection made during them is taken
  // into account.
  DinosaurBase* current = _currentDino.get();
  if (!current) {
    // Left meanwhile (the user went back): nothing to show.
    ui::MenuHUD::UnBlock();
    co_return;
  }
  auto instance = current->_prefabRef.InstantiateAsync();
  co_await instance;

  // A failed load and a prefab without a DinosaurPrefab component both end as a null model and are
  // reported by the same error.
  DinosaurPrefab* model = instance.Result() ? instance.Result()->GetComponent<DinosaurPrefab>() : nullptr;
  auto* initializer = engine::GameObject::FindObjectOfType<PaddockInitializer>();
  if (!model) {
    Debug::LogError("The model of " + current->name() + " did not load: " + instance.OperationException());
  } else if (!initializer) {
    // The paddock scene went away while the model loaded.
    Debug::LogWarning("No paddock initialiser for the model of " + current->name());
  } else {
    initializer->Init(model);
  }
  // The card opens even when the model or the initialiser is missing, so a failed load still ends
  // with a card and an unblocked menu.
  if (Serie* serie = current->_serie()) co_await UI::Open(serie->_dinoWindowRef, {}, {}, true, true);

  ui::MenuHUD::UnBlock();
  UI::CloseInstant(WindowLayers::Foreground);
}

// Clears the static state, which outlives any manager object, as well as the singleton's own.
void DinoSelection::ResetForTests() {
  _currentDino.reset();
  _loading = {};
  _dinoOfTheWeek = false;
  _unlocked = false;
  Singleton<DinoSelection>::ResetForTests();
}

}  // namespace ca::zepho
