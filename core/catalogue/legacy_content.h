#pragma once
// The legacy toy line: its series, paddocks, dinosaurs and special cards. Legacy dinosaurs
// are scanned by marker number alone (their marker id has no size letter) and are shown
// in a collection of their own.
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/asset_link.h"
#include "core/catalogue/dinosaur.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/serie.h"

namespace ca::zepho::legacy {

class PaddockLegacy : public PaddockBase, public ILegacyDinoFilter {
 public:
  void FromJson(const nlohmann::json& doc) override;
  const AssetReferenceSprite* GetBackgroundIcon() const override { return &_backgroundIcon; }
  const AssetReferenceAtlasedSprite& GetSprite() const override { return _sprite; }
  std::string GetName() const override { return name(); }
  // The legacy paddock scene.
  const AssetReference& _scene() const { return _sceneUnlocked; }

  AssetReferenceAtlasedSprite _sprite;

 private:
  AssetReference _sceneUnlocked;

 public:
  AssetReferenceSprite _iconDinoCardRef;
  AssetReferenceSprite _iconSpecialCardRef;
  AssetReferenceSprite _backgroundIcon;
};

class SerieLegacy : public Serie, public ILegacyDinoFilter {
 public:
  // A series filter has no background icon.
  const AssetReferenceSprite* GetBackgroundIcon() const override { return nullptr; }
  const AssetReferenceAtlasedSprite& GetSprite() const override { return _sprite; }
  std::string GetName() const override { return name(); }
};

class DinosaurLegacy : public DinosaurBase {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
  Serie* _serie() const override { return _serie2.get(); }
  PaddockBase* _paddock() const override { return _paddock2.get(); }
  const AssetReferenceAtlasedSprite& GetIcon() const override { return _iconRef; }
  const AssetReference& GetPaddockScene() const override;
  void FromJson(const nlohmann::json& doc) override;
  // The ids of the card's five fun facts: "<_funFactID>_1" to "<_funFactID>_5".
  std::vector<std::string> GetFunFacts() const;

  AssetLink<SerieLegacy> _serie2;
  AssetLink<PaddockLegacy> _paddock2;
  // Selects the fun facts of the legacy card.
  std::int32_t _funFactID = 0;
  AssetReferenceAtlasedSprite _iconRef;
};

// A legacy dinosaur without fun facts.
class DinosaurLegacyNoFF : public DinosaurLegacy {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
};

// A legacy dinosaur whose paddock shows a cage the user can break open.
class DinosaurCageBreak : public DinosaurLegacyNoFF {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
  bool GetCageBroken();
  void SetCageBroken(bool broken);
};

class DinosaurZandrel : public DinosaurLegacy {
 public:
  void FromJson(const nlohmann::json& doc) override;
  float _strength = 0.f;
  float _speed = 0.f;
  float _intelligence = 0.f;
  float _agression = 0.f;
};

// A collectable card of the legacy line (not a legacy dinosaur: its unlock is kept).
class DinosaurSpecialCard : public DinosaurBase {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
  Serie* _serie() const override { return _serie2.get(); }
  PaddockBase* _paddock() const override { return _paddock2.get(); }
  const AssetReferenceAtlasedSprite& GetIcon() const override { return _iconRef; }
  const AssetReference& GetPaddockScene() const override;
  void FromJson(const nlohmann::json& doc) override;

  AssetLink<SerieLegacy> _serie2;
  AssetLink<PaddockLegacy> _paddock2;
  AssetReferenceAtlasedSprite _iconRef;
  AssetReferenceAtlasedSprite _dinocardIcon;
};

}  // namespace ca::zepho::legacy
