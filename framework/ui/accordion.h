/*
 * Holds a panel's settings, its open flag and the coroutines that move its height. The setters are
 * meant to run before Start, which reads the start flag, hooks up the button and takes the
 * measured rectangle from the content fitter. The scene objects are held through engine references
 * that are tested before use, so a panel lacking some of them still works in part.
 */
#pragma once
// A collapsible panel: its header button toggles the content between its natural height
// (the preferred height of the content fitter's rectangle) and 0, animated along a curve.
// In a group, opening one closes the others.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_element.h"

namespace ca::zepho::ui {

class AccordionGroup;

class Accordion : public engine::Behaviour {
 public:
  static constexpr float DEFAULT_DURATION = 0.3f;

  void Awake() override;
  void Start() override;

  void Toggle();
  void Close();
  // Called by the group's Awake for each of its accordions; a panel without a group toggles alone.
  void SetGroup(AccordionGroup* group) { _group = group; }
  void SetImages(bool open);
  engine::Routine LerpContent();

  bool _Open() const { return _open; }
  bool _StartOpened() const { return _startOpened; }
  AccordionGroup* _Group() const;
  engine::ui::LayoutElement* _AccordionContent() const { return _accordionContent.get(); }

  // Template settings.
  void SetStartOpened(bool v) { _startOpened = v; }
  void SetButton(engine::ui::Button* b) { _btn = b; }
  void SetImagesObjects(engine::GameObject* closed, engine::GameObject* opened) {
    _closed = closed;
    _opened = opened;
  }
  void SetContentFitter(engine::ui::ContentSizeFitter* f) { _contentFitter = f; }
  void SetAccordionContent(engine::ui::LayoutElement* e) { _accordionContent = e; }
  void SetCurve(engine::AnimationCurve c) { _curve = std::move(c); }
  void SetDuration(float d) { _duration = d; }

 private:
  engine::Routine StartRoutine();
  float TargetHeight() const;

  bool _startOpened = false;
  engine::Ref<engine::ui::Button> _btn;
  engine::Ref<engine::GameObject> _closed;
  engine::Ref<engine::GameObject> _opened;
  // Measured for the open height, while _accordionContent is the element whose height is changed.
  engine::Ref<engine::ui::ContentSizeFitter> _contentFitter;
  engine::Ref<engine::ui::LayoutElement> _accordionContent;
  // Maps elapsed share to height share; LerpContent clamps the result to 0..1, so a curve can't
  // overshoot.
  engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _duration = DEFAULT_DURATION;
  engine::Ref<AccordionGroup> _group;
  // Taken from _contentFitter in StartRoutine; while null, the target height is 0 even when open.
  engine::Ref<engine::ui::RectTransform> _targetSize;
  // The state being moved to: it flips when the animation starts, not when it ends.
  bool _open = false;
  engine::ListenerId _clickListener = 0;
};

}  // namespace ca::zepho::ui
