#include "platform/world/physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/world/collider.h"

namespace engine {

// What the registry's helpers may see of a collider.
struct PhysicsInternals {
  // Brings the placement up to date; true when it changed.
  static bool Sync(const Collider& c) { return c.Sync(); }
  static bool HasShape(const Collider& c) {
    c.Sync();
    return c._hasBounds;
  }
  static std::uint64_t& QueryMark(const Collider& c) { return c._queryMark; }
};

namespace {

// A layer's colliders, and a grid over x and z of their world boxes. The grid is rebuilt
// before a query when a collider of the layer came, went, moved or changed shape; a move of
// anything else only costs a check of each collider's transform chain.
struct Layer {
  std::vector<Collider*> colliders;
  bool dirty = true;
  std::uint64_t stamp = ~std::uint64_t{0};
  float minX = 0, minZ = 0, cell = 1;
  int columns = 0, rows = 0;
  std::vector<std::vector<Collider*>> cells;
  // Colliders that would cover too many cells are checked by every query.
  std::vector<Collider*> oversized;
  Bounds extent;
  bool hasExtent = false;
};

constexpr int kMaxCells = 1 << 16;
constexpr int kMaxCellsPerCollider = 64;

struct Registry {
  std::array<Layer, 32> layers;
  std::uint64_t nextOrder = 1;
  std::uint64_t nextQuery = 1;
  size_t count = 0;
};

Registry& Live() {
  static Registry live;
  static const bool hooked = (Engine::onReset().Add([] { live = Registry(); }), true);
  (void)hooked;
  return live;
}

int CellOf(float v, float origin, float cell, int count) {
  return std::clamp(static_cast<int>(std::floor((v - origin) / cell)), 0, count - 1);
}

void Rebuild(Layer& layer) {
  layer.cells.clear();
  layer.oversized.clear();
  layer.hasExtent = false;
  std::vector<std::pair<Collider*, Bounds>> boxes;
  float sizeSum = 0;
  for (Collider* c : layer.colliders) {
    if (!PhysicsInternals::HasShape(*c)) continue;
    Bounds b = c->bounds();
    boxes.emplace_back(c, b);
    sizeSum += std::max(b.size().x, b.size().z);
    if (!layer.hasExtent) {
      layer.extent = b;
      layer.hasExtent = true;
    } else {
      layer.extent.Encapsulate(b);
    }
  }
  layer.columns = layer.rows = 0;
  if (boxes.empty()) return;
  Vector3 lo = layer.extent.min(), hi = layer.extent.max();
  float width = std::max(hi.x - lo.x, 1e-3f), depth = std::max(hi.z - lo.z, 1e-3f);
  float cell = std::max(sizeSum / static_cast<float>(boxes.size()), 1e-3f);
  while ((width / cell + 1) * (depth / cell + 1) > kMaxCells) cell *= 2;
  layer.cell = cell;
  layer.minX = lo.x;
  layer.minZ = lo.z;
  layer.columns = static_cast<int>(width / cell) + 1;
  layer.rows = static_cast<int>(depth / cell) + 1;
  layer.cells.assign(static_cast<size_t>(layer.columns) * layer.rows, {});
  for (auto& [c, b] : boxes) {
    int c0 = CellOf(b.min().x, layer.minX, cell, layer.columns), c1 = CellOf(b.max().x, layer.minX, cell, layer.columns);
    int r0 = CellOf(b.min().z, layer.minZ, cell, layer.rows), r1 = CellOf(b.max().z, layer.minZ, cell, layer.rows);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerCollider) {
      layer.oversized.push_back(c);
      continue;
    }
    for (int r = r0; r <= r1; ++r)
      for (int col = c0; col <= c1; ++col) layer.cells[static_cast<size_t>(r) * layer.columns + col].push_back(c);
  }
}

void Refresh(Layer& layer) {
  std::uint64_t now = Transform::changeCount();
  if (!layer.dirty && layer.stamp == now) return;
  bool moved = layer.dirty;
  // Every collider is brought up to date, even once a move has been found.
  for (Collider* c : layer.colliders) moved = PhysicsInternals::Sync(*c) || moved;
  layer.stamp = now;
  if (moved) {
    Rebuild(layer);
    layer.dirty = false;
  }
}

// Calls visit(collider) once for every live collider on the mask whose grid cells touch the
// x-z box [x0, x1] x [z0, z1].
template <typename F>
void ForCandidates(int layerMask, float x0, float z0, float x1, float z1, F&& visit) {
  auto& live = Live();
  const std::uint64_t query = live.nextQuery++;
  auto once = [&](Collider* c) {
    std::uint64_t& mark = PhysicsInternals::QueryMark(*c);
    if (c->IsDestroyed() || mark == query) return;
    mark = query;
    visit(c);
  };
  for (int index = 0; index < 32; ++index) {
    if (!((static_cast<unsigned>(layerMask) >> index) & 1u)) continue;
    Layer& layer = live.layers[index];
    if (layer.colliders.empty()) continue;
    Refresh(layer);
    for (Collider* c : layer.oversized) once(c);
    if (layer.columns == 0) continue;
    Vector3 lo = layer.extent.min(), hi = layer.extent.max();
    if (x1 < lo.x || x0 > hi.x || z1 < lo.z || z0 > hi.z) continue;
    int c0 = CellOf(x0, layer.minX, layer.cell, layer.columns), c1 = CellOf(x1, layer.minX, layer.cell, layer.columns);
    int r0 = CellOf(z0, layer.minZ, layer.cell, layer.rows), r1 = CellOf(z1, layer.minZ, layer.cell, layer.rows);
    for (int r = r0; r <= r1; ++r)
      for (int col = c0; col <= c1; ++col)
        for (Collider* c : layer.cells[static_cast<size_t>(r) * layer.columns + col]) once(c);
  }
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

void Physics::Register(Collider* c) {
  if (c->_registeredLayer >= 0) return;
  auto& live = Live();
  int index = c->gameObject()->layer();
  if (index < 0 || index >= 32) return;
  Layer& layer = live.layers[index];
  c->_registeredLayer = index;
  c->_slot = layer.colliders.size();
  if (c->_activationOrder == 0) c->_activationOrder = live.nextOrder++;
  layer.colliders.push_back(c);
  layer.dirty = true;
  ++live.count;
}

void Physics::Unregister(Collider* c) {
  if (c->_registeredLayer < 0) return;
  auto& live = Live();
  Layer& layer = live.layers[c->_registeredLayer];
  auto& bucket = layer.colliders;
  if (c->_slot < bucket.size() && bucket[c->_slot] == c) {
    bucket[c->_slot] = bucket.back();
    bucket[c->_slot]->_slot = c->_slot;
    bucket.pop_back();
    --live.count;
  }
  layer.dirty = true;
  c->_registeredLayer = -1;
}

void Physics::Relayer(Collider* c) {
  if (c->_registeredLayer < 0) return;
  // Moving layers keeps the collider's place in the activation order.
  Unregister(c);
  Register(c);
}

void Physics::ShapeChanged(Collider* c) {
  if (c->_registeredLayer >= 0) Live().layers[c->_registeredLayer].dirty = true;
}

size_t Physics::ActiveColliderCount() { return Live().count; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || maxDistance < 0) return false;
  // The part of the ray the grid needs to see: to its end, or (without one) far enough to
  // leave every layer's extent.
  float reach = maxDistance;
  if (!std::isfinite(reach)) {
    reach = 0;
    auto& live = Live();
    for (int index = 0; index < 32; ++index) {
      Layer& layer = live.layers[index];
      if (!((static_cast<unsigned>(layerMask) >> index) & 1u) || layer.colliders.empty()) continue;
      Refresh(layer);
      if (!layer.hasExtent) continue;
      reach = std::max(reach, Vector3::Distance(origin, layer.extent.center) + layer.extent.extents.magnitude());
    }
  }
  Vector3 end = origin + dir * reach;
  bool found = false;
  RaycastHit best;
  best.distance = maxDistance;
  ForCandidates(layerMask, std::min(origin.x, end.x), std::min(origin.z, end.z), std::max(origin.x, end.x),
                std::max(origin.z, end.z), [&](Collider* c) {
                  float enter;
                  if (!c->bounds().IntersectRay(origin, dir, best.distance, enter)) return;
                  const Matrix4x4& toLocal = c->worldToLocal();
                  float t;
                  Vector3 localNormal;
                  if (!c->RaycastLocal(toLocal.MultiplyPoint3x4(origin), toLocal.MultiplyVector(dir), best.distance, t,
                                       localNormal))
                    return;
                  // Of two hits at the same distance, the collider active first wins.
                  if (found && (t > best.distance ||
                                (t == best.distance && c->_activationOrder > best.collider->_activationOrder)))
                    return;
                  found = true;
                  best.distance = t;
                  best.point = origin + dir * t;
                  // Normals go through the inverse transpose, so that scaling keeps them perpendicular.
                  best.normal = toLocal.transpose().MultiplyVector(localNormal).normalized();
                  best.collider = c;
                });
  if (found) hit = best;
  return found;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
  std::vector<Collider*> out;
  if (radius < 0) return out;
  Bounds sphereBox(position, Vector3::one() * (2 * radius));
  ForCandidates(layerMask, position.x - radius, position.z - radius, position.x + radius, position.z + radius,
                [&](Collider* c) {
                  if (c->bounds().Intersects(sphereBox) && c->OverlapsSphere(position, radius)) out.push_back(c);
                });
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->_activationOrder < b->_activationOrder; });
  return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results, int layerMask) {
  auto all = OverlapSphere(position, radius, layerMask);
  int n = static_cast<int>(std::min(all.size(), results.size()));
  std::copy_n(all.begin(), n, results.begin());
  return n;
}

}  // namespace engine
