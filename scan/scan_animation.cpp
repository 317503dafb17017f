/*
 * Each enable sets the roll afresh from the current orientation: _zRotationWhenPortrait in
 * portrait, 0 in any other.
 */
#include "scan/scan_animation.h"

#include "framework/mobile/device_orientation.h"

namespace ca::zepho {

void ScanAnimation::OnEnable() {
  bool portrait = mobile::DeviceOrientation::_current() == mobile::Orientation::Portrait;
  transform()->SetLocalEulerAngles({0, 0, portrait ? _zRotationWhenPortrait : 0.f});
}

}  // namespace ca::zepho
