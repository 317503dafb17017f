#pragma once
// Follows a download's progress smoothly: every frame the shown value moves toward the
// handle's progress by critically damped smoothing, settling faster once the download is
// nearly done, so a progress that jumps is still shown rising.
#include <optional>

#include "content/asset_download_handle.h"
#include "platform/engine/object.h"

namespace ca::zepho::assets {

class AssetDownloadListener : public engine::Behaviour {
 public:
  static constexpr float EPSILON = 0.99f;

  // None stops the following.
  virtual void Init(std::optional<AssetDownloadHandle> handle);
  void Update() override;

  float value() const { return _value; }
  const std::optional<AssetDownloadHandle>& handle() const { return _handle; }
  void SetSmoothSpeed(float seconds) { _smoothSpeed = seconds; }
  void SetDoneSpeed(float seconds) { _doneSpeed = seconds; }

 protected:
  float _value = 0.f;
  float _smoothSpeed = 1.f;
  float _doneSpeed = 0.1f;
  std::optional<AssetDownloadHandle> _handle;
  float _velocity = 0.f;
};

}  // namespace ca::zepho::assets
