#pragma once
// Lets one window override its layer's canvas scaling, for both orientations or per
// orientation.
#include "framework/mobile/orientation.h"
#include "framework/ui/ui_content.h"
#include "platform/engine/object.h"

namespace ca::zepho::ui {

class WindowScaler : public engine::Behaviour {
 public:
  bool _OverrideCanvasScaler() const { return _overrideCanvasScaler; }
  bool _OverrideCanvasScalerBothOrientation() const { return _overrideCanvasScaler && !_overridePerOrientation; }
  bool _OverridePerOrientation() const { return _overrideCanvasScaler && _overridePerOrientation; }
  // The landscape options when overriding per orientation and not in portrait.
  const LayerOptions& GetCanvasScaler(mobile::Orientation orientation) const;

  void SetOverrideCanvasScaler(bool v) { _overrideCanvasScaler = v; }
  void SetOverridePerOrientation(bool v) { _overridePerOrientation = v; }
  void SetCanvasScalerOptions(LayerOptions o) { _canvasScalerOptions = o; }
  void SetLandscape(LayerOptions o) { _landscape = o; }

 private:
  bool _overrideCanvasScaler = false;
  bool _overridePerOrientation = false;
  LayerOptions _canvasScalerOptions;
  LayerOptions _landscape;
};

}  // namespace ca::zepho::ui
