/*
 * Fills the dinosaur assets from JSON and answers for their series, paddock, marker id and unlock
 * record. Each FromJson calls its base first and then reads the members its own class adds, so a
 * subclass that skips the base call loses the inherited fields. Links take just a key here and
 * look up the asset on first use, so a series and its dinosaurs can name each other.
 */
#include "core/catalogue/dinosaur.h"

#include <cstdlib>

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/serie.h"
#include "core/catalogue/unlock_records.h"
#include "games/runner/cage_data.h"

namespace ca::zepho {
namespace {
// GetPaddockScene returns a reference, so the answer for a missing paddock needs an object that
// outlives the call.
const AssetReference& NoReference() {
  static const AssetReference none;
  return none;
}

// FNV-1a: fixed across runs and platforms.
std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t h = 2166136261u;
  // Read as unsigned, because a signed char above 127 would be sign-extended and change the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}
}  // namespace

std::vector<AssetReference> DinosaurBase::GetDependencies() const { return {GetPaddockScene(), _prefabRef}; }

// The first product code alone decides the seed, so changing or reordering the codes changes it. A
// hash that reads as -5 gives 6.
std::int32_t DinosaurBase::GetSeed() const {
  auto h = static_cast<std::int32_t>(Fnv1a(_toyIDs.empty() ? std::string() : _toyIDs.front()));
  // The magnitude of the most negative value does not fit; it is taken one step smaller.
  std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(h));
  // INT32_MAX is lowered as well, since adding 1 to it would not fit: the magnitudes 2147483647
  // and 2147483648 both give the seed 2147483647.
  if (magnitude >= INT32_MAX) magnitude = INT32_MAX - 1;
  return static_cast<std::int32_t>(magnitude + 1);
}

std::string DinosaurBase::PaddockName() const {
  PaddockBase* p = _paddock();
  return p ? p->name() : std::string();
}

void DinosaurBase::FromJson(const nlohmann::json& doc) {
  QuorvaneScannable::FromJson(doc);
  fields::Read(doc, "_masterRefName", _masterRefName);
  fields::Read(doc, "_videoID", _videoID);
  fields::ReadReference(doc, "_prefabRef", _prefabRef);
}

Serie* DinosaurUpdated::_serie() const { return _serie2.get(); }
PaddockBase* DinosaurUpdated::_paddock() const { return _paddock2.get(); }

const AssetReference& DinosaurUpdated::GetPaddockScene() const {
  Paddock* p = _paddock2.get();
  return p ? p->GetScene() : NoReference();
}

std::string DinosaurUpdated::GetVuforiaID() const {
  return std::string(VumarkSizeLetter(_vumarkSize)) + QuorvaneScannable::GetVuforiaID();
}

void DinosaurUpdated::FromJson(const nlohmann::json& doc) {
  DinosaurBase::FromJson(doc);
  fields::ReadLink(doc, "_serie2", _serie2);
  fields::ReadLink(doc, "_paddock2", _paddock2);
  ReadVumarkSize(doc, "_vumarkSize", _vumarkSize);
  fields::ReadLink(doc, "_dinosaurPos", _dinosaurPos);
  fields::ReadLink(doc, "_funFacts", _funFacts);
  fields::ReadLink(doc, "_habitat2", _habitat2);
  fields::ReadLink(doc, "_diet2", _diet2);
  fields::ReadSprite(doc, "_iconRef", _iconRef);
  fields::ReadSprite(doc, "_wishlistRef", _wishlistRef);
}

void DinosaurLab::FromJson(const nlohmann::json& doc) {
  DinosaurUpdated::FromJson(doc);
  fields::ReadReference(doc, "_labScene", _labScene);
}

// DinosaurDatabase creates a dinosaur's record from the class named here, and its setters store a
// value only if the record's class has room for it: a trophy needs an UnlockedOrvinetDino.
const UnlockRecordClass& DinosaurWildmere::GetUnlockType() const { return UnlockedWildmereDino::Class(); }
const UnlockRecordClass& DinosaurVantelo::GetUnlockType() const { return UnlockedVanteloDino::Class(); }
const UnlockRecordClass& DinosaurEmberfall::GetUnlockType() const { return UnlockedEmberfallDino::Class(); }
const UnlockRecordClass& DinosaurOrvinet::GetUnlockType() const { return UnlockedOrvinetDino::Class(); }

void DinosaurVantelo::FromJson(const nlohmann::json& doc) {
  DinosaurUpdated::FromJson(doc);
  fields::ReadLink(doc, "_cageData", _cageData);
}

}  // namespace ca::zepho
