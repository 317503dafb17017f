#include "platform/render/geometry.h"

namespace engine::render {

void Bounds::SetMinMax(Vector3 minimum, Vector3 maximum) {
  center = (minimum + maximum) * 0.5f;
  extents = (maximum - minimum) * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

Bounds Bounds::Transformed(const Matrix4x4& m) const {
  Bounds out(m.MultiplyPoint3x4(center), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{(i & 1) ? extents.x : -extents.x, (i & 2) ? extents.y : -extents.y,
                   (i & 4) ? extents.z : -extents.z};
    out.Encapsulate(m.MultiplyPoint3x4(center + corner));
  }
  return out;
}

}  // namespace engine::render
