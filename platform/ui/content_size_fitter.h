#pragma once
// Sizes its own rectangle to what its layout elements ask for, on each axis it fits.
#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class ContentSizeFitter : public UIBehaviour, public ILayoutController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode m);
  FitMode verticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode m);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsSelf() const override { return true; }

  void OnEnable() override { SetDirty(); }
  void OnRectTransformDimensionsChange() override { SetDirty(); }

 private:
  void Fit(int axis);
  void SetDirty();
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
