#pragma once
// A button of the menu shell. A tap blocks the shell and runs the button's section routine
// on the button; the routine ends by lifting the blocker. While current the button is
// drawn dark, highlighted and not interactable.
//
// The section window is named by its address: one that no template answers to yet fails
// its open through the window handle (logged) and the routine goes on.
#include "framework/ui/window.h"
#include "framework/ui/window_reference.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "screens/widgets/procedural_image.h"

namespace ca::zepho::ui {

class MenuHUD;

class HUDBtn : public engine::Behaviour {
 public:
  static constexpr engine::Color TOGGLED_COLOR{25.f / 255.f, 15.f / 255.f, 12.f / 255.f, 1.f};

  // Finds its button and subscribes the tap.
  void Awake() override;

  virtual void OnClick();
  virtual engine::Routine OnClickRoutine() = 0;
  // Switches the main scene's view for the section.
  virtual void CallInMain() = 0;
  // Whether the section is shown over the shell's background window.
  virtual bool UseBackground() const = 0;

  void SetToggled(bool toggled);
  bool toggled() const { return _toggled; }

  // The open window made from this button's section reference, if any.
  Window* FindOpenSection() const;
  const WindowReference& windowToOpen() const { return _windowToOpen; }

  // Template settings.
  void SetHud(MenuHUD* hud) { _hud = hud; }
  void SetHighlight(engine::GameObject* background) { _background = background; }
  void SetIcon(ProceduralImage* icon) { _icon = icon; }
  void SetGraphic(engine::ui::Graphic* graphic) { _graphic = graphic; }
  void SetWindowToOpen(WindowReference ref) { _windowToOpen = std::move(ref); }

 protected:
  engine::Routine OpenSectionAndWait();
  // The Home and Scan section change, over a view of the main scene: back to the main
  // scene (behind the loading window when coming from outside the menu screens, a paddock
  // or a game), the view, the section window, then the layers of the section left behind
  // are cleared: Foreground without its transition when `instantForegroundClose`, and the
  // Loading layer at the very end when `closeLoading`.
  engine::Routine MainSceneSectionRoutine(bool instantForegroundClose, bool closeLoading);

  engine::Ref<MenuHUD> _hud;
  engine::Ref<engine::GameObject> _background;
  engine::Ref<ProceduralImage> _icon;
  engine::Ref<engine::ui::Graphic> _graphic;
  WindowReference _windowToOpen;
  engine::Ref<engine::ui::Button> _button;
  bool _toggled = false;
};

}  // namespace ca::zepho::ui
