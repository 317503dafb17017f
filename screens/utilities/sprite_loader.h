#pragma once
// Pictures as the content system delivers them. There are no pixels here: a picture is the
// key an image shows (its name inside its atlas) and its size. An atlas the content names
// answers with any picture by name; it loads like any other asset (from its bundle when
// the catalogue names one, built in otherwise).
//
// A load gives a handle that holds the atlas until it is released; whoever loads a
// picture releases its handle.
#include <functional>
#include <memory>
#include <string>

#include "core/catalogue/content_references.h"
#include "platform/content/async_handle.h"
#include "platform/engine/maths.h"
#include "platform/ui/image.h"

namespace ca::zepho {

struct Sprite {
  std::string name;
  engine::Vector2 size{100, 100};
};

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  // The picture of that name; none for an empty name.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;

 private:
  std::string _name;
};

using SpriteHandle = engine::content::AsyncOperationHandle<std::shared_ptr<Sprite>>;

class SpriteLoader {
 public:
  // Loads the picture a reference names. A reference without a valid key or without a
  // picture name fails (on the next frame, as every content operation completes).
  static SpriteHandle Load(const AssetReferenceAtlasedSprite& reference);
  // A picture that is an asset of its own: it answers as the one picture of its asset,
  // named by its key.
  static SpriteHandle Load(const AssetReferenceSprite& reference);
  static AssetReferenceAtlasedSprite AsAtlased(const AssetReferenceSprite& reference);
  // Loads into `slot` (releasing the load it held) and runs `onLoaded` once the picture is
  // there, unless by then `owner` is gone or `slot` holds another load. A failed load is
  // reported to the log. `slot` must live inside `owner`.
  static void LoadInto(SpriteHandle& slot, const engine::Object* owner, const AssetReferenceAtlasedSprite& reference,
                       std::function<void(const Sprite&)> onLoaded);
  // Shows a picture on an image: enabled, the picture set, its aspect kept when asked.
  static void Show(engine::ui::Image* image, const Sprite& sprite, bool preserveAspect = true);
  // Releases a handle when it is valid; the handle is left empty.
  static void Release(SpriteHandle& handle);
};

}  // namespace ca::zepho
