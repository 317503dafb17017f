/*
 * Switches two objects from the orientation service's current value and then from its change
 * event, to which it is subscribed only while enabled.
 */
#include "framework/mobile/orientation_tracker.h"

#include "framework/mobile/device_orientation.h"

namespace ca::zepho::mobile {

void OrientationTracker::Configure(engine::GameObject* portrait, engine::GameObject* landscape) {
  _portrait = portrait;
  _landscape = landscape;
  // While inactive the children are left alone; OnEnable applies the orientation later.
  if (isActiveAndEnabled()) Apply(DeviceOrientation::_current());
}

void OrientationTracker::OnEnable() {
  Apply(DeviceOrientation::_current());
  _subscription = DeviceOrientation::_onOrientationChanged().AddScoped(this, [this](Orientation o) { Apply(o); });
}

void OrientationTracker::OnDisable() {
  DeviceOrientation::_onOrientationChanged().Remove(_subscription);
  _subscription = 0;
}

void OrientationTracker::Apply(Orientation orientation) {
  // None counts as portrait, so of two configured children exactly one is switched on.
  bool landscape = orientation == Orientation::Landscape;
  if (auto* p = _portrait.get()) p->SetActive(!landscape);
  if (auto* l = _landscape.get()) l->SetActive(landscape);
}

}  // namespace ca::zepho::mobile
