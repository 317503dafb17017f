#pragma once
// A button bound to a window action: open a window, close its window or a layer's, or act
// as its window's back key. A behaviour outside these binds nothing; more listeners may be
// added to its click.
#include <cstdint>

#include "framework/ui/window_reference.h"
#include "platform/ui/button.h"

namespace ca::zepho::ui {

class NavigationButton : public engine::ui::Button {
 public:
  enum class NavigationBehaviour : std::int32_t {
    DEPRECATEDOpen = 0,
    DEPRECATEDCloseParent = 1,
    DEPRECATEDCloseLayer = 2,
    BackButtonParent = 3,
  };

  void Awake() override;

  // Template settings; the click is bound when the button is created.
  void SetNavigationBehaviour(NavigationBehaviour b) { _navigationBehaviour = b; }
  void SetNavigationTarget(WindowReference target) { _navigationTarget = std::move(target); }
  void SetWindowLayer(int layer) { _windowLayer = layer; }
  NavigationBehaviour _NavigationBehaviour() const { return _navigationBehaviour; }

 private:
  NavigationBehaviour _navigationBehaviour = NavigationBehaviour::BackButtonParent;
  WindowReference _navigationTarget;
  int _windowLayer = 0;
};

}  // namespace ca::zepho::ui
