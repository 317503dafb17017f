/*
 * Drives a slider and its texts from the progress of several operations. ListenToHandles()
 * registers a listener on each operation; the reports reach OnProgressEvent(), which stores them
 * and moves _target, and Update() eases the slider towards _target and prints the eased value.
 * ResetValues() drops the listeners, so AttachDownloadSize(), which calls it, has to come before
 * ListenToHandles().
 */
#include "content/loading_slider.h"

#include <limits>

#include "content/display_format.h"
#include "platform/engine/engine.h"
#include "platform/engine/maths.h"

namespace ca::zepho {

using assets::DisplayFormat;

namespace {

float Average(const std::vector<LoadingSlider::LoadingHandle>& handles) {
  if (handles.empty()) return 0.f;
  float sum = 0.f;
  for (const auto& h : handles) sum += h._progress;
  return sum / static_cast<float>(handles.size());
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text. The replacement "<i>%" contains the "%" searched
  // for, so starting at the same place again would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

LoadingSlider::LoadingHandle::LoadingHandle(std::shared_ptr<addressables::IContentAsyncOperation> handle,
                                            std::function<void(float)> progressDelegate)
    : _handle(std::move(handle)), _progressDelegate(std::move(progressDelegate)) {
  if (_handle) _listenerId = _handle->AddProgressListener(_progressDelegate);
}

void LoadingSlider::LoadingHandle::Dispose() {
  if (_handle) _handle->RemoveProgressListener(_listenerId);
  _handle.reset();
  _progressDelegate = nullptr;
  _listenerId = 0;
}

void LoadingSlider::Start() { _locString = _key.ToString(); }

// The listeners are gone after this: a bar enabled again gets no reports until ListenToHandles()
// is called.
void LoadingSlider::OnDisable() { ResetValues(); }

void LoadingSlider::OnDestroy() {
  for (auto& h : _loadingHandles) h.Dispose();
}

void LoadingSlider::ResetValues() {
  for (auto& h : _loadingHandles) h.Dispose();
  _target = 0.f;
  _fakeInitialized = false;
  // The smoothing starts afresh too: a bar put back to zero stays there.
  _velocity = 0.f;
  if (engine::ui::Slider* s = _slider.get()) {
    // The minimum may still stand at a former start value, so it goes down before the value is set
    // to 0.
    s->SetMinValue(0.f);
    s->SetValue(0.f);
  }
}

void LoadingSlider::AttachDownloadSize(addressables::CompactFormat compactFormat) {
  ResetValues();
  _compactFormat = compactFormat;
  if (engine::ui::Text* t = _sizeText.get()) t->SetText(FormatSize(0.f));
}

void LoadingSlider::ListenToHandles(const std::vector<std::shared_ptr<addressables::IContentAsyncOperation>>& handles) {
  // Has to precede clear(): destroying a LoadingHandle does not unregister its listener, only
  // Dispose() does.
  ResetValues();
  _loadingHandles.clear();
  _loadingHandles.reserve(handles.size());
  for (size_t i = 0; i < handles.size(); ++i) {
    engine::Ref<LoadingSlider> self(this);
    int index = static_cast<int>(i);
    _loadingHandles.emplace_back(handles[i], [self, index](float progress) {
      if (LoadingSlider* s = self.get()) s->OnProgressEvent(index, progress);
    });
  }
}

void LoadingSlider::OnProgressEvent(int index, float progress) {
  if (index < 0 || index >= static_cast<int>(_loadingHandles.size())) return;
  LoadingHandle& entry = _loadingHandles[static_cast<size_t>(index)];
  // -1 marks an entry without a report. Until the last entry has reported, _target stays 0 and the
  // bar does not advance.
  if (!_fakeInitialized && entry._firstProgress == -1.f) {
    entry._firstProgress = progress;
    bool allReported = true;
    for (const auto& h : _loadingHandles)
      if (h._firstProgress == -1.f) allReported = false;
    if (allReported) {
      // Two operations report 0.4, then 0.6: start is (0.4 + 0) / 2 = 0.2 and becomes the minimum,
      // and the target set below is (0.4 + 0.6) / 2 = 0.5.
      _fakeInitialized = true;
      // The entries as they stand before this report is stored.
      float start = Average(_loadingHandles);
      if (engine::ui::Slider* s = _slider.get()) {
        s->SetMinValue(start);
        s->SetValue(start);
      }
    }
  }
  entry._progress = progress;
  if (_fakeInitialized) _target = Average(_loadingHandles);
}

std::string LoadingSlider::FormatSize(float lerp) const {
  std::string unit = _MB.ToString();
  double done = static_cast<double>(static_cast<float>(_compactFormat._size) * lerp);
  return DisplayFormat::Grouped(done, 2) + unit + " / " + std::to_string(_compactFormat._size) + unit;
}

void LoadingSlider::Update() {
  engine::ui::Slider* s = _slider.get();
  if (!s) return;
  // Below a target of 0.99 the bar follows with the slower time (1 s by default); from there on
  // 0.1 s lets it close the rest quickly.
  float smoothTime = _target < EPSILON ? _workingSpeed : _doneSpeed;
  s->SetValue(engine::Mathf::SmoothDamp(s->value(), _target, _velocity, smoothTime,
                                        std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
  if (_compactFormat._byteSize > 0 && _sizeText) _sizeText->SetText(FormatSize(s->value()));
  if (_percentText) {
    std::string percent = ReplaceAll(DisplayFormat::Percent(s->value()), "%", "<i>%");
    _percentText->SetText(DisplayFormat::FillPlaceholder(_locString, percent));
  }
}

}  // namespace ca::zepho
