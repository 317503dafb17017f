/*
 * Moves the start-up bar: step reports set a target, and each Update adds the download's share,
 * eases the shown value towards the sum and writes it to the text and the slider. Init comes
 * first, as it finds the progress source, reads the step count and sets the flag without which
 * Update does nothing. Completion and failure clear that flag, and Restart sets it again.
 */
#include "screens/bootstrap/bootstrap_ui.h"

#include <limits>

#include "backend/appcms/app_environment.h"
#include "content/display_format.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/maths.h"

namespace ca::zepho::ui {

std::string BootstrapUI::PercentText(float value) {
  std::string text = assets::DisplayFormat::Percent(value);
  std::string out;
  for (char c : text) {
    // The tag is not closed, so the italics run from the sign to the end of the text.
    if (c == '%') out += "<i>";
    out += c;
  }
  return out;
}

std::string BootstrapUI::VersionLine(const std::string& version, const std::string& buildNumber,
                                     const std::string& environmentName) {
  return version + "_" + buildNumber + "_" + environmentName;
}

IBootstrapProgress* BootstrapUI::Progress() const { return dynamic_cast<IBootstrapProgress*>(_bootstrap.get()); }

void BootstrapUI::Init(const std::any& /*parameter*/) {
  StartCoroutine(VersionRoutine());
  IBootstrapProgress* progress = engine::GameObject::FindObjectOfType<IBootstrapProgress>();
  // Casts across from the interface to its component, which the reference needs; Progress() casts
  // back on each use.
  _bootstrap = dynamic_cast<engine::Component*>(progress);
  _amntOfSteps = progress ? progress->_AmntOfSteps() : 0.f;
  SetDebugTextVisibility();
  _current = 0;
  _update = true;
  WriteProgress();
}

void BootstrapUI::SetDebugTextVisibility() {
  bool visible = AppEnvironment::_dev() || engine::Application::isEditor() || engine::Application::isDebugBuild();
  if (auto* t = _debugText.get()) t->gameObject()->SetActive(visible);
}

void BootstrapUI::OnBootstrapStep(int step, const std::string& stepName) {
  SetDebugTextVisibility();
  // With 4 steps, step 2 gives a target of 2 / 4 * 0.7 = 0.35.
  _step = static_cast<float>(step);
  // Without a step count there is no share to fill (and nothing to divide by).
  _bootstrapTarget = _amntOfSteps > 0 ? _step / _amntOfSteps * STEPS_SHARE : 0.f;
  if (auto* t = _debugText.get()) t->SetText(stepName);
}

void BootstrapUI::Update() {
  if (!_update) return;
  // A local copy, so the download's share is added afresh each frame and doesn't pile up in the
  // member: 0.35 with half a download gives 0.35 + 0.3 * 0.5 = 0.5.
  float target = _bootstrapTarget;
  if (IBootstrapProgress* progress = Progress())
    if (auto completion = progress->_PublicDownloadCompletion()) target += DOWNLOAD_SHARE * *completion;
  // The target, not the shown value, picks the smoothing time: once it reaches 0.99 the shorter
  // one closes the last stretch quickly.
  float smoothTime = target < EPSILON ? _workingSpeed : _doneSpeed;
  _current = engine::Mathf::SmoothDamp(_current, target, _velocity, smoothTime,
                                       std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
  WriteProgress();
  // SmoothDamp only creeps towards its target, so 0.99 counts as full.
  if (_amntOfSteps > 0 && _current >= EPSILON) {
    // Cleared before the call out, so that a Restart made from within that call is not undone.
    _update = false;
    SetBarVisible(false);
    if (IBootstrapProgress* progress = Progress()) progress->OnBootstrapCompleted();
  }
}

void BootstrapUI::WriteProgress() {
  if (auto* t = _loading.get()) t->SetText(PercentText(_current));
  if (auto* s = _slider.get()) s->SetValue(_current);
}

void BootstrapUI::SetBarVisible(bool visible) {
  if (auto* s = _slider.get()) s->gameObject()->SetActive(visible);
}

void BootstrapUI::OnBootstrapStepFailed() {
  _update = false;
  SetBarVisible(false);
}

void BootstrapUI::Restart() {
  SetBarVisible(true);
  _velocity = 0;
  _step = 0;
  _current = 0;
  _update = true;
}

// Shows the bare version at once and checks each frame for the build number; while that stays
// empty, the short text stays.
engine::Routine BootstrapUI::VersionRoutine() {
  const std::string& version = engine::Application::version();
  if (auto* t = _versionAndBuildNumberText.get()) t->SetText(version);
  while (AppEnvironment::_BuildNumber().empty()) co_await engine::NextFrame();
  // Fetched again after the wait, since the label may be gone by then.
  if (auto* t = _versionAndBuildNumberText.get())
    t->SetText(VersionLine(engine::Application::version(), AppEnvironment::_BuildNumber(),
                           AppEnvironment::_environmentName()));
}

}  // namespace ca::zepho::ui
