#pragma once
// A canvas: the root of a UI tree. A root canvas in a screen-space mode covers the screen:
// its rectangle follows the screen's size, so resizing or rotating the screen reaches
// every rectangle below it. It is placed so that world coordinates are screen pixels (its
// centre on the screen's centre, scaled by its scale factor); its rectangle is the screen
// size divided by the scale factor, which a canvas scaler sets. Camera-mode canvases are
// placed the same way: there is no projection, only the camera they name.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The enabled canvas on an object (none when it has none).
  static Canvas* EnabledOn(const GameObject* o);

  RenderMode renderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode m);
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool overrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool v) { _overrideSorting = v; }
  // The camera a camera-mode canvas is drawn by (none for overlay canvases).
  Component* worldCamera() const { return _worldCamera.get(); }
  void SetWorldCamera(Component* camera) { _worldCamera = camera; }
  float planeDistance() const { return _planeDistance; }
  void SetPlaneDistance(float d) { _planeDistance = d; }
  // Screen pixels per canvas unit (set by a canvas scaler; 1 without one).
  float scaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float v) { _referencePixelsPerUnit = v; }

  bool isRootCanvas() const;
  // The outermost canvas this one is nested in (itself for a root canvas).
  Canvas* rootCanvas() const;
  // The sorting order the canvas draws with: its own when it is a root or overrides the
  // sorting, else its root canvas's.
  int effectiveSortingOrder() const;
  RectTransform* rectTransform() const;

 private:
  void FollowScreen();
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  float _planeDistance = 100.f;
  float _scaleFactor = 1.f;
  float _referencePixelsPerUnit = 100.f;
  Ref<Component> _worldCamera;
  ListenerId _resizeListener = 0;
  int _lastOrientation = -1;
};

}  // namespace engine::ui
