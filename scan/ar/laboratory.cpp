/*
 * Places the lab set at the dinosaur and fills its information screens with pictures. Init reads
 * the current selection and starts up to three sprite loads; a load that succeeds goes through
 * LoadSprite to the screens of its own list, where SetScreen builds the images. The load handles
 * stay in _handles until OnDestroy releases them, because the screens go on showing those sprites.
 */
#include "scan/ar/laboratory.h"

#include <cmath>

#include "core/catalogue/dinosaur.h"
#include "core/catalogue/filters.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"

namespace ca::zepho {

void LabScreen::SetScreen(const Sprite& sprite, int n) {
  _sprite = sprite;
  // A negative count from the content would make negative columns: no pictures then.
  _nbOfElement = n < 0 ? 0 : n;
  const char* caption = _vFFType == VFFType::Weight ? WEIGHT_TEXT : (_vFFType == VFFType::Diet ? DIET_TEXT : SIZE_TEXT);
  if (auto* text = _text.get()) text->SetText(engine::localization::Localization::GetTranslation(caption));
  auto* grid = _gridLayout.get();
  auto* rect = _gridLayoutRect.get();
  engine::Vector2 size = rect ? engine::Vector2(rect->rect().width, rect->rect().height) : engine::Vector2(0, 0);
  if (_vFFType == VFFType::Weight) {
    // With no pictures, columns and rows would both be 0 and the cell size a division by zero.
    if (_nbOfElement > 0) {
      int columns = _nbOfElement > 2 ? 3 : _nbOfElement;
      // Rounds up to whole rows of three: 7 pictures give (7 + 2) / 3 = 3 rows of 3 columns, and 2
      // pictures give one row of 2 columns.
      int rows = (_nbOfElement + 2) / 3;
      if (grid) grid->SetCellSize({size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)});
    }
    for (int i = 0; i < _nbOfElement; ++i) InstantiateImage();
  } else {
    if (grid) grid->SetCellSize(size);
    InstantiateImage();
  }
  if (auto* holder = _canvas.get())
    if (auto* group = holder->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.f);
}

engine::GameObject* LabScreen::InstantiateImage() {
  engine::Transform* parent = _gridLayout ? _gridLayout->transform() : transform();
  auto build = _imageTemplateToSpawn.build ? _imageTemplateToSpawn.build : [](engine::GameObject& root) {
    root.AddComponent<engine::ui::RectTransform>();
    root.AddComponent<engine::ui::Image>();
  };
  auto* copy = engine::GameObject::Instantiate(_imageTemplateToSpawn.name.empty() ? "LabPicture" : _imageTemplateToSpawn.name,
                                               build, parent);
  copy->SetActive(true);
  if (auto* image = copy->GetComponent<engine::ui::Image>()) SpriteLoader::Show(image, _sprite, false);
  return copy;
}

void Laboratory::Init(engine::Transform* dinoTransform, engine::Vector3 dinoPos) {
  if (dinoTransform) transform()->SetParent(dinoTransform, true);
  transform()->SetPosition(dinoPos);
  transform()->SetRotation(engine::Quaternion::identity());
  auto* dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  if (!dino) return;
  const VisualFunFactsSO* facts = dino->_funFacts.get();
  // Must be set before the loads start, since their completion reads it through LoadSprite;
  // without facts it keeps its earlier value, 1 by default.
  if (facts) _sizeMultiplier = facts->_weightMultiplier;
  engine::Ref<Laboratory> self(this);
  // The target list is passed as a pointer to member, so the callback looks it up on the lab only
  // after checking that the lab still exists.
  auto load = [this, self](const AssetReferenceAtlasedSprite& ref, std::vector<engine::Ref<LabScreen>> Laboratory::*list) {
    SpriteHandle handle = SpriteLoader::Load(ref);
    _handles.push_back(handle);
    handle.OnCompleted([self, list](SpriteHandle op) {
      auto* lab = self.get();
      // A picture that did not load leaves its screens hidden.
      if (!lab || op.Status() != engine::content::AsyncOperationStatus::Succeeded || !op.Result()) return;
      lab->LoadSprite(*op.Result(), lab->*list);
    });
  };
  if (facts) load(facts->_weight, &Laboratory::_weightScreen);
  if (const Diet* diet = dino->_diet2.get()) load(diet->_funFactSprite, &Laboratory::_dietScreen);
  if (facts) load(facts->_sizeComparison, &Laboratory::_sizeScreen);
}

void Laboratory::LoadSprite(const Sprite& sprite, const std::vector<engine::Ref<LabScreen>>& screens) {
  // The multiplier goes to diet and size screens too, but SetScreen builds a single picture for
  // those.
  for (const auto& screen : screens)
    if (auto* s = screen.get()) s->SetScreen(sprite, _sizeMultiplier);
}

void Laboratory::OnDestroy() {
  for (auto& handle : _handles) SpriteLoader::Release(handle);
  _handles.clear();
}

}  // namespace ca::zepho
