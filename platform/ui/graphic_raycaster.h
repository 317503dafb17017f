#pragma once
// The hit test of one canvas: which of its graphics lie under a screen point, topmost first.
// Graphics belong to their nearest canvas, so a nested canvas needs a raycaster of its own.
#include <vector>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace engine::ui {

class Canvas;

class GraphicRaycaster : public UIBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
  void SetIgnoreReversedGraphics(bool v) { _ignoreReversedGraphics = v; }

  Canvas* canvas() const;
  // Appends the hits of this canvas, topmost first.
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // The order in which raycasters were enabled breaks ties between equal canvases.
  std::uint64_t enableOrder() const { return _enableOrder; }

  // Every enabled raycaster, in the order they were enabled.
  static std::vector<GraphicRaycaster*> All();

 private:
  bool _ignoreReversedGraphics = true;
  std::uint64_t _enableOrder = 0;
};

}  // namespace engine::ui
