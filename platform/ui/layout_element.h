/*
 * Lets a component state the sizes a layout should use for its object, or take the object out of
 * layout altogether. Layout code reads the values through the interface getters, while the setters
 * and the component's lifecycle hooks request a rebuild when something changes.
 */
#pragma once
// A layout element: explicit sizes for a layout group (each -1 when unset), or an opt-out.
#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool v);
  float minWidth() const override { return _minWidth; }
  float preferredWidth() const override { return _preferredWidth; }
  float flexibleWidth() const override { return _flexibleWidth; }
  float minHeight() const override { return _minHeight; }
  float preferredHeight() const override { return _preferredHeight; }
  float flexibleHeight() const override { return _flexibleHeight; }
  int layoutPriority() const override { return _layoutPriority; }
  void SetMinWidth(float v) { Set(_minWidth, v); }
  void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
  void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
  void SetMinHeight(float v) { Set(_minHeight, v); }
  void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
  void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
  void SetLayoutPriority(int p);

  // Switching the component or moving it under another parent changes no field, so these hooks
  // must request the rebuild themselves.
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 protected:
  void SetDirty();

 private:
  void Set(float& field, float v);
  bool _ignoreLayout = false;
  float _minWidth = -1, _preferredWidth = -1, _flexibleWidth = -1;
  float _minHeight = -1, _preferredHeight = -1, _flexibleHeight = -1;
  // This outranks the interface's default of 0, so a preferred width set here wins over that of an
  // image on the same object.
  int _layoutPriority = 1;
};

}  // namespace engine::ui
