/*
 * Attaches sound actions to button clicks when components start, and records the ids of the
 * standard ones in a map shared by all the components. AddListener fills that map and
 * RemoveGeneralListener uses it to take the actions off again, so a standard click added by other
 * means cannot be removed here.
 */
#include "core/audio/button_sounds.h"

#include <unordered_map>

#include "core/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace ca::zepho {
namespace {

using engine::ui::Button;

// The standard click actions added to each button, by the button's instance id, so that a
// custom sound can take them off again.
std::unordered_map<std::uint64_t, std::vector<engine::ListenerId>>& GeneralListeners() {
  static std::unordered_map<std::uint64_t, std::vector<engine::ListenerId>> listeners;
  // A static local, so the reset hook is added once, on the first call. It empties the map but
  // does not touch the buttons.
  static const bool hooked = (engine::Engine::onReset().Add([] { GeneralListeners().clear(); }), true);
  (void)hooked;
  return listeners;
}

}  // namespace

void ApplyBtnsOnClickSound::AddListener(const std::vector<Button*>& buttons) {
  for (Button* b : buttons) {
    if (!b) continue;
    // Nothing checks for duplicates: a button passed twice gets two ids and plays the sound twice
    // per click, and RemoveGeneralListener takes off both.
    GeneralListeners()[b->GetInstanceID()].push_back(b->onClick().AddScoped(b, [] { Audio::PlayGeneralBtn(); }));
  }
}

void ApplyBtnsOnClickSound::RemoveGeneralListener(Button* button) {
  if (!button) return;
  auto it = GeneralListeners().find(button->GetInstanceID());
  if (it == GeneralListeners().end()) return;
  for (engine::ListenerId id : it->second) button->onClick().Remove(id);
  GeneralListeners().erase(it);
}

std::vector<Button*> ApplyBtnsOnClickSound::Live(const std::vector<engine::Ref<Button>>& buttons) {
  std::vector<Button*> out;
  for (const auto& b : buttons) {
    if (b) out.push_back(b.get());
  }
  return out;
}

std::vector<Button*> ApplyBtnsOnClickSound::ActiveChildButtons() const {
  return GetComponentsInChildren<Button>(false);
}

void ApplyBtnsOnClickSound::Start() { AddListener(ActiveChildButtons()); }

void SelectedBtnSound::Start() { AddListener(Live(_customAudionBtn)); }

// The order matters: the standard click goes to the active children and the closed buttons first,
// then comes off the custom ones. A removal done earlier would find nothing to remove, and those
// buttons would play both sounds. SelectedBtnSound::Start is not called, as it would give the
// custom buttons the standard click.
void CustomBtnSound::Start() {
  AddListener(ActiveChildButtons());
  AddListener(Live(_closedBtn));
  for (Button* b : Live(_customAudionBtn)) {
    RemoveGeneralListener(b);
    // The name is copied, so changing _customSoundName after Start has no effect on this action.
    b->onClick().AddScoped(b, [name = _customSoundName] { Audio::PlaySound(name); });
  }
}

void GnrlBtnAudio::Start() {
  if (auto* b = GetComponent<Button>()) ApplyBtnsOnClickSound::AddListener({b});
}

void PlayPulse::PlainBrainPulse() { Audio::PlaySound(BrainPulse); }

// The same text serves as the visible label and as the name of the state that Onclick plays.
void AnimationBtn::Init(const std::string& audio, engine::ui::Animator* animator) {
  _audio = audio;
  _animator = animator;
  if (auto* label = GetComponentInChildren<engine::ui::Text>(true)) label->SetText(audio);
}

void AnimationBtn::Onclick() {
  engine::ui::Animator* animator = _animator.get();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(_audio);
}

}  // namespace ca::zepho
