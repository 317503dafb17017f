#pragma once
// A canvas scaler: sets its canvas's scale factor from the screen size.
//
// With screen-size scaling the canvas is laid out at a reference resolution: matching
// width or height blends the two ratios logarithmically by the match weight, expanding
// takes the smaller ratio (the whole reference fits on screen), shrinking the larger.
// A reference resolution without area (not set) scales by 1.
#include "platform/engine/event.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode m);
  Vector2 referenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
  void SetScreenMatchMode(ScreenMatchMode m);
  float matchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float m);
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float v);

  // The factor the settings give for a screen of this size.
  float ComputeScaleFactor(Vector2 screenSize) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Handle();
  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  Vector2 _referenceResolution{800, 600};
  ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _matchWidthOrHeight = 0;
  float _scaleFactor = 1;
  float _referencePixelsPerUnit = 100;
  ListenerId _resizeListener = 0;
};

}  // namespace engine::ui
