#pragma once
// The standard easing equations: each takes the time elapsed t, the start value b, the
// total change c and the duration d, and gives the eased value, in single precision.
//
// Constants: Back overshoots by 1.70158 (scaled by 1.525 in the in-out form); Elastic
// uses a period of d x 0.3 (d x 0.3 x 1.5 in the in-out form) and a shift of a quarter
// period; Bounce has its segments at 1/2.75, 2/2.75 and 2.5/2.75 with factor 7.5625. The
// out-in forms run the out curve over the first half of the change and the in curve over
// the second.

namespace ca::zepho {

class Easing {
 public:
  static float Linear(float t, float b, float c, float d);
  static float QuadEaseIn(float t, float b, float c, float d);
  static float QuadEaseOut(float t, float b, float c, float d);
  static float QuadEaseInOut(float t, float b, float c, float d);
  static float QuadEaseOutIn(float t, float b, float c, float d);
  static float CubicEaseIn(float t, float b, float c, float d);
  static float CubicEaseOut(float t, float b, float c, float d);
  static float CubicEaseInOut(float t, float b, float c, float d);
  static float CubicEaseOutIn(float t, float b, float c, float d);
  static float QuartEaseIn(float t, float b, float c, float d);
  static float QuartEaseOut(float t, float b, float c, float d);
  static float QuartEaseInOut(float t, float b, float c, float d);
  static float QuartEaseOutIn(float t, float b, float c, float d);
  static float QuintEaseIn(float t, float b, float c, float d);
  static float QuintEaseOut(float t, float b, float c, float d);
  static float QuintEaseInOut(float t, float b, float c, float d);
  static float QuintEaseOutIn(float t, float b, float c, float d);
  static float SineEaseIn(float t, float b, float c, float d);
  static float SineEaseOut(float t, float b, float c, float d);
  static float SineEaseInOut(float t, float b, float c, float d);
  static float SineEaseOutIn(float t, float b, float c, float d);
  static float ExpoEaseIn(float t, float b, float c, float d);
  static float ExpoEaseOut(float t, float b, float c, float d);
  static float ExpoEaseInOut(float t, float b, float c, float d);
  static float ExpoEaseOutIn(float t, float b, float c, float d);
  static float CircEaseIn(float t, float b, float c, float d);
  static float CircEaseOut(float t, float b, float c, float d);
  static float CircEaseInOut(float t, float b, float c, float d);
  static float CircEaseOutIn(float t, float b, float c, float d);
  static float ElasticEaseIn(float t, float b, float c, float d);
  static float ElasticEaseOut(float t, float b, float c, float d);
  static float ElasticEaseInOut(float t, float b, float c, float d);
  static float ElasticEaseOutIn(float t, float b, float c, float d);
  static float BounceEaseIn(float t, float b, float c, float d);
  static float BounceEaseOut(float t, float b, float c, float d);
  static float BounceEaseInOut(float t, float b, float c, float d);
  static float BounceEaseOutIn(float t, float b, float c, float d);
  static float BackEaseIn(float t, float b, float c, float d);
  static float BackEaseOut(float t, float b, float c, float d);
  static float BackEaseInOut(float t, float b, float c, float d);
  static float BackEaseOutIn(float t, float b, float c, float d);
};

}  // namespace ca::zepho
