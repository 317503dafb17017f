/*
 * Shows and hides the prop's visible object; removal runs PoolItem's own step first.
 */
#include "games/orvinet/decoration.h"

namespace ca::zepho::orvinet {

void Decoration::Activate() {
  if (auto* obj = _obj.get()) obj->SetActive(true);
}

void Decoration::Remove() {
  PoolItem::Remove();
  if (auto* obj = _obj.get()) obj->SetActive(false);
}

}  // namespace ca::zepho::orvinet
