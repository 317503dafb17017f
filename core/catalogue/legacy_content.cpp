/*
 * Loads the legacy line's paddocks, dinosaurs and special cards from JSON and ties the dinosaur
 * classes to the record class that stores their unlock. The dinosaur loaders call their base class
 * first, then read their own fields. Cage state is not kept on the asset: it passes through the
 * static tables of DinosaurDatabase.
 */
#include "core/catalogue/legacy_content.h"

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/dinosaur_database.h"
#include "core/catalogue/unlock_records.h"

namespace ca::zepho::legacy {
namespace {
// The result is a reference, so a dinosaur without a paddock needs an object that outlives the
// call; the static gives them all one shared empty reference.
const AssetReference& SceneOf(const PaddockLegacy* paddock) {
  static const AssetReference none;
  return paddock ? paddock->_scene() : none;
}
}  // namespace

void PaddockLegacy::FromJson(const nlohmann::json& doc) {
  fields::ReadSprite(doc, "_sprite", _sprite);
  fields::ReadReference(doc, "_sceneUnlocked", _sceneUnlocked);
  fields::ReadReference(doc, "_iconDinoCardRef", _iconDinoCardRef);
  fields::ReadReference(doc, "_iconSpecialCardRef", _iconSpecialCardRef);
  fields::ReadReference(doc, "_backgroundIcon", _backgroundIcon);
}

// DinosaurZandrel does not override this, so its unlocks use the same record class.
const UnlockRecordClass& DinosaurLegacy::GetUnlockType() const { return UnlockedLegacyDino::Class(); }
const AssetReference& DinosaurLegacy::GetPaddockScene() const { return SceneOf(_paddock2.get()); }

void DinosaurLegacy::FromJson(const nlohmann::json& doc) {
  DinosaurBase::FromJson(doc);
  fields::ReadLink(doc, "_serie2", _serie2);
  fields::ReadLink(doc, "_paddock2", _paddock2);
  fields::Read(doc, "_funFactID", _funFactID);
  fields::ReadSprite(doc, "_iconRef", _iconRef);
}

// Goes back to the plain record although the class derives from DinosaurLegacy; that is the one
// record class saved without "$type".
const UnlockRecordClass& DinosaurLegacyNoFF::GetUnlockType() const { return UnlockedDino::Class(); }
const UnlockRecordClass& DinosaurCageBreak::GetUnlockType() const { return UnlockedCageBreakDino::Class(); }

bool DinosaurCageBreak::GetCageBroken() { return DinosaurDatabase::GetCageBroken(this); }
void DinosaurCageBreak::SetCageBroken(bool broken) { DinosaurDatabase::SetCageBroken(this, broken); }

std::vector<std::string> DinosaurLegacy::GetFunFacts() const {
  std::vector<std::string> ids;
  // The ids are composed, not looked up: a _funFactID of 12 gives "12_1" to "12_5", and one left
  // at 0 still gives "0_1" to "0_5".
  for (int i = 1; i <= 5; ++i) ids.push_back(std::to_string(_funFactID) + "_" + std::to_string(i));
  return ids;
}

void DinosaurZandrel::FromJson(const nlohmann::json& doc) {
  DinosaurLegacy::FromJson(doc);
  fields::Read(doc, "_strength", _strength);
  fields::Read(doc, "_speed", _speed);
  fields::Read(doc, "_intelligence", _intelligence);
  fields::Read(doc, "_agression", _agression);
}

const UnlockRecordClass& DinosaurSpecialCard::GetUnlockType() const { return UnlockedDino::Class(); }
const AssetReference& DinosaurSpecialCard::GetPaddockScene() const { return SceneOf(_paddock2.get()); }

void DinosaurSpecialCard::FromJson(const nlohmann::json& doc) {
  DinosaurBase::FromJson(doc);
  fields::ReadLink(doc, "_serie2", _serie2);
  fields::ReadLink(doc, "_paddock2", _paddock2);
  fields::ReadSprite(doc, "_iconRef", _iconRef);
  fields::ReadSprite(doc, "_dinocardIcon", _dinocardIcon);
}

}  // namespace ca::zepho::legacy
