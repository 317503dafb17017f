#pragma once
// Several content operations shown as one bar: the average of their progress, smoothed
// every frame, with an optional size line and percent line. The bar starts where the
// operations already stood when each had first reported, so partly cached content does
// not make it jump.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content_async_operation.h"
#include "content/size_format.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho {

class LoadingSlider : public engine::Behaviour {
 public:
  static constexpr float EPSILON = 0.99f;

  // One watched operation and the listener registered on it.
  struct LoadingHandle {
    float _firstProgress = -1.f;
    float _progress = 0.f;
    std::shared_ptr<addressables::IContentAsyncOperation> _handle;
    std::function<void(float)> _progressDelegate;

    LoadingHandle() = default;
    LoadingHandle(std::shared_ptr<addressables::IContentAsyncOperation> handle,
                  std::function<void(float)> progressDelegate);
    // Unregisters the listener and forgets both.
    void Dispose();

   private:
    std::uint64_t _listenerId = 0;
  };

  void Start() override;
  void OnDisable() override;
  // A slider that was never enabled gets no OnDisable: its listeners go here.
  void OnDestroy() override;
  void Update() override;

  void ResetValues();
  void AttachDownloadSize(addressables::CompactFormat compactFormat);
  void ListenToHandles(const std::vector<std::shared_ptr<addressables::IContentAsyncOperation>>& handles);
  void OnProgressEvent(int index, float progress);
  // The part done with two decimals, the unit, " / ", the whole size and the unit.
  std::string FormatSize(float lerp) const;

  void SetWorkingSpeed(float seconds) { _workingSpeed = seconds; }
  void SetDoneSpeed(float seconds) { _doneSpeed = seconds; }
  void SetSlider(engine::ui::Slider* s) { _slider = s; }
  void SetSizeText(engine::ui::Text* t) { _sizeText = t; }
  void SetPercentText(engine::ui::Text* t) { _percentText = t; }
  void SetKey(engine::localization::LocalizedString key) { _key = std::move(key); }
  void SetUnit(engine::localization::LocalizedString unit) { _MB = std::move(unit); }

  bool fakeInitialized() const { return _fakeInitialized; }
  float target() const { return _target; }
  const std::vector<LoadingHandle>& loadingHandles() const { return _loadingHandles; }

 private:
  float _workingSpeed = 1.f;
  float _doneSpeed = 0.1f;
  engine::Ref<engine::ui::Slider> _slider;
  engine::Ref<engine::ui::Text> _sizeText;
  engine::Ref<engine::ui::Text> _percentText;
  engine::localization::LocalizedString _key;
  engine::localization::LocalizedString _MB;
  bool _fakeInitialized = false;
  float _target = 0.f;
  float _velocity = 0.f;
  std::string _locString;
  addressables::CompactFormat _compactFormat;
  std::vector<LoadingHandle> _loadingHandles;
};

}  // namespace ca::zepho
