/*
 * Loads a toy's own fields on top of the shared scannable ones, builds its marker id from size and
 * number, and passes its two windows to ToyGameOpening to start the game.
 */
#include "core/catalogue/toy.h"

#include "core/catalogue/asset_fields.h"
#include "core/catalogue/unlock_records.h"
#include "core/selection/paddock_opening.h"

namespace ca::zepho {

const UnlockRecordClass& Toy::GetUnlockType() const { return UnlockedToy::Class(); }

std::string Toy::GetVuforiaID() const {
  // A size outside the enumeration adds no letter, which leaves the bare number.
  return std::string(VumarkSizeLetter(_vumarkSize)) + QuorvaneScannable::GetVuforiaID();
}

void Toy::FromJson(const nlohmann::json& doc) {
  QuorvaneScannable::FromJson(doc);
  ReadVumarkSize(doc, "_vumarkSize", _vumarkSize);
  fields::ReadWindow(doc, "_loading", _loading);
  fields::ReadWindow(doc, "_window", _window);
  std::string label;
  fields::Read(doc, "_assetLabel", label);
  if (!label.empty()) _assetLabel = engine::content::AssetLabelReference(label);
}

void Toy::OpenGame() { ToyGameOpening::OpenGame(this, _loading, _window); }

}  // namespace ca::zepho
