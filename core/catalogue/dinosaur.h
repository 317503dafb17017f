#pragma once
// The dinosaurs of the catalogue: the abstract base every dinosaur shares, the dinosaurs of
// the current toy lines (with their placement, fun facts and filters) and the four series
// classes. The legacy line's classes are in legacy_content.h.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/content_references.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/placement.h"
#include "core/catalogue/scannable.h"

namespace ca::zepho {

class Serie;
namespace runner {
class CageData;
}

class DinosaurBase : public QuorvaneScannable {
 public:
  virtual Serie* _serie() const = 0;
  virtual PaddockBase* _paddock() const = 0;
  virtual const AssetReferenceAtlasedSprite& GetIcon() const = 0;
  virtual const AssetReference& GetPaddockScene() const = 0;
  // The paddock scene, then the model.
  virtual std::vector<AssetReference> GetDependencies() const;

  // At least 1: one more than the magnitude of a fixed hash of the first product code.
  std::int32_t GetSeed() const;
  // The name of the paddock asset ("" without one): a sort key of the catalogue.
  std::string PaddockName() const;

  void FromJson(const nlohmann::json& doc) override;

  std::string _masterRefName;
  std::int32_t _videoID = -1;
  AssetReference _prefabRef;
};

// A dinosaur of the current toy lines.
class DinosaurUpdated : public DinosaurBase {
 public:
  using VumarkSize = ca::zepho::VumarkSize;

  Serie* _serie() const override;
  PaddockBase* _paddock() const override;
  const AssetReferenceAtlasedSprite& GetIcon() const override { return _iconRef; }
  const AssetReference& GetPaddockScene() const override;
  // The size letter, then the main number: "M042".
  std::string GetVuforiaID() const override;

  void FromJson(const nlohmann::json& doc) override;

  AssetLink<Serie> _serie2;
  AssetLink<Paddock> _paddock2;
  VumarkSize _vumarkSize = VumarkSize::Small;
  AssetLink<DinosaurPosScene> _dinosaurPos;
  AssetLink<VisualFunFactsSO> _funFacts;
  AssetLink<Habitat> _habitat2;
  AssetLink<Diet> _diet2;
  AssetReferenceAtlasedSprite _iconRef;
  AssetReferenceAtlasedSprite _wishlistRef;
};

// A dinosaur with an AR lab scene.
class DinosaurLab : public DinosaurUpdated {
 public:
  void FromJson(const nlohmann::json& doc) override;
  AssetReference _labScene;
};

class DinosaurWildmere : public DinosaurUpdated {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
};

class DinosaurVantelo : public DinosaurUpdated {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
  void FromJson(const nlohmann::json& doc) override;
  // The runner game's cage of this dinosaur.
  AssetLink<runner::CageData> _cageData;
};

class DinosaurEmberfall : public DinosaurLab {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
};

class DinosaurOrvinet : public DinosaurLab {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
};

}  // namespace ca::zepho
