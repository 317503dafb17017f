#pragma once
// The toy vehicles and playsets: their marker opens a mini-game rather than unlocking
// anything in the collection.
#include "core/catalogue/content_references.h"
#include "core/catalogue/scannable.h"
#include "framework/kit/asset_references.h"
#include "framework/ui/window_reference.h"

namespace ca::zepho {

class Toy : public QuorvaneScannable {
 public:
  const UnlockRecordClass& GetUnlockType() const override;
  // The size letter, then the main number.
  std::string GetVuforiaID() const override;
  void FromJson(const nlohmann::json& doc) override;
  // Downloads the toy's content label, then opens its game (ToyGameOpening).
  void OpenGame();

  VumarkSize _vumarkSize = VumarkSize::Small;
  // The label of all content the game needs.
  engine::content::AssetLabelReference _assetLabel;

 protected:
  // The loading window shown while the game starts, and the game's first window.
  ui::WindowReference _loading;
  ui::WindowReference _window;
};

class Vehicle2022 : public Toy {};

class Outpost : public Toy {};

class ToyReference : public ScriptableObjectReference<Toy> {
 public:
  using ScriptableObjectReference<Toy>::ScriptableObjectReference;
};

}  // namespace ca::zepho
