/*
 * Gives the river its own material instance and rewrites its shader values whenever the paddock
 * lighting reports a set-up. Awake subscribes and OnDisable unsubscribes.
 */
#include "scan/paddock/river_lighting_switch.h"

#include "platform/render/renderer.h"

namespace ca::zepho {

void RiverLightingSwitch::Awake() {
  if (auto* renderer = GetComponent<engine::render::Renderer>()) {
    renderer->material();  // the instance replaces the shared material in the renderer
    _riverMaterial = renderer->sharedMaterial();
  }
  if (auto* switcher = _lightingSwitcher.get()) {
    // Remembered apart from the authored field, so OnDisable unsubscribes from this very switcher
    // even if the field has changed since.
    _listening = switcher;
    _listener = switcher->OnLightingSetupChanged.AddScoped(this, [this](int i) { HandleLightingSetupChange(i); });
  }
}

void RiverLightingSwitch::OnDisable() {
  if (auto* switcher = _listening.get()) switcher->OnLightingSetupChanged.Remove(_listener);
  _listening.reset();
}

void RiverLightingSwitch::HandleLightingSetupChange(int index) {
  // Without a renderer in Awake there is no material to change.
  if (!_riverMaterial) return;
  bool day = index == 0;
  _riverMaterial->SetFloat(Smoothness, day ? _smoothnessDay : _smoothnessNight);
  _riverMaterial->SetFloat(Metallic, day ? _metallicDay : _metallicNight);
  _riverMaterial->SetColor(Tint, day ? _tintDay : _tintNight);
  _riverMaterial->SetFloat(Speed, day ? _speedDay : _speedNight);
  _riverMaterial->SetFloat(Strength, day ? _strengthDay : _strengthNight);
}

}  // namespace ca::zepho
