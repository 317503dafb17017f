#pragma once
// The home section's window over the globe: the series logo, the stats cards and the idle
// hint to spin the globe. The first time in a run the logo and the cards fade in when the
// globe's intro ends and the cards count up; later they show at once.
#include <any>

#include "framework/ui/window.h"
#include "platform/engine/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "screens/home/home_stats.h"
#include "screens/utilities/call_to_action.h"

namespace ca::zepho::ui {

class HomeWindow : public Window {
 public:
  void Init(const std::any& parameter) override;
  void Start() override;
  void Appear();
  void SkipIntro();

  bool appearing() const { return _appearRoutine.IsRunning(); }

  float _spriteFadeDuration = 0.5f;
  engine::Ref<engine::ui::Image> _serieImg;
  engine::Ref<CallToAction> _actionRotate;
  engine::Ref<engine::ui::CanvasGroup> _statsCanvasGroup;
  engine::Ref<HomeStats> _stats;

 private:
  engine::Routine ArrangeRoutine();
  engine::Routine AppearRoutine();
  void ShowFinal();

  engine::Coroutine _appearRoutine;
  // The final state was shown at Init (the intro had been seen), or the fade has started.
  bool _appeared = false;
};

}  // namespace ca::zepho::ui
