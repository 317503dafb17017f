/*
 * Fills an icon button with a dinosaur's picture and its tap action, and builds such icons from
 * templates. Init may run again on the same icon: the sprite handle and the click listener are
 * replaced, not added to. The handle is released when the icon is destroyed.
 */
#include "screens/collection/dino_icon_base.h"

#include "core/catalogue/dinosaur_database.h"
#include "platform/engine/log.h"

namespace ca::zepho {

void DinoIconBase::Awake() {
  // An icon filled under an inactive parent wakes only later: it keeps what Init gave it.
  if (_initialized) return;
  if (auto* b = _btn.get()) b->SetInteractable(false);
  if (auto* i = _icon.get()) i->SetEnabled(false);
}

void DinoIconBase::OnDestroy() { SpriteLoader::Release(_spriteHandle); }

void DinoIconBase::Init(DinosaurBase* dino, Callback callback) {
  _initialized = true;
  gameObject()->SetActive(true);
  SetDino(dino);
  _unlocked = DinosaurDatabase::GetCurrentlyUnlocked(dino, false);

  if (dino) {
    SpriteLoader::LoadInto(_spriteHandle, this, dino->GetIcon(),
                           [this](const Sprite& sprite) { OnSpriteLoaded(sprite); });
  } else {
    SpriteLoader::Release(_spriteHandle);
  }

  if (auto* b = _btn.get()) {
    if (_clickListener) b->onClick().Remove(_clickListener);
    // Zero marks that no listener is held, so an Init without a callback leaves no old id for the
    // next one to remove.
    _clickListener = 0;
    b->SetInteractable(static_cast<bool>(callback));
    if (callback) {
      // The reference is resolved at the tap. With a callback but no dinosaur the button still
      // works and passes null.
      engine::Ref<DinosaurBase> target(dino);
      _clickListener = b->onClick().Add([callback, target] { callback(target.get()); });
    }
  }
}

void DinoIconBase::OnSpriteLoaded(const Sprite& obj) { SpriteLoader::Show(_icon.get(), obj, true); }

DinoIconBase* InstantiateDinoIcon(const DinoIconTemplate& dinoIcon, engine::Transform* parent) {
  if (!dinoIcon.build) {
    engine::Debug::LogError("No dinosaur icon template to build from");
    return nullptr;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(dinoIcon.name, dinoIcon.build, parent);
  auto* icon = copy ? copy->GetComponent<DinoIconBase>() : nullptr;
  // A copy without an icon is destroyed, so that it does not stay behind under the parent.
  if (!icon) {
    engine::Debug::LogError("The icon template '" + dinoIcon.name + "' carries no dinosaur icon");
    if (copy) engine::Object::Destroy(copy);
  }
  return icon;
}

}  // namespace ca::zepho
