#pragma once
// The lab set around the dinosaur: it follows the model once placed, and its information
// screens show the dinosaur's weight (as a number of reference pictures), its diet and its
// size compared with a reference, from the catalogue's fun facts and diet.
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/maths.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/utilities/sprite_loader.h"

namespace ca::zepho {

class LabScreen : public engine::Behaviour {
 public:
  enum class VFFType : std::int32_t { Weight = 0, Diet = 1, Size = 2 };
  static constexpr const char* WEIGHT_TEXT = "General/Instructions/Weight";
  static constexpr const char* DIET_TEXT = "General/Instructions/Food";
  static constexpr const char* SIZE_TEXT = "General/Instructions/SizeComparison";

  engine::Ref<engine::ui::GridLayoutGroup> _gridLayout;
  engine::Ref<engine::ui::Text> _text;
  VFFType _vFFType = VFFType::Weight;
  engine::Ref<engine::ui::RectTransform> _gridLayoutRect;
  // Carries the screen's canvas group (the screen starts hidden).
  engine::Ref<engine::GameObject> _canvas;
  engine::content::PrefabAsset _imageTemplateToSpawn;

  // Fills the screen with `sizeMultiplier` pictures (weight) or one (diet, size).
  void SetScreen(const Sprite& sprite, int sizeMultiplier);
  engine::GameObject* InstantiateImage();
  int _NbOfElement() const { return _nbOfElement; }

 private:
  Sprite _sprite;
  int _nbOfElement = 0;
};

class Laboratory : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LabScreen>> _weightScreen;
  std::vector<engine::Ref<LabScreen>> _dietScreen;
  std::vector<engine::Ref<LabScreen>> _sizeScreen;
  int _sizeMultiplier = 1;

  void Init(engine::Transform* dinoTransform, engine::Vector3 dinoPos);
  void LoadSprite(const Sprite& sprite, const std::vector<engine::Ref<LabScreen>>& screens);
  void OnDestroy() override;

 private:
  std::vector<SpriteHandle> _handles;
};

}  // namespace ca::zepho
