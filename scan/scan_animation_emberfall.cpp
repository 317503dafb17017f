/*
 * Runs the scan effect as overlapping tweens that ToggleScanAnimation starts together. One drives
 * UpdateAnimationValue from 0 to 1, which fires the ending and the force-field change once each as
 * its value passes 0.85 and 0.95, and starts the white flash when it completes. Another swings the
 * DNA's Fresnel power and the light. Two flags keep the one-time steps from repeating and decide
 * which tween may write the shared materials. Setup clears them and restores the resting look, so
 * it has to run before a replay.
 */
#include "scan/scan_animation_emberfall.h"

#include "platform/engine/maths.h"
#include "platform/tween/tween.h"

namespace ca::zepho {

using engine::Color;
using engine::Ease;
using engine::Mathf;
using engine::Tween;

namespace {
Color Towards(Color from, Color to, float x) { return from + (to - from) * x; }
}  // namespace

// The key under which the first gravity-focus tween is bound and later killed, so both places must
// use the same object. Null when no field is set.
engine::Object* ScanAnimationEmberfall::ForceFieldObject() const {
  auto* field = _forceField.get();
  return field ? field->gameObject() : nullptr;
}

void ScanAnimationEmberfall::SetPicture(int id, Color c) const {
  if (_videoRendererMaterial) _videoRendererMaterial->SetColor(id, c);
}

void ScanAnimationEmberfall::ToggleScanAnimation() {
  // Fetched before any tween starts, since the tint and the flash both write through this pointer;
  // SetPicture does nothing while it is null.
  _videoRendererMaterial = VideoBackground::MaterialInstance();

  for (auto& o : _particleSystems)
    if (auto* p = o.get()) p->SetActive(true);
  if (auto* dna = _dnaTransform.get()) dna->gameObject()->SetActive(true);
  if (auto* animator = _animator.get()) animator->SetTrigger(Unlock);

  const float length = _mainAnimationLength;
  if (auto* pivot = _pivotTransform.get()) {
    Tween::Scale(pivot, {1, 1, 1}, 0.4f)->Eased(Ease::InOutSine);
  }
  // The tween holds a Ref and resolves it at every step, so a step that finds no field writes
  // nothing.
  engine::Ref<engine::render::ParticleForceField> field = _forceField;
  Tween::Value(0.4f, 0.f, length * 0.9f,
               [field](float v) {
                 if (auto* f = field.get()) f->SetGravityFocus(v);
               })
      ->For(ForceFieldObject())
      .Eased(Ease::InQuint);
  if (auto* pivot = _pivotTransform.get()) Tween::LocalMoveZ(pivot, 0.18f, length)->Eased(Ease::InOutSine);

  engine::Ref<ScanAnimationEmberfall> self(this);
  Tween::Value(0.f, 1.f, length,
               [self](float t) {
                 if (auto* s = self.get()) s->UpdateAnimationValue(t);
               })
      ->For(gameObject())
      .Eased(Ease::InOutSine)
      .WhenDone([self] {
        if (auto* s = self.get()) s->MakeWhiteScreenFlash();
      });
  // Yoyo over two loops takes the value from 1 to 0 and back to 1, so Fresnel power and light
  // start at their maximum and dip to their minimum.
  Tween::Value(1.f, 0.f, length,
               [self](float t) {
                 if (auto* s = self.get()) s->UpdateAnimationValuePingPong(t);
               })
      ->For(gameObject())
      .Eased(Ease::InOutSine)
      .Looped(2, Tween::LoopType::Yoyo);
}

// With the defaults 2 + 1.5 = 3.5 seconds. The flash starts when the main phase ends at 2 and
// lasts 1 second, so it is complete before the wait runs out.
float ScanAnimationEmberfall::GetAnimationTime() { return _mainAnimationLength + _waitTimeWhenAnimationIsDone; }

void ScanAnimationEmberfall::UpdateAnimationValue(float t) {
  if (auto* volume = _volume.get()) volume->weight = t;
  // Once the ending has started, its own tween writes this colour; without the check both would
  // set it in the same frames.
  if (!_endingAnimationStarted)
    SetPicture(Color1, Towards(Color::white(), _videoBackgroundTargetColor, Mathf::Clamp01(t)));
  _whiteColor.a = t;
  if (_particleMaterial) _particleMaterial->SetColor(BaseColor, _whiteColor);

  // The value is eased, so thresholds are not shares of the time: with a sine ease over 2 seconds,
  // 0.85 is reached at about 1.5 seconds and 0.95 at about 1.7.
  if (t > 0.95f && !_startedParticlesForceFieldChange) {
    // The long focus tween is still running here and would overwrite the values of the short one
    // started below. That one is bound to this object instead of the field, and lasts 0.1 seconds
    // for a 2-second main phase.
    Tween::Kill(ForceFieldObject());
    _startedParticlesForceFieldChange = true;
    if (auto* f = _forceField.get())
      f->SetGravity(engine::Random::Range(MIN_FORCE_FIELD_GRAVITY, MAX_FORCE_FIELD_GRAVITY));
    engine::Ref<engine::render::ParticleForceField> field = _forceField;
    Tween::Value(0.3f, 1.f, _mainAnimationLength * 0.05f, [field](float v) {
      if (auto* f = field.get()) f->SetGravityFocus(v);
    })->For(gameObject());
  }
  if (t > 0.85f && !_endingAnimationStarted) {
    // Set before the call so that later steps of the main tween cannot start a second ending.
    _endingAnimationStarted = true;
    EndingAnimationExplosion();
  }
}

void ScanAnimationEmberfall::UpdateAnimationValuePingPong(float t) {
  float x = Mathf::Clamp01(t);
  // Fresnel power passes to the ending tween once the flag is set, while the light below keeps
  // following this value to the end.
  if (!_endingAnimationStarted && _dnaMaterial)
    _dnaMaterial->SetFloat(FresnelPower, _minFresnel + x * (_maxFresnel - _minFresnel));
  if (auto* light = _light.get()) light->intensity = _minLightIntensity + x * (_maxLightIntensity - _minLightIntensity);
}

void ScanAnimationEmberfall::EndingAnimationExplosion() {
  // Read once as the fixed start of the blend. Reading it inside the tween would blend from a
  // colour the tween itself had already changed.
  Color emission = _dnaMaterial ? _dnaMaterial->GetColor(EmissionColor) : Color::white();
  engine::Ref<ScanAnimationEmberfall> self(this);
  Tween::Value(0.f, 1.f, ENDING_DURATION,
               [self, emission](float value) {
                 auto* s = self.get();
                 if (!s) return;
                 float x = Mathf::Clamp01(value);
                 if (s->_dnaMaterial) {
                   s->_dnaMaterial->SetFloat(s->FresnelPower, s->_maxFresnel + x * (ENDING_FRESNEL - s->_maxFresnel));
                   s->_dnaMaterial->SetColor(s->EmissionColor, Towards(emission, Color::white(), x));
                 }
                 s->SetPicture(s->Color1, Towards(s->_videoBackgroundTargetColor, Color::white(), x));
               })
      ->For(gameObject())
      .Eased(Ease::InOutSine);
}

void ScanAnimationEmberfall::MakeWhiteScreenFlash() {
  // The tween shares ownership of the material and copies the property id, so its steps need
  // nothing from this object.
  std::shared_ptr<engine::render::Material> picture = _videoRendererMaterial;
  int id = AddColor;
  Tween::Value(0.f, 1.f, WHITE_FLASH_DURATION, [picture, id](float v) {
    if (picture) picture->SetColor(id, VideoBackground::AddedWhite(v));
  })->For(gameObject());
}

void ScanAnimationEmberfall::Setup() {
  if (auto* dna = _dnaTransform.get()) {
    // The first call records the resting position and later calls restore it, so the first one
    // must come before anything moves the DNA.
    if (_firstSetup) {
      _dnaStartingPosition = dna->position();
      _firstSetup = false;
    } else {
      dna->SetPosition(_dnaStartingPosition);
    }
  }
  // Zero scale is the start of the 0.4-second growth to full size in ToggleScanAnimation.
  if (auto* pivot = _pivotTransform.get()) pivot->SetLocalScale({0, 0, 0});
  if (_dnaMaterial) _dnaMaterial->SetColor(EmissionColor, _fresnelColor);
  if (auto* volume = _volume.get()) volume->weight = 0;

  for (auto& o : _particleSystems)
    if (auto* p = o.get()) p->SetActive(false);
  _whiteColor.a = 0;
  if (_particleMaterial) _particleMaterial->SetColor(BaseColor, Color(1, 1, 1, 0));
  if (auto* dna = _dnaTransform.get()) dna->gameObject()->SetActive(false);
  // Left set, a second scan in the same scene would skip the force-field change, the
  // ending and the picture's tint.
  _startedParticlesForceFieldChange = false;
  _endingAnimationStarted = false;
}

void ScanAnimationEmberfall::Stop() {}

}  // namespace ca::zepho
