/*
 * Eases the shown value toward the download's progress each frame; without a handle the value
 * stands still.
 */
#include "content/asset_download_listener.h"

#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/maths.h"

namespace ca::zepho::assets {

void AssetDownloadListener::Init(std::optional<AssetDownloadHandle> handle) { _handle = std::move(handle); }

void AssetDownloadListener::Update() {
  if (!_handle) return;
  float target = _handle->progress();
  // With the default speeds, a target of 0.98 is smoothed over 1 second and one of 0.99 or more
  // over 0.1.
  float smoothTime = target < EPSILON ? _smoothSpeed : _doneSpeed;
  // Infinity means no speed limit; _velocity carries the motion from one frame to the next.
  _value = engine::Mathf::SmoothDamp(_value, target, _velocity, smoothTime, std::numeric_limits<float>::infinity(),
                                     engine::Time::deltaTime());
}

}  // namespace ca::zepho::assets
