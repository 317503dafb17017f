#pragma once
// The screen's diagonal in inches and whether the device counts as a tablet, computed once
// at first use (later changes of resolution are not followed).
namespace ca::zepho::mobile {

class ScreenInfo {
 public:
  static constexpr float TABLET_DIAG_INCHES = 6.5f;
  static constexpr float TABLET_MIN_RATIO = 2.0f;

  // 0 unless the device is handheld and reports a density.
  static float _diagonalLength();
  // A handheld Android or iOS device whose long side is less than twice its short side and
  // whose diagonal is over 6.5 inches.
  static bool _isTablet();

  static void ResetForTests();
};

}  // namespace ca::zepho::mobile
