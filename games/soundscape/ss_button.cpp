/*
 * Plays one sound group per button, colours the button while it sounds and reports the user's
 * presses to the recorder. Init must come first, as it sets the sound name, the callback and the
 * numbering of the variations. A press and a playlist step both end in Play, and the variation's
 * finished event leads to OnCompleted, after which Update fades the colour back.
 */
#include "games/soundscape/ss_button.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "platform/audio/audio_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"

namespace ca::zepho {

engine::audio::SoundGroupObject* SSButton::Group() const {
  if (auto* g = _soundGroup.get()) return g;
  return engine::audio::SoundGroupObject::Find(_soundName);
}

void SSButton::SetColor(engine::Color c) {
  if (auto* image = _buttonImage.get()) image->SetColor(c);
}

void SSButton::Init(const std::string& icon, engine::Color backgroundColor, engine::Color iconColor,
                    const std::string& soundName, int id, RecordAction callback) {
  if (auto* i = _icon.get()) {
    i->SetSprite(icon);
    i->SetColor(iconColor);
  }
  SetColor(backgroundColor);
  _unSelectedColor = backgroundColor;
  _soundName = soundName;
  _id = id;
  _record = std::move(callback);
  // Init may run again with another theme, and a second listener would play and record each press
  // twice.
  if (!_clickBound) {
    if (auto* button = GetComponent<engine::ui::Button>()) {
      button->onClick().AddScoped(this, [this] { OnClick(); });
      _clickBound = true;
    }
  }
  // A recording keeps variation indices, so each distinct name keeps the index of its
  // first occurrence in the group's order.
  _allVariation.clear();
  if (auto* group = Group()) {
    for (const auto& v : group->variations) {
      if (_allVariation.count(v.name)) continue;
      // The size before insertion is the next free number: A, B, A, C gives A 0, B 1 and C 2.
      int next = static_cast<int>(_allVariation.size());
      _allVariation.emplace(v.name, next);
    }
  }
}

void SSButton::OnClick() { Play(_currentVariation, std::nullopt); }

void SSButton::PlayPlaylist(int index) { Play(_currentVariation, GetVariationName(index)); }

void SSButton::Play(const std::shared_ptr<engine::audio::SoundVariation>& variation,
                    const std::optional<std::string>& variationName) {
  if (_isPlaying) {
    // The old listener goes before the sound is stopped, so that ending the old variation does not
    // mark the restarted button as finished.
    if (variation) variation->soundFinished().Remove(_completedListener);
    engine::audio::AudioManager::StopAllOfSound(_soundName);
  }
  std::shared_ptr<engine::audio::SoundVariation> playing;
  if (auto* group = Group()) playing = group->Play(1.f, variationName.value_or(""));
  if (playing) {
    _currentVariation = playing;
    _completedListener = playing->soundFinished().AddScoped(this, [this] { OnCompleted(); });
    // Only a user's press comes without a variation name, so playing back a recording does not
    // record it again.
    if (!variationName && _record) {
      std::string name = Group() ? Group()->VariationName(playing->variationIndex()) : "";
      _record(_id, GetVariationIndex(name), _soundName);
    }
  }
  _isPlaying = true;
  SetColor(_selectedColor);
}

std::string SSButton::GetVariationName(int index) const {
  // The map is keyed by name, so the way back from an index is a search; the indices are unique,
  // so at most one entry matches.
  for (const auto& [name, i] : _allVariation)
    if (i == index) return name;
  return "";
}

int SSButton::GetVariationIndex(const std::string& variationName) const {
  auto it = _allVariation.find(variationName);
  // An unknown name gives -1, which cannot clash with a real index because those start at 0.
  return it == _allVariation.end() ? -1 : it->second;
}

void SSButton::OnCompleted() {
  if (!gameObject() || gameObject()->IsDestroyed()) return;
  _isPlaying = false;
  _isFading = true;
  _onMusiqueButtonClosed.Invoke(_id);
  _currentVariation = nullptr;
}

void SSButton::Update() {
  if (_isPlaying || !_isFading) return;
  auto* image = _buttonImage.get();
  if (!image) return;
  // The share of the remaining way to cover in this frame, held to 1 so that a long frame cannot
  // overshoot: 0.1 s with a _time of 0.5 moves the colour by a fifth.
  float t = std::clamp(engine::Time::deltaTime() / _time, 0.f, 1.f);
  image->SetColor(engine::Color::Lerp(image->color(), _unSelectedColor, t));
}

void SSButton::StopAudio() {
  Audio::StopSound(_soundName);
  SetColor(_unSelectedColor);
  _isPlaying = false;
}

}  // namespace ca::zepho
