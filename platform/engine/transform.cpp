#include <algorithm>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace engine {

namespace {
const std::vector<std::shared_ptr<GameObject>>& Siblings(const GameObject* o) {
  if (o->parentObject()) return o->parentObject()->children();
  return o->scene()->roots();
}

void NotifyParentChanged(GameObject* o) {
  KeptCopy<std::shared_ptr<Component>> comps(o->components());
  for (auto& c : comps)
    if (!c->IsDestroyed()) Engine::InvokeHook(c.get(), "OnTransformParentChanged", [&c] { c->OnTransformParentChanged(); });
  KeptCopy<std::shared_ptr<GameObject>> children(o->children());
  for (auto& ch : children) NotifyParentChanged(ch.get());
}
}  // namespace

Transform* Transform::parent() const {
  auto* p = gameObject() ? gameObject()->parentObject() : nullptr;
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (!self || self->IsDestroyed()) return;
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) {
    Debug::LogError("Cannot make '" + self->name() + "' a child of its own descendant");
    return;
  }
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  bool wasActive = self->activeInHierarchy();
  self->Reparent(newParent ? newParent->gameObject() : nullptr);
  Touch();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
    SetLocalScale(Vector3(div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)));
  }
  NotifyParentChanged(self);
  bool nowActive = self->activeInHierarchy();
  if (wasActive != nowActive && !self->UnderConstruction()) GameObject::ActivationPass(self, nowActive);
}

int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0; }

Transform* Transform::GetChild(int index) const {
  const auto& ch = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return ch[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    Transform* next = nullptr;
    for (auto& ch : cur->gameObject()->children()) {
      if (!ch->IsDestroyed() && ch->name() == part) {
        next = ch->transform();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  const auto& sib = Siblings(gameObject());
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == gameObject()) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  auto& sib = const_cast<std::vector<std::shared_ptr<GameObject>>&>(Siblings(self));
  auto it = std::find_if(sib.begin(), sib.end(), [self](auto& p) { return p.get() == self; });
  if (it == sib.end()) return;
  auto keep = *it;
  sib.erase(it);
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, keep);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

Transform::~Transform() {
  if (_moveNoted && _onGone) _onGone(this);
}

void Transform::SetLocalPosition(const Vector3& v) {
  _localPosition = v;
  Touch();
  OnLocalChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  _localRotation = q;
  Touch();
  OnLocalChanged();
}
void Transform::SetLocalScale(const Vector3& v) {
  _localScale = v;
  Touch();
  OnLocalChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
  if (Transform* p = parent()) return p->localToWorldMatrix() * local;
  return local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
  if (Transform* p = parent()) return p->localToWorldMatrix().MultiplyPoint3x4(_localPosition);
  return _localPosition;
}

void Transform::SetPosition(const Vector3& v) {
  if (Transform* p = parent()) {
    SetLocalPosition(p->worldToLocalMatrix().MultiplyPoint3x4(v));
  } else {
    SetLocalPosition(v);
  }
}

Quaternion Transform::rotation() const {
  if (Transform* p = parent()) return p->rotation() * _localRotation;
  return _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  if (Transform* p = parent()) {
    SetLocalRotation(Quaternion::Inverse(p->rotation()) * q);
  } else {
    SetLocalRotation(q);
  }
}

Vector3 Transform::lossyScale() const {
  Vector3 s = _localScale;
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->_localScale);
  return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::CopyFrom(const Transform& other) {
  _localPosition = other._localPosition;
  _localRotation = other._localRotation;
  _localScale = other._localScale;
  Touch();
}

}  // namespace engine
