/*
 * Runs the reveal by moving this object's transform and publishing it as a plane every frame. A
 * coroutine waits for the model's pose, reads its bounds, puts the plane at one end and tweens it
 * to the other. In the photo mode DIYROnComplete then ends the run; in the lab a second tween
 * grows the sphere and OnLabSpawnCompleted ends it. Callbacks that use this object hold it weakly,
 * since it may be destroyed before a tween finishes.
 */
#include "scan/ar/plane_dissolve.h"

#include "core/audio/audio.h"
#include "platform/render/shader_globals.h"
#include "platform/tween/tween.h"

using engine::Tween;
using engine::Vector3;
using engine::render::ShaderGlobals;

namespace {
// Below this length the plane has no usable direction.
constexpr float kMinNormalLength = 1e-5f;
}  // namespace

void PlaneDissolve::Update() {
  Vector3 up = transform()->up();
  float length = up.magnitude();
  // A near-zero up vector gives a zero normal instead of a division by almost nothing, and the
  // distance below then becomes 0 as well.
  normal = length > kMinNormalLength ? up / length : Vector3::zero();
  ShaderGlobals::SetVector(PlaneNormal, engine::Vector4(normal.x, normal.y, normal.z, 0.f));
  planePoint = transform()->position();
  // This is d in the plane equation dot(n, p) + d = 0: with normal (0, 1, 0) and a point at height
  // 1.5, d is -1.5.
  ShaderGlobals::SetFloat(PlaneDistance, -Vector3::Dot(planePoint, normal));
}

void PlaneDissolve::SetAnimationAndStartDissolveEffect(engine::render::Renderer* currentDinoRenderer, bool inLab) {
  if (!currentDinoRenderer) return;
  StartCoroutine(OneFrameDelayForAnimatorSetup(currentDinoRenderer, inLab));
}

engine::Routine PlaneDissolve::OneFrameDelayForAnimatorSetup(engine::render::Renderer* renderer, bool inLab) {
  engine::Ref<engine::render::Renderer> target(renderer);
  auto* skinned = dynamic_cast<engine::render::SkinnedMeshRenderer*>(renderer);
  ShaderGlobals::EnableKeyword(CALCULATE_DISSOLVE);
  // Keeps the skinned bounds up to date even when the model is out of view, because they are read
  // after the waits; switched off again once they have been used.
  if (skinned) skinned->SetUpdateWhenOffscreen(true);
  // By the second end of frame the animator has posed the model.
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForEndOfFrame();
  engine::render::Renderer* r = target.get();
  // The renderer can be destroyed during the waits. The skinned pointer refers to the same object,
  // so this test covers its use below too.
  if (!r) co_return;
  engine::render::Bounds bounds = r->bounds();
  Vector3 position = r->transform()->position();
  float start = inLab ? bounds.max().y : bounds.min().y;
  _animationHeight = inLab ? bounds.min().y : bounds.max().y;
  transform()->SetPosition({position.x, start, position.z});
  AnimatePlaneHeightAndSphereRadius(inLab);
  if (skinned) skinned->SetUpdateWhenOffscreen(false);
}

void PlaneDissolve::AnimatePlaneHeightAndSphereRadius(bool fromLab) {
  SphereDissolve* sphere = _sphereDissolve.get();
  // OnLabSpawnCompleted turns the sending off at the end of a run, so a new lab reveal has to turn
  // it on again.
  if (fromLab && sphere) sphere->_sendSpherePositionAndRadius = true;
  FadeInPostProcess();
  engine::Ref<PlaneDissolve> self(this);
  auto& plane = *Tween::MoveY(transform(), _animationHeight, _dinoAnimationDuration);
  if (!fromLab) {
    plane.WhenDone([self] {
      if (auto* s = self.get()) s->DIYROnComplete();
    });
    return;
  }
  plane.WhenDone([] { ca::zepho::Audio::FadePlaylist(1); });
  if (!sphere) return;
  sphere->transform()->SetLocalScale(Vector3::zero());
  // The delay equals the plane's travel time, so the sphere starts growing as the plane arrives:
  // with the default 2 s for each, the lab reveal lasts about 4 s.
  Tween::Scale(sphere->transform(), Vector3::one() * _targetScale, _labAnimationDuration)
      ->Delayed(_dinoAnimationDuration)
      .WhenDone([self] {
        if (auto* s = self.get()) s->OnLabSpawnCompleted();
      });
}

void PlaneDissolve::OnLabSpawnCompleted() {
  if (_onLabSpawnCompleted) _onLabSpawnCompleted();
  if (auto* sphere = _sphereDissolve.get()) sphere->_sendSpherePositionAndRadius = false;
  ShaderGlobals::DisableKeyword(CALCULATE_DISSOLVE);
  FadeOutPostProcess();
}

void PlaneDissolve::FadeInPostProcess() {
  engine::render::Volume* volume = _postProcessVolume.get();
  if (!volume) return;
  volume->SetEnabled(true);
  engine::Ref<PlaneDissolve> self(this);
  Tween::Value(0.f, 1.f, _postProcessFadeDuration, [self](float w) {
    if (auto* s = self.get()) s->SetPostProcessWeight(w);
  })->For(volume);
}

void PlaneDissolve::FadeOutPostProcess() {
  engine::render::Volume* volume = _postProcessVolume.get();
  if (!volume) return;
  engine::Ref<PlaneDissolve> self(this);
  engine::Ref<engine::render::Volume> target(volume);
  Tween::Value(1.f, 0.f, _postProcessFadeDuration,
               [self](float w) {
                 if (auto* s = self.get()) s->SetPostProcessWeight(w);
               })
      ->For(volume)
      .WhenDone([target] {
        // Uses its own reference to the volume, so this step does not depend on the component
        // still existing.
        if (auto* v = target.get()) v->SetEnabled(false);
      });
}

void PlaneDissolve::SetPostProcessWeight(float weight) {
  if (auto* volume = _postProcessVolume.get()) volume->weight = weight;
}

void PlaneDissolve::DIYROnComplete() {
  FadeOutPostProcess();
  transform()->SetPosition(transform()->position() + Vector3::up() * PARKED_HEIGHT);
  ShaderGlobals::DisableKeyword(CALCULATE_DISSOLVE);
}
