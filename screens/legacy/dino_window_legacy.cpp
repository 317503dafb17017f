/*
 * Runs the legacy dinosaur card and the cage that one line of dinosaurs breaks out of. The card
 * loads its button background from the paddock, and its button coroutines wait for that picture
 * before they set the buttons. For the cage line, the broken state is stored on the dinosaur:
 * CageInstantiator changes it when a cage is spawned or opened, and LegacyQuarnetWindow shows the
 * cage and observation buttons only while it is set.
 */
#include "screens/legacy/dino_window_legacy.h"

#include "core/catalogue/dinosaur_database.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "platform/engine/log.h"
#include "scan/paddock/cage_breakout.h"
#include "screens/legacy/observation.h"
#include "screens/menu/menu_hud.h"

namespace ca::zepho::legacy {

using ui::MenuHUD;
using ui::UI;

namespace {

// Loads into `slot` and hands the outcome (none: failed) to `done` while `owner` lives.
void LoadWithOutcome(SpriteHandle& slot, const engine::Object* owner, const AssetReferenceAtlasedSprite& reference,
                     std::function<void(const Sprite*)> done) {
  // Gives up what the slot held before, so one slot keeps at most one load.
  SpriteLoader::Release(slot);
  slot = SpriteLoader::Load(reference);
  std::weak_ptr<engine::Object> alive = engine::WeakOf(owner);
  slot.OnCompleted([alive, done = std::move(done)](SpriteHandle op) {
    // The load can end after its owner is gone; `done` is then not called, which is what lets
    // callers capture the owner directly.
    if (!engine::IsAliveObject(alive)) return;
    const bool ok = op.Status() == engine::content::AsyncOperationStatus::Succeeded && op.Result();
    if (!ok) engine::Debug::LogWarning("A legacy card picture did not load: " + op.OperationException());
    done(ok ? op.Result().get() : nullptr);
  });
}

bool IsSpecialCard() { return dynamic_cast<DinosaurSpecialCard*>(DinoSelection::_current()) != nullptr; }

}  // namespace

// ---- the legacy card ----

void DinoWindowLegacy::Init(const std::any& parameter) {
  // The base Init goes first because _dino is read right after it. A dinosaur that is not a legacy
  // one gives null, and both picture loads are then skipped.
  DinoWindowBase::Init(parameter);
  _dinoLegacy = dynamic_cast<DinosaurLegacy*>(_dino.get());
  DinosaurLegacy* dino = _dinoLegacy.get();
  auto* paddock = dino ? dynamic_cast<PaddockLegacy*>(dino->_paddock()) : nullptr;
  if (paddock) LoadButtonBackground(SpriteLoader::AsAtlased(paddock->_iconDinoCardRef));
  engine::ui::Image* serieImage = _serieImage.get();
  // Loads the series picture only when the image has none. Its object is switched on once the
  // sprite is there, and a failed load leaves it as it was.
  if (serieImage && serieImage->sprite().empty() && dino && dino->_serie()) {
    engine::Ref<engine::ui::Image> target(serieImage);
    LoadWithOutcome(_serieSpriteHandle, this, dino->_serie()->_sprite, [target](const Sprite* sprite) {
      if (auto* image = target.get(); image && sprite) {
        SpriteLoader::Show(image, *sprite);
        image->gameObject()->SetActive(true);
      }
    });
  }
}

void DinoWindowLegacy::LoadButtonBackground(const AssetReferenceAtlasedSprite& reference) {
  // Capturing `this` is sound here because LoadWithOutcome checks that the card is alive before it
  // calls back.
  LoadWithOutcome(_buttonBackgroundsHandle, this, reference,
                  [this](const Sprite* sprite) { OnButtonBackgroundLoaded(sprite); });
}

// A failed load arrives as null: pictures and colours stay as they are, but the buttons are still
// switched on so that the card can be used.
void DinoWindowLegacy::OnButtonBackgroundLoaded(const Sprite* sprite) {
  if (sprite) {
    for (size_t i = 0; i < _iconsBackGround.size(); ++i) {
      if (auto* background = _iconsBackGround[i].get()) {
        SpriteLoader::Show(background, *sprite, false);
        background->SetColor(engine::Color::white());
      }
      // Icons pair with backgrounds by index, and the list of icons may be the shorter one.
      if (i < _icons.size())
        if (auto* icon = _icons[i].get()) icon->SetColor(engine::Color::white());
    }
  }
  // For a special card these buttons are not switched on.
  if (IsSpecialCard()) return;
  for (auto& b : _alwaysActiveButtons)
    if (auto* o = b.get()) o->SetActive(true);
}

// Judged by the first background alone, as one load fills them all in the same pass.
bool DinoWindowLegacy::BackgroundsLoaded() const {
  auto* first = _iconsBackGround.empty() ? nullptr : _iconsBackGround.front().get();
  return first && !first->sprite().empty();
}

void DinoWindowLegacy::SetVideoButton(bool active) { StartCoroutine(SetButtons(active)); }

// Looks once per frame for the background, so the video button does not appear before its picture.
engine::Routine DinoWindowLegacy::SetButtons(bool hasVideo) {
  while (!BackgroundsLoaded()) co_await engine::NextFrame();
  if (auto* video = _videoButton.get()) video->SetActive(hasVideo);
}

void DinoWindowLegacy::ToggleObservationMode() {
  // The menu stays blocked until the callback given to UI::Open below unblocks it.
  MenuHUD::Block();
  // Removes the overlay of an earlier call, so that at most one exists.
  if (auto* previous = _obsBehavior.get()) engine::Object::Destroy(previous->gameObject());
  _obsBehavior = nullptr;
  if (_observationPrefab.build) {
    engine::GameObject* copy = engine::GameObject::Instantiate(_observationPrefab.name, _observationPrefab.build);
    if (auto* overlay = copy ? copy->GetComponent<ui::ObservationBehaviour>() : nullptr) {
      _obsBehavior = overlay;
      overlay->Init();
    }
  }
  auto* first = _iconsBackGround.empty() ? nullptr : _iconsBackGround.front().get();
  // Hands over the first button background's sprite, or an empty string when there is no
  // background, as the observation window's parameter.
  UI::Open(_legacyObservation, std::any(first ? first->sprite() : std::string()), [] { MenuHUD::UnBlock(); });
}

void DinoWindowLegacy::OnDestroy() {
  SpriteLoader::Release(_buttonBackgroundsHandle);
  SpriteLoader::Release(_serieSpriteHandle);
  DinoWindowBase::OnDestroy();
}

// ---- the cage ----

DinosaurCageBreak* CageInstantiator::Selected() { return dynamic_cast<DinosaurCageBreak*>(DinoSelection::_current()); }

CageBreakout* CageInstantiator::cage() const { return _cageBreakout.get(); }

void CageInstantiator::Start() { _animator = GetComponentInChildren<engine::ui::Animator>(true); }

void CageInstantiator::Initialize() {
  // Creates a cage only if there is none yet, so repeated calls keep the first one.
  if (_cageBreakout || !_cageRef.build) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(_cageRef.name, _cageRef.build);
  auto* cage = copy ? copy->GetComponent<CageBreakout>() : nullptr;
  if (!cage) {
    engine::Debug::LogError("The cage template carries no cage");
    return;
  }
  copy->transform()->SetPosition(CAGE_POSITION);
  copy->transform()->SetRotation(engine::Quaternion::identity());
  _cageBreakout = cage;
  DinosaurCageBreak* dino = Selected();
  engine::Ref<CageInstantiator> self(this);
  // The cage starts out broken only if the selected dinosaur has that stored; any other selection
  // starts it whole. The callback checks its reference, as the cage may report after this object
  // is gone.
  cage->Init(dino && dino->GetCageBroken(), [self] {
    if (auto* s = self.get()) s->OnCageOpen();
  });
}

void CageInstantiator::SpawnCage() {
  // The stored state is reset even when no cage object exists, so a cage created later starts
  // whole.
  if (DinosaurCageBreak* dino = Selected()) dino->SetCageBroken(false);
  if (auto* cage = _cageBreakout.get()) cage->CageSpawn();
}

void CageInstantiator::OnCageOpen() {
  if (DinosaurCageBreak* dino = Selected()) dino->SetCageBroken(true);
  // Looked up again in case Start has not run yet or found no animator.
  if (!_animator) _animator = GetComponentInChildren<engine::ui::Animator>(true);
  if (auto* animator = _animator.get()) animator->SetTrigger(CAGE_OPEN);
  // The open card is this line's card; another card has no cage buttons to show.
  if (auto* card = dynamic_cast<ui::LegacyQuarnetWindow*>(UI::GetWindow<ui::DinoWindowBase>())) card->SetUI(true);
}

void CageInstantiator::OnDestroy() {
  // The cage was instantiated without a parent, so it has to be destroyed explicitly along with
  // this object.
  if (auto* cage = _cageBreakout.get()) engine::Object::Destroy(cage->gameObject());
}

}  // namespace ca::zepho::legacy

namespace ca::zepho::ui {

void LegacyQuarnetWindow::Init(const std::any& parameter) {
  // A special card is not a caged dinosaur: it brings its own background and skips the normal
  // Init, so the menu has to be unblocked here.
  if (auto* card = dynamic_cast<legacy::DinosaurSpecialCard*>(DinoSelection::_current())) {
    LoadButtonBackground(card->_dinocardIcon);
    MenuHUD::UnBlock();
    return;
  }
  DinoWindowLegacy::Init(parameter);
  auto* dino = dynamic_cast<legacy::DinosaurCageBreak*>(_dino.get());
  // Sets the starting state of both buttons; after that OnCageOpen shows them and SpawnCage hides
  // them.
  SetUI(dino && dino->GetCageBroken());
  _cageInstanciator = engine::GameObject::FindObjectOfType<legacy::CageInstantiator>();
}

void LegacyQuarnetWindow::SetUI(bool toggle) {
  if (auto* o = _cageButton.get()) o->SetActive(toggle);
  if (auto* o = _observationButton.get()) o->SetActive(toggle);
}

void LegacyQuarnetWindow::SpawnCage() {
  // Hidden first, since a new cage is whole; OnCageOpen brings the buttons back when it breaks.
  SetUI(false);
  if (auto* cage = _cageInstanciator.get()) cage->SpawnCage();
}

engine::Routine LegacyQuarnetWindow::SetButtons(bool hasVideo) {
  while (!BackgroundsLoaded()) co_await engine::NextFrame();
  if (auto* video = _videoButton.get()) video->SetActive(hasVideo);
  // The state is read after the wait, so a cage opened or respawned in the meantime is taken into
  // account.
  auto* dino = dynamic_cast<legacy::DinosaurCageBreak*>(_dino.get());
  if (auto* o = _observationButton.get()) o->SetActive(dino && dino->GetCageBroken());
}

}  // namespace ca::zepho::ui
