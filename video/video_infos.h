#pragma once
// The info bar under the video in portrait: it folds away (its layout's padding slides it
// up) while the playlist is scrolled down and unfolds when the playlist is back at the top;
// its description panel slides open over the bar and closed again, also when the
// description is pulled down past a tolerance.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/animation_curve.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace ca::zepho {

class VideoInfos : public engine::Behaviour {
 public:
  // Authored.
  std::vector<engine::Ref<engine::ui::CanvasGroup>> _activesOnOpen;
  std::vector<engine::Ref<engine::ui::CanvasGroup>> _activesOnClose;
  engine::Ref<engine::ui::RectTransform> _maskRectTransform;
  engine::Ref<engine::ui::RectTransform> _backgroundRectTransform;
  engine::Ref<engine::ui::RectTransform> _viewportRectTransform;
  engine::Ref<engine::ui::RectTransform> _hudBarRectTransform;
  engine::Ref<engine::ui::RectTransform> _scrollContent;
  float _descriptionTransitionDuration = 0.3f;
  float _buttonFadeTransitionDuration = 0.15f;
  float _scrollRectDragTolerance = -80.f;
  engine::Ref<engine::ui::VerticalLayoutGroup> _videoBarLayoutGroup;
  int _spacingNeedClosed = 20;
  float _transitionDuration = 0.25f;
  engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Start() override;

  void ToggleVideoInfoBar(bool open);
  void ToggleVideoDescription();
  void OnDescriptionScrollValueChanged(engine::Vector2 value);

  bool _VideoBarOpened() const { return _videoBarOpened; }
  bool _VideoDescriptionOpened() const { return _videoDescriptionOpened; }
  bool _DescriptionAnimating() const { return _toggleDescriptionRoutine.IsRunning(); }

 private:
  engine::Routine SetUp();
  engine::Routine AnimateBar(int topStart, int bottomStart, int topEnd, int bottomEnd);
  engine::Routine AnimateDescription(bool open);
  static float Height(const engine::Ref<engine::ui::RectTransform>& r);

  engine::Ref<engine::ui::RectTransform> _selfRectTransform;
  engine::Coroutine _toggleInfoBarRoutine;
  engine::Coroutine _toggleDescriptionRoutine;
  bool _videoBarOpened = true;
  bool _videoDescriptionOpened = false;
};

}  // namespace ca::zepho
