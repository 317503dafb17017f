#pragma once
// Layer masks to layer numbers. The engine keeps a layer mask as its 32-bit value.

namespace ca::zepho {

class LayerMaskExtensions {
 public:
  // The number of the highest bit set; 31 for 0 and for negative values (the sign bit).
  static int ToLayer(int layerMaskValue);
};

}  // namespace ca::zepho
