#pragma once
// The start-up window: a progress bar with its percentage that moves smoothly towards the
// share of finished start-up steps (70 %) plus the progress of the current download (the
// last 30 %), the name of the current step in development contexts, and the version line
// with build number and environment. When the shown value reaches 0.99 it tells the
// start-up sequence once, stops and hides the bar; a failed step freezes and hides it; a
// retry starts it again from 0.
#include <any>
#include <string>

#include "framework/ui/window.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/bootstrap/bootstrap_progress.h"

namespace ca::zepho::ui {

class BootstrapUI : public Window {
 public:
  static constexpr float EPSILON = 0.99f;
  // The share of the bar the steps fill; the current download fills the rest.
  static constexpr float STEPS_SHARE = 0.7f;
  static constexpr float DOWNLOAD_SHARE = 0.3f;

  void Init(const std::any& parameter) override;
  void Update() override;

  // Reports from the start-up sequence.
  void OnBootstrapStep(int step, const std::string& stepName);
  void OnBootstrapStepFailed();
  void Restart();

  // "50 <i>%": the value as a whole percentage, the percent sign in italics.
  static std::string PercentText(float value);
  // "1.4.0_212_Production".
  static std::string VersionLine(const std::string& version, const std::string& buildNumber,
                                 const std::string& environmentName);

  // Template settings.
  float _workingSpeed = 0.5f;
  float _doneSpeed = 0.1f;
  void SetTexts(engine::ui::Text* step, engine::ui::Text* percent, engine::ui::Text* version) {
    _debugText = step;
    _loading = percent;
    _versionAndBuildNumberText = version;
  }
  void SetSlider(engine::ui::Slider* slider) { _slider = slider; }

  float _Current() const { return _current; }
  float _BootstrapTarget() const { return _bootstrapTarget; }
  float _Step() const { return _step; }
  float _AmntOfSteps() const { return _amntOfSteps; }
  bool _Updating() const { return _update; }

 private:
  IBootstrapProgress* Progress() const;
  void SetDebugTextVisibility();
  void WriteProgress();
  void SetBarVisible(bool visible);
  engine::Routine VersionRoutine();

  engine::Ref<engine::ui::Text> _debugText;
  engine::Ref<engine::ui::Text> _loading;
  engine::Ref<engine::ui::Text> _versionAndBuildNumberText;
  engine::Ref<engine::ui::Slider> _slider;
  // The start-up component, kept by its object so that its end is noticed.
  engine::Ref<engine::Component> _bootstrap;
  bool _update = false;
  float _velocity = 0;
  float _amntOfSteps = 0;
  float _step = 0;
  float _current = 0;
  float _bootstrapTarget = 0;
};

}  // namespace ca::zepho::ui
