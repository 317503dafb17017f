#pragma once
// Question windows that print the download size: the confirmation before a download
// (AssetConfirm) and the not-enough-storage window (AssetStorage). The size line is a
// localised format whose placeholder gets the compact size directly followed by the
// localised unit text, whatever the compact unit is.
#include <any>
#include <cstdint>
#include <memory>

#include "content/asset_input.h"
#include "content/download_info.h"
#include "platform/engine/object.h"
#include "platform/localization/localized_string.h"
#include "platform/ui/text.h"

namespace ca::zepho::assets {

class AssetSizeWindow : public AssetInput {
 public:
  // With a size handle in the options the size line shows its compact size; otherwise
  // the line keeps its authored text.
  void Init(const std::any& parameter) override;
  void SetTextSize(std::int64_t size);

  void SetSizeText(engine::ui::Text* text) { _size = text; }
  void SetSizeFormat(engine::localization::LocalizedString format) { _sizeStr = std::move(format); }
  void SetUnit(engine::localization::LocalizedString unit) { _MB = std::move(unit); }

 protected:
  engine::Ref<engine::ui::Text> _size;
  engine::localization::LocalizedString _sizeStr;
  engine::localization::LocalizedString _MB;
  std::shared_ptr<DownloadInfo> _info;
};

class AssetConfirm : public AssetSizeWindow {};

class AssetStorage : public AssetSizeWindow {};

}  // namespace ca::zepho::assets
