/*
 * Filters by component type before drawing, first among the free instances and then, if none
 * qualifies, among the templates.
 */
#include "games/runner/runner_collectible_pool.h"

#include "framework/kit/collection_extensions.h"

namespace ca::zepho::runner {

Collectible* RunnerCollectiblePool::GetCollectibleOtherThanDinoPowerUp() {
  // A null entry would fail the cast below and count as another kind, so nulls are removed first.
  CollectionExtensions::StripNull(_instances);
  auto& others = _others;
  others.clear();
  for (size_t i = 0; i < _instances.size(); ++i)
    if (!dynamic_cast<DinoPowerUpCollectible*>(_instances[i].get())) others.push_back(i);
  if (others.empty()) {
    std::vector<PoolTemplate> templates;
    if (_single) {
      if (!_original.Is<DinoPowerUpCollectible>()) templates.push_back(_original);
    } else {
      for (const auto& t : _originals)
        if (!t.Is<DinoPowerUpCollectible>()) templates.push_back(t);
    }
    if (templates.empty()) return nullptr;
    return dynamic_cast<Collectible*>(HandOut(Create(CollectionExtensions::Random(templates))));
  }
  // The draw picks a place in others, not in _instances: with rampage pick-ups at 0 and 2 of four,
  // others is {1, 3}, and drawing place 1 takes instance 3.
  size_t index = others[static_cast<size_t>(CollectionExtensions::RandomIndex(others))];
  PoolObject* obj = _instances[index].get();
  _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
  return dynamic_cast<Collectible*>(HandOut(obj));
}

}  // namespace ca::zepho::runner
