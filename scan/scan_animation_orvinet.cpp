/*
 * Shows the holder and plays the timeline on ToggleScanAnimation, and undoes both on Stop. Awake
 * hides the holder so that nothing shows before the first scan. Without a director the reported
 * time is 0.
 */
#include "scan/scan_animation_orvinet.h"

namespace ca::zepho {

void ScanAnimationOrvinet::Awake() {
  if (auto* holder = _animationHolder.get()) holder->SetActive(false);
}

void ScanAnimationOrvinet::ToggleScanAnimation() {
  if (auto* holder = _animationHolder.get()) holder->SetActive(true);
  if (auto* director = _playableDirector.get()) director->Play();
}

float ScanAnimationOrvinet::GetAnimationTime() {
  auto* director = _playableDirector.get();
  return director ? static_cast<float>(director->duration()) : 0.f;
}

void ScanAnimationOrvinet::Stop() {
  if (auto* director = _playableDirector.get()) director->Stop();
  if (auto* holder = _animationHolder.get()) holder->SetActive(false);
}

}  // namespace ca::zepho
