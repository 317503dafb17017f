/*
 * Counts how many halvings bring the mask down to 1: 10 goes 5, 2, 1, giving layer 3.
 */
#include "framework/kit/layer_mask_extensions.h"

namespace ca::zepho {

int LayerMaskExtensions::ToLayer(int layerMaskValue) {
  if (layerMaskValue <= 0) return 31;
  int layer = 0;
  for (unsigned v = static_cast<unsigned>(layerMaskValue); v > 1; v >>= 1) ++layer;
  return layer;
}

}  // namespace ca::zepho
