/*
 * Fills paddock and diet filters from authored JSON. The quoted keys match the member names and
 * are part of the asset format, so renaming one means changing the authored assets with it.
 */
#include "core/catalogue/filters.h"

#include "core/catalogue/asset_fields.h"

namespace ca::zepho {

void Paddock::FromJson(const nlohmann::json& doc) {
  fields::ReadReference(doc, "_sceneUnlocked", _sceneUnlocked);
  fields::ReadReference(doc, "_orvinetScene", _orvinetScene);
  fields::ReadSprite(doc, "_orvinetBackgroundSprite", _orvinetBackgroundSprite);
}

void Diet::FromJson(const nlohmann::json& doc) {
  fields::ReadSprite(doc, "_sprite", _sprite);
  fields::ReadReference(doc, "_backgroundIcon", _backgroundIcon);
  fields::Read(doc, "_filterKey", _filterKey);
  fields::ReadSprite(doc, "_funFactSprite", _funFactSprite);
}

}  // namespace ca::zepho
