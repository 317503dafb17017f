/*
 * Chooses which of a window's two sets of scaling options fits an orientation.
 */
#include "framework/ui/window_scaler.h"

namespace ca::zepho::ui {

const LayerOptions& WindowScaler::GetCanvasScaler(mobile::Orientation orientation) const {
  // Does not look at _overrideCanvasScaler; the layer's RefreshScale tests that before calling.
  if (_overridePerOrientation && orientation != mobile::Orientation::Portrait) return _landscape;
  return _canvasScalerOptions;
}

}  // namespace ca::zepho::ui
