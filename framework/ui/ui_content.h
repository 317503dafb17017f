#pragma once
// The layer content: which layers exist (the values of an enumeration, in order) and how
// their canvases scale, authored as a data asset under "UI/UIContent".
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/enum.h"
#include "platform/engine/resources.h"
#include "platform/ui/canvas_scaler.h"

namespace ca::zepho::ui {

// Canvas scaler options of a layer or a window.
struct LayerOptions {
  using MatchMode = engine::ui::CanvasScaler::ScreenMatchMode;

  MatchMode _matchMode = MatchMode::Expand;
  engine::Vector2 _refResolutionOverride{0, 0};
  float _matchWidthOrHeight = 0.5f;  // 0 = width, 1 = height; used only when matching

  bool _isMatchingWidthOrHeight() const { return _matchMode == MatchMode::MatchWidthOrHeight; }
  void ApplyTo(engine::ui::CanvasScaler* scaler) const;
  // Reads "_matchMode", "_refResolutionOverride" ([x, y]) and "_matchWidthOrHeight".
  static LayerOptions FromJson(const nlohmann::json& doc, const LayerOptions& defaults);
  static LayerOptions FromJson(const nlohmann::json& doc);
};

class IUIContent {
 public:
  virtual ~IUIContent() = default;
  virtual bool _CanvasInOverlay() const = 0;
  virtual bool _overrideScalerPerOrientation() const = 0;
  virtual const LayerOptions& _Default() const = 0;
  virtual const LayerOptions& _Landscape() const = 0;
  // The layer names, in the enumeration's value order.
  virtual std::vector<std::string> GetWindowLayers() const = 0;
  virtual std::type_index GetLayersEnumType() const = 0;
  // The value of the named layer; an unknown name is an argument error.
  virtual int GetEnumValueFromName(const std::string& name) const = 0;
};

template <typename T>
class UIContent : public engine::ScriptableObject, public IUIContent {
 public:
  bool _CanvasInOverlay() const override { return _canvasInOverlay; }
  bool _overrideScalerPerOrientation() const override { return _overridePerOrientation; }
  const LayerOptions& _Default() const override { return _defaultLayerOptions; }
  const LayerOptions& _Landscape() const override { return _landscape; }

  std::vector<std::string> GetWindowLayers() const override {
    std::vector<std::string> names;
    for (const auto& [name, value] : EnumTraits<T>::Values()) names.push_back(name);
    return names;
  }
  std::type_index GetLayersEnumType() const override { return typeid(T); }
  int GetEnumValueFromName(const std::string& name) const override {
    for (const auto& [n, value] : EnumTraits<T>::Values())
      if (n == name) return value;
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
  }

  // Editor values, set by the asset's document or by code.
  void SetCanvasInOverlay(bool v) { _canvasInOverlay = v; }
  void SetOverridePerOrientation(bool v) { _overridePerOrientation = v; }
  void SetDefaultLayerOptions(LayerOptions o) { _defaultLayerOptions = o; }
  void SetLandscape(LayerOptions o) { _landscape = o; }

  void FromJson(const nlohmann::json& doc) override {
    _canvasInOverlay = doc.value("_canvasInOverlay", _canvasInOverlay);
    _overridePerOrientation = doc.value("_overridePerOrientation", _overridePerOrientation);
    if (doc.contains("_defaultLayerOptions"))
      _defaultLayerOptions = LayerOptions::FromJson(doc["_defaultLayerOptions"], _defaultLayerOptions);
    if (doc.contains("_landscape")) _landscape = LayerOptions::FromJson(doc["_landscape"], _landscape);
  }

 protected:
  bool _canvasInOverlay = false;
  bool _overridePerOrientation = false;
  LayerOptions _defaultLayerOptions;
  LayerOptions _landscape;
};

}  // namespace ca::zepho::ui
