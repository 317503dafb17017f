/*
 * Reads canvas scaling options from JSON over a set of defaults, and copies them onto a canvas
 * scaler.
 */
#include "framework/ui/ui_content.h"

namespace ca::zepho::ui {

void LayerOptions::ApplyTo(engine::ui::CanvasScaler* scaler) const {
  if (!scaler) return;
  scaler->SetScreenMatchMode(_matchMode);
  scaler->SetReferenceResolution(_refResolutionOverride);
  scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
}

LayerOptions LayerOptions::FromJson(const nlohmann::json& doc, const LayerOptions& defaults) {
  LayerOptions o = defaults;
  // Anything but an object yields the defaults; value() below would throw on it. It also throws
  // when a key is present with a type that does not convert.
  if (!doc.is_object()) return o;
  int mode = doc.value("_matchMode", static_cast<int>(o._matchMode));
  // The range is checked before the cast, so a mode of 3 keeps the default.
  if (mode >= 0 && mode <= 2) o._matchMode = static_cast<MatchMode>(mode);
  if (auto it = doc.find("_refResolutionOverride"); it != doc.end() && it->is_array() && it->size() == 2)
    o._refResolutionOverride = engine::Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
  o._matchWidthOrHeight = doc.value("_matchWidthOrHeight", o._matchWidthOrHeight);
  return o;
}

LayerOptions LayerOptions::FromJson(const nlohmann::json& doc) { return FromJson(doc, LayerOptions{}); }

}  // namespace ca::zepho::ui
