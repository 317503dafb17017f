#pragma once
// The addressable references the content assets hold: models and scenes by GUID, pictures
// (alone or inside an atlas), and what reading them from an asset's JSON looks like.
#include <nlohmann/json.hpp>
#include <string>

#include "framework/ui/window_reference.h"
#include "platform/content/addressables.h"

namespace ca::zepho {

using engine::content::AssetReference;

// A picture.
class AssetReferenceSprite : public AssetReference {
 public:
  using AssetReference::AssetReference;
};

// A picture inside an atlas: the atlas's GUID and the picture's name in it.
class AssetReferenceAtlasedSprite : public AssetReference {
 public:
  AssetReferenceAtlasedSprite() = default;
  explicit AssetReferenceAtlasedSprite(std::string guid, std::string subObjectName = "")
      : AssetReference(std::move(guid)), _subObjectName(std::move(subObjectName)) {}
  const std::string& SubObjectName() const { return _subObjectName; }

 private:
  std::string _subObjectName;
};

namespace fields {
// Reads an addressable reference member (see asset_fields.h for the forms).
void ReadReference(const nlohmann::json& doc, const char* name, AssetReference& out);
void ReadSprite(const nlohmann::json& doc, const char* name, AssetReferenceAtlasedSprite& out);
void ReadWindow(const nlohmann::json& doc, const char* name, ui::WindowReference& out);
}  // namespace fields

}  // namespace ca::zepho
