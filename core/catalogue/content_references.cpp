/*
 * Builds addressable references from asset JSON through ReadGuid, replacing an output only when
 * the member is present.
 */
#include "core/catalogue/content_references.h"

#include "core/catalogue/asset_fields.h"

namespace ca::zepho::fields {

void ReadReference(const nlohmann::json& doc, const char* name, AssetReference& out) {
  std::string guid;
  if (ReadGuid(doc, name, guid)) out = AssetReference(guid);
}

void ReadSprite(const nlohmann::json& doc, const char* name, AssetReferenceAtlasedSprite& out) {
  std::string guid, sub;
  // `sub` stays empty when the reference is a plain GUID text, so the picture then has no name
  // inside an atlas.
  if (ReadGuid(doc, name, guid, &sub)) out = AssetReferenceAtlasedSprite(guid, sub);
}

void ReadWindow(const nlohmann::json& doc, const char* name, ui::WindowReference& out) {
  std::string guid;
  if (ReadGuid(doc, name, guid)) out = ui::WindowReference(guid);
}

}  // namespace ca::zepho::fields
