/*
 * Turns picture references into handles that deliver a Sprite, by loading the atlas and asking it
 * for the name. A picture that is its own asset goes through AsAtlased into the same path. The
 * returned handle wraps the atlas's handle: progress and release are passed on to the atlas, and
 * the atlas's completion settles the picture. LoadInto adds a reusable slot and drops results that
 * are no longer wanted.
 */
#include "screens/utilities/sprite_loader.h"

#include <set>

#include "framework/kit/service_state.h"
#include "platform/content/addressables.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/log.h"

namespace ca::zepho {
namespace {

using engine::content::Addressables;

struct LoaderState {
  // The atlases whose builder is registered with the content system in this run.
  std::set<std::string> registered;
};

// Declared ahead because S passes its address, while its own body calls S.
void ResetLoader();
LoaderState& S() { return ServiceState<LoaderState>(&ResetLoader); }
void ResetLoader() { S() = LoaderState{}; }

void EnsureAtlasBuilder(const std::string& key) {
  // The insert tells whether the key is new, so a builder is registered once per key until the
  // state is reset.
  if (!S().registered.insert(key).second) return;
  Addressables::RegisterAsset<SpriteAtlas>(key, [key](const nlohmann::json& data) {
    std::string name = data.is_object() ? data.value("name", key) : key;
    return std::make_shared<SpriteAtlas>(name);
  });
}

// A handle that fails on the next frame, as a content load with a bad key does.
SpriteHandle FailLater(const std::string& why) {
  auto handle = SpriteHandle::Make();
  // Posted instead of failed at once, so the caller has the handle and can attach its listeners
  // first.
  engine::MainThread::Post([handle, why] { handle.Fail(why); });
  return handle;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  // The atlas keeps no list of pictures: each non-empty name gives a new Sprite with the default
  // size of 100 by 100.
  if (spriteName.empty()) return nullptr;
  return std::make_shared<Sprite>(Sprite{spriteName});
}

SpriteHandle SpriteLoader::Load(const AssetReferenceAtlasedSprite& reference) {
  if (!reference.RuntimeKeyIsValid())
    return FailLater("The picture reference '" + reference.RuntimeKey() + "' is not valid");
  if (reference.SubObjectName().empty())
    return FailLater("The picture reference '" + reference.RuntimeKey() + "' names no picture of its atlas");
  const std::string& key = reference.RuntimeKey();
  EnsureAtlasBuilder(key);
  auto atlas = Addressables::LoadAssetAsync<SpriteAtlas>(key);
  auto handle = SpriteHandle::Make();
  handle.state()->onRelease = [atlas] {
    atlas.Release();
    // Released before it ended: the atlas's completion would never drop its listener.
    if (atlas.state()) atlas.state()->completed.Clear();
  };
  handle.state()->percentFn = [atlas] { return atlas.PercentComplete(); };
  std::string spriteName = reference.SubObjectName();
  atlas.OnCompleted([handle, spriteName, key](engine::content::AsyncOperationHandle<std::shared_ptr<SpriteAtlas>> op) {
    // The picture's handle may have been released while the atlas was loading; there is nothing
    // left to settle then.
    if (!handle.IsValid()) return;
    if (op.Status() != engine::content::AsyncOperationStatus::Succeeded || !op.Result())
      return handle.Fail(op.OperationException().empty() ? "The atlas '" + key + "' did not load"
                                                         : op.OperationException());
    auto sprite = op.Result()->GetSprite(spriteName);
    if (!sprite) return handle.Fail("The atlas '" + key + "' has no picture '" + spriteName + "'");
    handle.Succeed(std::move(sprite));
  });
  return handle;
}

AssetReferenceAtlasedSprite SpriteLoader::AsAtlased(const AssetReferenceSprite& reference) {
  // The key serves as both atlas and picture name, so the key "a" asks the atlas "a" for the
  // picture "a".
  return AssetReferenceAtlasedSprite(reference.RuntimeKey(), reference.RuntimeKey());
}

SpriteHandle SpriteLoader::Load(const AssetReferenceSprite& reference) { return Load(AsAtlased(reference)); }

void SpriteLoader::LoadInto(SpriteHandle& slot, const engine::Object* owner,
                            const AssetReferenceAtlasedSprite& reference, std::function<void(const Sprite&)> onLoaded) {
  // The previous load is let go before the new one replaces it. The slot must hold the new handle
  // before the listener is attached, since the listener compares the two.
  Release(slot);
  slot = Load(reference);
  std::weak_ptr<engine::Object> alive = engine::WeakOf(owner);
  SpriteHandle* where = &slot;
  SpriteHandle handle = slot;
  std::string key = reference.RuntimeKey() + "/" + reference.SubObjectName();
  slot.OnCompleted([alive, where, handle, key, onLoaded = std::move(onLoaded)](SpriteHandle op) {
    // The owner is tested first because `where` points into it and may be read only while it
    // lives. If a later LoadInto has refilled the slot, the handles differ and this result is
    // dropped.
    if (!engine::IsAliveObject(alive) || !(*where == handle)) return;
    if (op.Status() != engine::content::AsyncOperationStatus::Succeeded || !op.Result()) {
      engine::Debug::LogWarning("The picture '" + key + "' did not load: " + op.OperationException());
      return;
    }
    if (onLoaded) onLoaded(*op.Result());
  });
}

void SpriteLoader::Show(engine::ui::Image* image, const Sprite& sprite, bool preserveAspect) {
  if (!image) return;
  image->SetEnabled(true);
  image->SetSprite(sprite.name);
  image->SetSpriteSize(sprite.size);
  image->SetPreserveAspect(preserveAspect);
}

void SpriteLoader::Release(SpriteHandle& handle) {
  if (handle.IsValid()) handle.Release();
  // Emptied so that a released handle is not released again; LoadInto relies on this when it
  // reuses a slot.
  handle = SpriteHandle();
}

}  // namespace ca::zepho
