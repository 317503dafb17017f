#pragma once
// The progress display of the download window: the smoothed value as a size line
// ("11MB / 45MB"), a percent line and a bar. Everything follows the smoothed value, never
// the handle's raw progress.
#include <string>

#include "content/asset_download_listener.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace ca::zepho::assets {

class AssetDownloadProgress : public AssetDownloadListener {
 public:
  void Init(std::optional<AssetDownloadHandle> handle) override;
  void Update() override;
  // The part done (the compact size times `lerp`, rounded, grouped), the unit, " / ", and
  // the total.
  std::string FormatSize(float lerp) const;

  void SetSizeText(engine::ui::Text* t) { _sizeText = t; }
  void SetPercentText(engine::ui::Text* t) { _percentText = t; }
  void SetSlider(engine::ui::Slider* s) { _slider = s; }
  void SetUnit(engine::localization::LocalizedString unit) { _MB = std::move(unit); }

 private:
  std::int64_t CompactSize() const;

  engine::Ref<engine::ui::Text> _sizeText;
  engine::Ref<engine::ui::Text> _percentText;
  engine::Ref<engine::ui::Slider> _slider;
  engine::localization::LocalizedString _MB;
  std::string _formatString;
  std::string _totalSizeString;
};

}  // namespace ca::zepho::assets
