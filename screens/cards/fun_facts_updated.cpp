/*
 * Fills the fun-facts page from the current selection and lays out its weight grid and map dots.
 * Init hides the card and blanks the page, then LoadRoutine picks the locked or unlocked objects a
 * frame later and requests the pictures. Each picture arrives through Load's callback, while the
 * dots appear one by one from a routine of their own. Handles gathered by Load are held until
 * OnDestroy, since the images go on showing their sprites.
 */
#include "screens/cards/fun_facts_updated.h"

#include <cmath>

#include "core/catalogue/filters.h"
#include "core/catalogue/placement.h"
#include "core/selection/dino_selection.h"
#include "framework/ui/ui.h"
#include "framework/ui/window_layers.h"
#include "platform/engine/log.h"
#include "screens/cards/dino_window_updated.h"
#include "screens/home/pulse_animation.h"

namespace ca::zepho::ui {

using engine::Vector2;

void FunFactsUpdated::Init(const std::any& /*parameter*/) {
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Hide(0.f);
  _dino = dynamic_cast<DinosaurUpdated*>(DinoSelection::_current());
  // Pictures stay fully transparent until their sprite arrives, when the load callback sets them
  // to white.
  for (auto* image : {_sizeComparisonImage.get(), _dietImage.get()})
    if (image) image->SetColor({0, 0, 0, 0});
  // Both groups start off; LoadRoutine turns on the one that applies, so the page does not show
  // both at once.
  for (auto* list : {&_lock, &_unlock})
    for (auto& o : *list)
      if (auto* obj = o.get()) obj->SetActive(false);
  StartCoroutine(LoadRoutine());
}

void FunFactsUpdated::Load(const AssetReferenceAtlasedSprite& reference, std::function<void(const Sprite&)> onLoaded) {
  SpriteHandle handle = SpriteLoader::Load(reference);
  // Kept before the load completes, so a page destroyed halfway still releases the request in
  // OnDestroy.
  _handles.push_back(handle);
  std::weak_ptr<engine::Object> alive = engine::WeakOf(this);
  handle.OnCompleted([alive, onLoaded = std::move(onLoaded)](SpriteHandle op) {
    // The load may finish after the page has gone. This check is what lets a callback use the page
    // directly, as the weight picture's does.
    if (!engine::IsAliveObject(alive)) return;
    if (op.Status() != engine::content::AsyncOperationStatus::Succeeded || !op.Result()) {
      engine::Debug::LogWarning("A fun-fact picture did not load: " + op.OperationException());
      return;
    }
    onLoaded(*op.Result());
  });
}

engine::Routine FunFactsUpdated::LoadRoutine() {
  co_await engine::NextFrame();
  // An empty selection or one of another type leaves this null; the page then still opens, with a
  // warning and no pictures.
  DinosaurUpdated* dino = _dino.get();
  const VisualFunFactsSO* facts = dino ? dino->_funFacts.get() : nullptr;
  const bool unlocked = DinoSelection::_isUnlocked();
  for (auto& o : _lock)
    if (auto* obj = o.get()) obj->SetActive(!unlocked);
  for (auto& o : _unlock)
    if (auto* obj = o.get()) obj->SetActive(unlocked);
  if (facts) {
    engine::Ref<engine::ui::Image> size = _sizeComparisonImage;
    Load(facts->_sizeComparison, [size](const Sprite& sprite) {
      if (auto* image = size.get()) {
        SpriteLoader::Show(image, sprite);
        image->SetColor(engine::Color::white());
      }
    });
    // A locked dinosaur gets the size comparison only: its diet, weight and map pictures are not
    // even requested.
    if (unlocked) {
      if (const Diet* diet = dino->_diet2.get()) {
        engine::Ref<engine::ui::Image> dietImage = _dietImage;
        Load(diet->_funFactSprite, [dietImage](const Sprite& sprite) {
          if (auto* image = dietImage.get()) {
            SpriteLoader::Show(image, sprite);
            image->SetColor(engine::Color::white());
          }
        });
      }
      const int multiplier = facts->_weightMultiplier;
      Load(facts->_weight, [this, multiplier](const Sprite& sprite) { SetWeightImage(sprite, multiplier); });
      StartCoroutine(GenerateDots(facts->_countryNameList));
    }
  } else {
    engine::Debug::LogWarning("The fun-facts page has no fun facts to show for '" +
                              std::string(dino ? dino->name() : "no dinosaur") + "'");
  }
  // Raised once the locked or unlocked group is chosen, without waiting for the pictures, and also
  // when there are no facts, so the page and its back button can still be seen.
  if (auto* group = _canvasGroup.get()) group->SetAlpha(1.f);
}

// Upright pictures share one row: four in a holder 400 wide get cells 100 wide at full height. A
// single wide picture takes the whole holder. Several wide ones use an n by n grid, n being the
// square root of the count rounded up, so there is a cell for each.
void FunFactsUpdated::ResizeGrid(engine::ui::GridLayoutGroup* grid, engine::ui::RectTransform* holderRect,
                                 bool verticalImage, int multiplier, float spriteAspectRatio) {
  if (!grid || !holderRect || multiplier <= 0) return;
  const engine::Rect rect = holderRect->rect();
  const float W = rect.width, H = rect.height;
  using Axis = engine::ui::GridLayoutGroup::Axis;
  if (verticalImage) {
    grid->SetStartAxis(Axis::Horizontal);
    grid->SetCellSize({W / static_cast<float>(multiplier), H});
    return;
  }
  if (multiplier == 1) {
    grid->SetCellSize({W, H});
    return;
  }
  grid->SetStartAxis(Axis::Vertical);
  const float n = std::ceil(std::sqrt(static_cast<float>(multiplier)));
  // The tighter side of the holder sets the cell, and the other side follows from the picture's
  // shape. Five pictures twice as wide as high give n = 3: a 300 by 300 holder is limited by
  // width, for cells of 100 by 50, while a 600 by 90 one is limited by height, for cells of 60 by
  // 30.
  if (H > 0 && spriteAspectRatio > 0 && W / H <= spriteAspectRatio) {
    const float width = W / n;
    grid->SetCellSize({width, width / spriteAspectRatio});
  } else {
    const float height = H / n;
    grid->SetCellSize({height * spriteAspectRatio, height});
  }
}

void FunFactsUpdated::SetWeightImage(const Sprite& sprite, int multiplier) {
  engine::ui::RectTransform* holder = _weightHolder.get();
  if (!holder) return;
  // An authored multiplier below one shows no weight at all rather than dividing by it.
  if (multiplier <= 0) {
    engine::Debug::LogWarning("A fun-fact weight multiplier of " + std::to_string(multiplier) + " shows no weight");
    return;
  }
  const bool vertical = sprite.size.x < sprite.size.y;
  const float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.f;
  // The grid is sized before the copies are added, from the multiplier and not from the children
  // it holds.
  ResizeGrid(holder->GetComponent<engine::ui::GridLayoutGroup>(), holder, vertical, multiplier, aspect);
  if (!_weightImagePrefab.build) return;
  for (int i = 0; i < multiplier; ++i) {
    engine::GameObject* copy =
        engine::GameObject::Instantiate(_weightImagePrefab.name, _weightImagePrefab.build, holder->transform());
    if (auto* image = copy ? copy->GetComponent<engine::ui::Image>() : nullptr) {
      SpriteLoader::Show(image, sprite);
      image->SetColor(engine::Color::white());
    }
    if (copy) copy->SetActive(true);
  }
}

// Measures the map for CalculateMercatorPos, so it has to run first: until then width and height
// are zero and all positions collapse to one point. A holder wider than the picture's shape counts
// only the picture's part: 500 by 200 gives a width of 200 * 1.89 = 378.
void FunFactsUpdated::SetWorldImageData() {
  engine::ui::RectTransform* map = _worldMapImage.get();
  if (!map) return;
  const engine::Rect rect = map->rect();
  _height = rect.height;
  _width = rect.width;
  _mercatorOffset = 8.f;
  if (_height > 0 && _width / _height > _imgAspectRatio) _width = _height * _imgAspectRatio;
}

// Scales each axis to half the map, shrinks it by the calibration factor and shifts it down by the
// offset. On a 378 by 200 map, (90, 45) gives x = 0.725 * 0.5 * 189, about 68.5, and y = 0.725 *
// 0.5 * 100 - 8 = 28.25.
Vector2 FunFactsUpdated::CalculateMercatorPos(Vector2 pos) const {
  return {_mapCalibrationOffset * (pos.x / 180.f) * (_width / 2.f),
          _mapCalibrationOffset * (pos.y / 90.f) * (_height / 2.f) - _mercatorOffset};
}

// The list is taken by value because the routine goes on reading it across its waits.
engine::Routine FunFactsUpdated::GenerateDots(std::vector<std::string> countries) {
  co_await engine::NextFrame();
  SetWorldImageData();
  if (countries.empty()) co_return;
  // The dots share two seconds whatever their number: four countries appear half a second apart.
  // The empty list has already returned, so this never divides by zero.
  const float interval = 2.f / static_cast<float>(countries.size());
  for (const std::string& country : countries) {
    // Fetched again for each dot, as the map may have gone during the wait.
    engine::ui::RectTransform* map = _worldMapImage.get();
    if (!map || !_locationDotImage.build) co_return;
    const WorldPosition* positions = _countryList.get();
    const Vector2 at = positions ? positions->GetMercatorPos(country) : Vector2{0, 0};
    engine::GameObject* dot =
        engine::GameObject::Instantiate(_locationDotImage.name, _locationDotImage.build, map->transform());
    if (dot) {
      if (auto* rt = dot->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition(CalculateMercatorPos(at));
      if (auto* pulse = dot->GetComponent<PulseAnimation>()) pulse->Play();
    }
    co_await engine::WaitForSeconds(interval);
  }
}

WindowHandlePtr FunFactsUpdated::BackButton() {
  if (Window* card = UI::GetWindow(WindowLayers::Middleground)) card->Show();
  Close();
  return Window::BackButton();
}

// The card is looked up before the page closes, and its scan routine starts from the close
// callback. The card is not shown again on this path, unlike on the way back.
void FunFactsUpdated::OpenScan() {
  engine::Ref<DinoWindowUpdated> card(UI::GetWindow<DinoWindowUpdated>());
  Close([card] {
    if (auto* c = card.get()) c->OpenScan();
  });
}

void FunFactsUpdated::OnDestroy() {
  for (auto& handle : _handles) SpriteLoader::Release(handle);
  _handles.clear();
  Window::OnDestroy();
}

}  // namespace ca::zepho::ui
