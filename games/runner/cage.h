#pragma once
// One cage slot of the scroll map's road: the cage bound to it, its price plate (one look when
// the saved tokens pay for it, another when they do not), the tap that asks for the reward
// window, and the payment. A cage already bought is never paid for again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/addressables.h"
#include "platform/engine/object.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/ui/text.h"

namespace ca::zepho::runner {

class CageData;
class ScrollMapController;

class Cage : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> _textCost;
  engine::Ref<engine::sprites::SpriteRenderer> _priceImage;
  // Index 0: affordable; 1: too expensive.
  std::vector<engine::Color> _priceColors;
  std::vector<std::string> _priceSprites;
  engine::Ref<engine::GameObject> _cage;
  engine::Ref<engine::GameObject> _badge;
  engine::Ref<engine::sprites::SpriteRenderer> _renderer;
  std::vector<engine::Ref<engine::GameObject>> _cageMesh;
  bool _lookToRight = false;

  void Awake() override;
  void OnDestroy() override;

  void Init(CageData* data, int cost);
  void SetModel(bool unlock);
  void SetAvaillable(std::uint32_t currency);
  void Onclick();
  void OnCageOpen();

  CageData* _data() const;
  int _cost() const { return _price; }

 private:
  void OnBadgeLoaded();

  engine::Ref<CageData> _cageData;
  int _price = 0;
  engine::Ref<ScrollMapController> _controller;
  engine::content::AsyncOperationHandle<std::shared_ptr<engine::sprites::SpriteAtlas>> _spriteHandle;
};

}  // namespace ca::zepho::runner
