#include "platform/physics/physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "platform/engine/engine.h"

namespace engine::physics {

namespace {

struct Entry {
  Ref<Collider> collider;
  std::uint64_t order;
};

struct PhysicsState {
  std::vector<Entry> colliders;  // in registration order
  std::uint64_t nextOrder = 0;
  std::set<std::pair<std::uint64_t, std::uint64_t>> pairs;  // by collider instance ids
  std::array<std::uint32_t, 32> ignored{};                  // per layer, the layers it ignores
  bool hooked = false;
};

void ResetState();

PhysicsState& P() {
  static PhysicsState s;
  if (!s.hooked) {
    s.hooked = true;
    Engine::onInputStep().Add([] { Physics::Simulate(); });
    Engine::onReset().Add([] { ResetState(); });
  }
  return s;
}

void ResetState() {
  auto& s = P();
  s.colliders.clear();
  s.pairs.clear();
  s.nextOrder = 0;
  s.ignored.fill(0);
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

std::vector<Collider*> Live() {
  std::vector<Collider*> out;
  for (auto& e : P().colliders) {
    Collider* c = e.collider.get();
    if (c && c->participating()) out.push_back(c);
  }
  return out;
}

template <typename F>
void Tell(Collider* self, F call) {
  GameObject* o = self->gameObject();
  if (!o || o->IsDestroyed()) return;
  for (Component* c : o->GetComponents<Component>()) {
    auto* r = dynamic_cast<ITriggerReceiver*>(c);
    if (!r) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    Engine::InvokeHook(c, "OnTrigger", [&] { call(*r); });
  }
}

// The polygon of (s, t) points kept by the half-plane a*s + b*t <= c.
using Poly = std::vector<std::array<float, 2>>;
Poly Clip(const Poly& in, float a, float b, float c) {
  Poly out;
  size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const auto& p = in[i];
    const auto& q = in[(i + 1) % n];
    float fp = a * p[0] + b * p[1] - c;
    float fq = a * q[0] + b * q[1] - c;
    if (fp <= 0) out.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      float k = fp / (fp - fq);
      out.push_back({p[0] + k * (q[0] - p[0]), p[1] + k * (q[1] - p[1])});
    }
  }
  return out;
}

// The smallest travel t in [0, maxT] at which some point of the segment p1 + s (p2 - p1),
// s in [0, 1], moved by t * dir lies in the box; false when none does.
bool SweepSegment(Vector3 p1, Vector3 p2, Vector3 dir, float maxT, const WorldBox& box, float& t) {
  Poly poly{{0, 0}, {1, 0}, {1, maxT}, {0, maxT}};
  Vector3 e = p2 - p1;
  const float lo[3] = {box.min.x, box.min.y, box.min.z};
  const float hi[3] = {box.max.x, box.max.y, box.max.z};
  const float p[3] = {p1.x, p1.y, p1.z};
  const float es[3] = {e.x, e.y, e.z};
  const float ds[3] = {dir.x, dir.y, dir.z};
  for (int k = 0; k < 3 && !poly.empty(); ++k) {
    // lo <= p + s e + t d <= hi
    poly = Clip(poly, es[k], ds[k], hi[k] - p[k]);
    if (!poly.empty()) poly = Clip(poly, -es[k], -ds[k], p[k] - lo[k]);
  }
  if (poly.empty()) return false;
  t = maxT;
  for (const auto& v : poly) t = std::min(t, v[1]);
  t = std::max(t, 0.f);
  return true;
}

}  // namespace

bool WorldBox::Overlaps(const WorldBox& o) const {
  return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y && min.z < o.max.z && o.min.z < max.z;
}

WorldBox Collider::bounds() const {
  Matrix4x4 m = transform()->localToWorldMatrix();
  Vector3 half = size * 0.5f;
  WorldBox box{Vector3{INFINITY, INFINITY, INFINITY}, Vector3{-INFINITY, -INFINITY, -INFINITY}};
  for (int i = 0; i < 8; ++i) {
    Vector3 corner =
        center + Vector3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
    Vector3 w = m.MultiplyPoint3x4(corner);
    box.min = Vector3::Min(box.min, w);
    box.max = Vector3::Max(box.max, w);
  }
  return box;
}

void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }

void Physics::Register(Collider* c) {
  auto& s = P();
  for (auto& e : s.colliders)
    if (e.collider.get() == c) return;
  s.colliders.push_back({Ref<Collider>(c), s.nextOrder++});
}

void Physics::Unregister(Collider* c) {
  auto& s = P();
  std::uint64_t id = c->GetInstanceID();
  std::erase_if(s.colliders, [c](const Entry& e) { return e.collider.get() == c || !e.collider; });
  std::erase_if(s.pairs, [id](const auto& p) { return p.first == id || p.second == id; });
}

std::vector<Collider*> Physics::Colliders() { return Live(); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  auto& s = P();
  auto set = [&](int a, int b) {
    if (ignore)
      s.ignored[static_cast<size_t>(a)] |= (1u << b);
    else
      s.ignored[static_cast<size_t>(a)] &= ~(1u << b);
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (P().ignored[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

void Physics::Simulate() {
  auto& s = P();
  std::vector<Collider*> live = Live();
  std::vector<WorldBox> boxes;
  boxes.reserve(live.size());
  for (Collider* c : live) boxes.push_back(c->bounds());

  std::set<std::pair<std::uint64_t, std::uint64_t>> now;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
      if (GetIgnoreLayerCollision(live[i]->gameObject()->layer(), live[j]->gameObject()->layer())) continue;
      if (!boxes[i].Overlaps(boxes[j])) continue;
      auto key = std::make_pair(live[i]->GetInstanceID(), live[j]->GetInstanceID());
      now.insert(key);
      if (!s.pairs.count(key)) entered.emplace_back(live[i], live[j]);
    }
  }
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> exited;
  for (const auto& key : s.pairs) {
    if (now.count(key)) continue;
    Collider* a = nullptr;
    Collider* b = nullptr;
    for (Collider* c : live) {
      if (c->GetInstanceID() == key.first) a = c;
      if (c->GetInstanceID() == key.second) b = c;
    }
    if (a && b) exited.emplace_back(a, b);
  }
  s.pairs = std::move(now);

  for (auto& [a, b] : entered) {
    if (a && b) Tell(a.get(), [&](ITriggerReceiver& r) { r.OnTriggerEnter(b.get()); });
    if (a && b) Tell(b.get(), [&](ITriggerReceiver& r) { r.OnTriggerEnter(a.get()); });
  }
  for (auto& [a, b] : exited) {
    if (a && b) Tell(a.get(), [&](ITriggerReceiver& r) { r.OnTriggerExit(b.get()); });
    if (a && b) Tell(b.get(), [&](ITriggerReceiver& r) { r.OnTriggerExit(a.get()); });
  }
}

int Physics::CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float /*radius*/, Vector3 direction, RaycastHit* results,
                                 int maxResults, float maxDistance, int layerMask) {
  if (!results || maxResults <= 0) return 0;
  struct Found {
    Collider* c;
    float t;
    size_t order;
  };
  std::vector<Found> found;
  std::vector<Collider*> live = Live();
  for (size_t i = 0; i < live.size(); ++i) {
    Collider* c = live[i];
    int layer = c->gameObject()->layer();
    if (!ValidLayer(layer) || !(static_cast<unsigned>(layerMask) & (1u << layer))) continue;
    float t = 0;
    if (SweepSegment(p1, p2, direction, maxDistance, c->bounds(), t)) found.push_back({c, t, i});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.t < b.t; });
  int n = std::min(maxResults, static_cast<int>(found.size()));
  for (int i = 0; i < n; ++i) results[i] = RaycastHit{found[static_cast<size_t>(i)].c, found[static_cast<size_t>(i)].t};
  return n;
}

}  // namespace engine::physics
