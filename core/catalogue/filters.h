#pragma once
// The collection filters: paddocks, habitats and diets (series are filters too, serie.h).
// All are authored data assets; the collection compares them by identity and sorts by
// their asset names.
#include <string>

#include "core/catalogue/content_references.h"
#include "platform/engine/resources.h"

namespace ca::zepho {

// The filter interface of the legacy collection: a picture, an optional background icon
// and a name.
class ILegacyDinoFilter {
 public:
  virtual ~ILegacyDinoFilter() = default;
  // None when the filter has no background icon.
  virtual const AssetReferenceSprite* GetBackgroundIcon() const = 0;
  virtual const AssetReferenceAtlasedSprite& GetSprite() const = 0;
  virtual std::string GetName() const = 0;
};

class DinoFilter : public engine::ScriptableObject {};

class PaddockBase : public DinoFilter {};

class Paddock : public PaddockBase {
 public:
  void FromJson(const nlohmann::json& doc) override;
  // The paddock scene.
  const AssetReference& GetScene() const { return _sceneUnlocked; }
  // The Orvinet game scene of this paddock.
  const AssetReference& GetOrvinet() const { return _orvinetScene; }

  AssetReferenceAtlasedSprite _orvinetBackgroundSprite;

 private:
  AssetReference _sceneUnlocked;
  AssetReference _orvinetScene;
};

class Habitat : public DinoFilter {};

class Diet : public DinoFilter, public ILegacyDinoFilter {
 public:
  void FromJson(const nlohmann::json& doc) override;
  const AssetReferenceSprite* GetBackgroundIcon() const override { return &_backgroundIcon; }
  const AssetReferenceAtlasedSprite& GetSprite() const override { return _sprite; }
  std::string GetName() const override { return name(); }

  AssetReferenceAtlasedSprite _sprite;
  AssetReferenceSprite _backgroundIcon;
  std::string _filterKey;
  AssetReferenceAtlasedSprite _funFactSprite;
};

}  // namespace ca::zepho
