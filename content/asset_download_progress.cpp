/*
 * Turns the smoothed value into a size line, a percent and a bar, with the unit and the total
 * fixed at Init.
 */
#include "content/asset_download_progress.h"

#include "content/display_format.h"

namespace ca::zepho::assets {

std::int64_t AssetDownloadProgress::CompactSize() const {
  if (!_handle || !_handle->sizeHandle()) return 0;
  return _handle->sizeHandle()->size();
}

void AssetDownloadProgress::Init(std::optional<AssetDownloadHandle> handle) {
  // The base must store the handle first, since CompactSize reads it for the total. A size not yet
  // known at this point stays in the total as 0.
  AssetDownloadListener::Init(std::move(handle));
  _formatString = _MB.ToString();
  _totalSizeString = DisplayFormat::Grouped(static_cast<double>(CompactSize()), 0) + _formatString;
}

void AssetDownloadProgress::Update() {
  AssetDownloadListener::Update();
  if (!_handle) return;
  if (_sizeText) _sizeText->SetText(FormatSize(_value));
  if (_percentText) _percentText->SetText(DisplayFormat::Percent(_value));
  if (_slider) _slider->SetValue(_value);
}

std::string AssetDownloadProgress::FormatSize(float lerp) const {
  // With a compact size of 45, the unit MB and a lerp of 0.25 this is 11.25, shown as 11MB / 45MB.
  float done = static_cast<float>(CompactSize()) * lerp;
  return DisplayFormat::Grouped(done, 0) + _formatString + " / " + _totalSizeString;
}

}  // namespace ca::zepho::assets
