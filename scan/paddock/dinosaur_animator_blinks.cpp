/*
 * Drives the blend shape weights from coroutines, while Update only counts time and decides when
 * the next blink is due. _blinking is the gate between them: Update sets it before an automatic
 * blink, ResetTimer clears it at the end, and an override leaves it set while the eyes are held
 * away from rest.
 */
#include "scan/paddock/dinosaur_animator_blinks.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace ca::zepho {
namespace {
// t / length, 0 for an empty length (a blink authored with no time).
float Ratio(float t, float length) { return length > 0.f ? t / length : 0.f; }
}  // namespace

void DinosaurAnimatorBlinks::Start() {
  _mesh = GetComponentInChildren<engine::render::SkinnedMeshRenderer>();
  auto* mesh = _mesh.get();
  _blendShapesCount = mesh && mesh->sharedMesh() ? mesh->sharedMesh()->blendShapeCount() : 0;
  if (_blendShapesCount > 0) {
    _hasBlendShapes = true;
  } else if (!_hasBlendShapes) {
    SetEnabled(false);
    return;
  }
  _nextBlink = NextPause();
  // Each half of a blink gets half the time: 0.35 gives 0.175 seconds to close and as much to
  // open.
  _halfBlink = _blinkTime * 0.5f;
}

void DinosaurAnimatorBlinks::Update() {
  if (!_hasBlendShapes || _blinking) return;
  _localTimer += engine::Time::deltaTime();
  if (_nextBlink < _localTimer) {
    // Set before the coroutine starts, so the following frames do not start a second blink.
    _blinking = true;
    Blink();
  }
}

void DinosaurAnimatorBlinks::Blink() {
  if (_hasBlendShapes) StartCoroutine(BlinkRoutine(_halfBlink));
}

void DinosaurAnimatorBlinks::CustomBlink(float blinkTime) {
  StartCoroutine(BlinkRoutine(blinkTime > 0.f ? blinkTime * 0.5f : _halfBlink));
}

void DinosaurAnimatorBlinks::Override(float percent) {
  if (!_hasBlendShapes) return;
  // Stops a running blink, which would otherwise keep writing its own weights over the override.
  // That blink then never reaches ResetTimer, so OverrideRoutine sets _blinking itself.
  StopAllCoroutines();
  StartCoroutine(OverrideRoutine(percent));
}

void DinosaurAnimatorBlinks::ResetTimer() {
  _blinking = false;
  _localTimer = 0.f;
  _nextBlink = NextPause();
}

engine::Routine DinosaurAnimatorBlinks::BlinkRoutine(float halfBlink) {
  for (float t = 0.f; t < halfBlink; t += engine::Time::deltaTime()) {
    // Halfway through closing the ratio is 0.5, and 0.5 to the fifth is 0.03125, so the weight is
    // only about 3 above rest; most of the movement comes at the end.
    SetWeights(_defaultPercent + 100.f * std::pow(Ratio(t, halfBlink), 5.f));
    co_await engine::NextFrame();
  }
  // Runs backwards from fully closed to rest; halfway, 0.5 cubed gives 12.5 above rest. For a half
  // time of 0 the first loop is skipped and this one runs once at rest weight.
  for (float a = halfBlink; a >= 0.f; a -= engine::Time::deltaTime()) {
    SetWeights(_defaultPercent + 100.f * std::pow(Ratio(a, halfBlink), 3.f));
    co_await engine::NextFrame();
  }
  ResetTimer();
}

engine::Routine DinosaurAnimatorBlinks::OverrideRoutine(float percent) {
  float duration = _halfBlink;
  auto* mesh = _mesh.get();
  // SetWeights gives every shape the same weight, so shape 0 stands for all of them as the
  // starting point.
  float start = mesh ? mesh->GetBlendShapeWeight(0) : 0.f;
  for (float t = 0.f; t < duration; t += engine::Time::deltaTime()) {
    // The division cannot meet a zero duration, because the loop body then never runs. From 0 to
    // 100, half the duration gives 50.
    SetWeights(start + (percent - start) * t / duration);
    co_await engine::NextFrame();
  }
  // Moving to the rest weight releases the automatic blinks; any other target keeps Update
  // waiting.
  _blinking = percent != _defaultPercent;
}

void DinosaurAnimatorBlinks::SetWeights(float weight) {
  auto* mesh = _mesh.get();
  if (!mesh) return;
  for (int i = 0; i < _blendShapesCount; ++i) mesh->SetBlendShapeWeight(i, weight);
}

float DinosaurAnimatorBlinks::NextPause() const {
  return engine::Random::Range(_randomBlinkCooldown.x, _randomBlinkCooldown.y);
}

bool DinosaurAnimatorBlinks::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
  const std::string& name = event.functionName;
  if (name == "Blink") Blink();
  else if (name == "CustomBlink") CustomBlink(event.floatParameter);
  else if (name == "Override") Override(event.floatParameter);
  else if (name == "StopOverride") StopOverride();
  else if (name == "ResetTimer") ResetTimer();
  else return false;
  return true;
}

}  // namespace ca::zepho
