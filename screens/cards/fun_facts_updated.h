#pragma once
// The fun-facts page of a dinosaur of the current lines: its size next to a person, its
// diet, its weight as a grid of repeated weight pictures, and a world map with one pulsing
// dot per country it lived in. A locked dinosaur (neither owned nor the dinosaur of the
// week) sees the size comparison and the locked decoration, with a way to the scan screen.
// The card stays open, hidden, under the page; back shows it again. The current-dinosaur
// selection closes the page when the card browses to another dinosaur.
#include <any>
#include <string>
#include <vector>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/world_position.h"
#include "framework/ui/window.h"
#include "platform/content/addressables.h"
#include "platform/engine/maths.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho::ui {

class FunFactsUpdated : public Window {
 public:
  // The parameter is ignored: the page shows the current selection.
  void Init(const std::any& parameter) override;
  WindowHandlePtr BackButton() override;
  bool DeclaresBackButton() const override { return true; }
  void OnDestroy() override;

  // The locked page's scan button.
  void OpenScan();

  // Lays the grid out for `multiplier` pictures of the given shape in the holder.
  static void ResizeGrid(engine::ui::GridLayoutGroup* grid, engine::ui::RectTransform* holderRect,
                         bool verticalImage, int multiplier, float spriteAspectRatio);
  void SetWeightImage(const Sprite& sprite, int multiplier);
  void SetWorldImageData();
  // A country's map position (degree-like, x in [-180, 180], y in [-90, 90]) as the dot's
  // anchored position relative to the map's pivot.
  engine::Vector2 CalculateMercatorPos(engine::Vector2 pos) const;

  engine::Ref<engine::ui::Image> _sizeComparisonImage;
  engine::Ref<engine::ui::Image> _dietImage;
  engine::content::PrefabAsset _weightImagePrefab;
  engine::Ref<engine::ui::RectTransform> _weightHolder;
  engine::Ref<engine::ui::RectTransform> _worldMapImage;
  engine::content::PrefabAsset _locationDotImage;
  std::vector<engine::Ref<engine::GameObject>> _lock;
  std::vector<engine::Ref<engine::GameObject>> _unlock;
  float _imgAspectRatio = 1.89f;
  float _mapCalibrationOffset = 0.725f;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<WorldPosition> _countryList;

  float _width = 0.f;
  float _height = 0.f;
  float _mercatorOffset = 0.f;
  DinosaurUpdated* dino() const { return _dino.get(); }

 private:
  engine::Routine LoadRoutine();
  engine::Routine GenerateDots(std::vector<std::string> countries);
  // Loads a picture into a fresh handle kept until the page goes.
  void Load(const AssetReferenceAtlasedSprite& reference, std::function<void(const Sprite&)> onLoaded);

  std::vector<SpriteHandle> _handles;
  engine::Ref<DinosaurUpdated> _dino;
};

}  // namespace ca::zepho::ui
