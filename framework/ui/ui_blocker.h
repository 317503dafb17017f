#pragma once
// A layer's dimming blocker: a full-layer image and a button on the "Blocker" object of
// each layer, shared by every window that opens there.
//
// Its colour fades towards the served window's blocker colour (or clear). While it fades
// in it swallows touches, but its button is not interactable, so a tap only acts once the
// fade has ended; then a tap acts as the back key when the window asks for it and is
// fully shown. It is locked while its window is hidden, and marked closing while its layer
// closes its window.
#include "framework/ui/window.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace ca::zepho::ui {

class UIBlocker : public engine::Behaviour {
 public:
  static constexpr float FADE_DURATION = 0.15f;

  void Awake() override;

  // A window starts opening on the layer.
  void Set(Window* window);
  void SetVisibility(bool visible);
  void OnClick();
  static float GetWindowTransitionDuration(const Window* window);
  engine::Color GetCorrectNoAlphaColor() const;
  engine::Routine LerpRoutine(engine::Color start, engine::Color end, float duration, bool block);
  void SetLockState(bool locked) { _locked = locked; }
  void SetClosing(bool closing) { _closing = closing; }

  bool _Visible() const { return _visible; }
  bool _Locked() const { return _locked; }
  bool _Closing() const { return _closing; }
  Window* _Window() const { return _window.get(); }
  engine::ui::Image* _Image() const { return _image.get(); }
  engine::ui::Button* _Button() const { return _button.get(); }

 private:
  void StartLerp(engine::Color start, engine::Color end, float duration, bool block);

  engine::Ref<Window> _window;
  bool _visible = false;
  bool _locked = false;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Button> _button;
  engine::Coroutine _currentRoutine;
  bool _closing = false;
};

}  // namespace ca::zepho::ui
