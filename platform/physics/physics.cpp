/*
 * Runs the Bullet simulation for the engine, reports contacts to components and answers ray, sweep
 * and overlap queries. A single world is made on first use and dropped at engine reset. A
 * registered collider has its own collision object, used for queries and triggers, while a rigid
 * body has a second object whose compound shape is built from its solid colliders. Moved
 * transforms are only noted; Flush places what lies under them before a step or a query. Step then
 * flushes, drives the wheels, simulates, writes the bodies back to their transforms, compares
 * contacts with those of the step before and finally calls the receivers. Enable order breaks ties
 * and fixes the order of results.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/kept_copy.h"
#include "platform/engine/log.h"
#include "platform/physics/world.h"

namespace engine {

// One body's wheels as a Bullet ray vehicle. `wheels`, `ground` and the vehicle's own wheel list
// share one index, so RebuildVehicle fills them together and replaces them as a whole.
struct PhysicsWorld::Vehicle {
  std::unique_ptr<btVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<WheelCollider*> wheels;  // by wheel index
  std::vector<Collider*> ground;       // the collider under each wheel at the last step
  // Counts the rays cast since ApplyWheels set it to 0. Bullet does not tell the raycaster which
  // wheel it asks for, so the order of the calls has to stand for the index.
  size_t cast = 0;
};

std::uint64_t OrderOf(const Collider* c);

namespace {

std::unique_ptr<PhysicsWorld> gWorld;
// Stands in for a null shape, so a registered object has a shape even when its collider's is
// empty.
btEmptyShape gEmpty;

// Bullet's vehicle model turns positive engine force and steering the other way round from
// the engine's convention (forward +z, positive angles turn right); these fix the signs.
constexpr float kAxleSign = 1.f;
constexpr float kEngineSign = -1.f;
constexpr float kSteerSign = 1.f;

void OnMoved(Transform* t) {
  if (gWorld) gWorld->moved.push_back(t);
}
// Entries are nulled rather than erased; Flush and the world's destructor skip nulls.
void OnGone(Transform* t) {
  if (!gWorld) return;
  for (auto& m : gWorld->moved)
    if (m == t) m = nullptr;
}

int LayerOf(const Component* c) { return c && c->gameObject() ? c->gameObject()->layer() : 0; }
// Mask 5 (binary 101) takes layers 0 and 2. The range check keeps the shift defined, and a layer
// outside 0 to 31 matches no mask.
bool InMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// Decides which pairs the broadphase keeps: body with body, moving body with a solid collider that
// has no body, and collider with collider when at least one is a trigger. Two solid collider
// objects are refused, since their contact is simulated through the bodies. The answer is taken
// when a pair forms, so a change to a layer, trigger flag or body needs Refilter.
struct Filter : btOverlapFilterCallback {
  PhysicsWorld* w;
  explicit Filter(PhysicsWorld* world) : w(world) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    Collider* ca = PhysicsWorld::ColliderOf(a);
    Collider* cb = PhysicsWorld::ColliderOf(b);
    Rigidbody* ra = PhysicsWorld::BodyObjectOf(a);
    Rigidbody* rb = PhysicsWorld::BodyObjectOf(b);
    // Two kinematic bodies have nothing to solve between them, so they form no pair.
    if (ra && rb) return !(ra->isKinematic() && rb->isKinematic()) && w->LayersMeet(LayerOf(ra), LayerOf(rb));
    if (ra || rb) {
      // A body meets the solid colliders that are not part of a body; triggers and the
      // colliders of bodies are met through the colliders' own objects.
      Collider* c = ca ? ca : cb;
      Rigidbody* r = ra ? ra : rb;
      return c && !c->isTrigger() && !c->attachedRigidbody() && !r->isKinematic() &&
             w->LayersMeet(LayerOf(c), LayerOf(r));
    }
    if (!ca || !cb || (!ca->isTrigger() && !cb->isTrigger())) return false;
    Rigidbody* ba = ca->attachedRigidbody();
    Rigidbody* bb = cb->attachedRigidbody();
    // The parts of one body do not trigger each other.
    if (ba && ba == bb) return false;
    // Two colliders that have no body and have not moved since they were added stay unpaired, even
    // when they overlap. Place marks the first move and refilters, so the pair can form then.
    return w->Moves(ca) || w->Moves(cb) ? w->LayersMeet(LayerOf(ca), LayerOf(cb)) : false;
  }
};

// The collider objects a query may see.
bool Visible(const btCollisionObject* o, int mask) {
  // A body's own object gives no collider here, so a query meets a collider through its own object
  // and not a second time through the compound. Triggers are visible to queries as well.
  Collider* c = PhysicsWorld::ColliderOf(o);
  return c && InMask(LayerOf(c), mask);
}

// Keeps the nearest hit. The value returned to Bullet becomes the new end of the ray, so returning
// the old fraction leaves a refused hit without effect.
struct ClosestRay : btCollisionWorld::RayResultCallback {
  int mask;
  const btCollisionObject* best = nullptr;
  btVector3 normal;
  int part = -1, triangle = -1;
  explicit ClosestRay(int m) : mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Visible(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A ray that starts inside a shape does not hit it.
    if (r.m_hitFraction <= 0) return m_closestHitFraction;
    // Equal fractions go to the collider that was enabled first: with orders 3 and 7 at fraction
    // 0.25, order 3 is kept.
    bool better = !best || r.m_hitFraction < m_closestHitFraction ||
                  (r.m_hitFraction == m_closestHitFraction &&
                   OrderOf(PhysicsWorld::ColliderOf(r.m_collisionObject)) < OrderOf(PhysicsWorld::ColliderOf(best)));
    if (!better) return m_closestHitFraction;
    best = r.m_collisionObject;
    m_collisionObject = best;
    m_closestHitFraction = r.m_hitFraction;
    normal = normalInWorldSpace ? r.m_hitNormalLocal : best->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1;
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return m_closestHitFraction;
  }
};

// Collects one hit per object, the nearest. Returning 1 keeps the ray at full length, so objects
// behind the first are still reported; a mesh crossed several times keeps only its nearest
// triangle.
struct AllRays : btCollisionWorld::RayResultCallback {
  int mask;
  struct Found {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
    int triangle;
  };
  std::vector<Found> found;
  explicit AllRays(int m) : mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Visible(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction <= 0) return 1;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    int tri = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    for (auto& f : found) {
      if (f.object != r.m_collisionObject) continue;
      if (r.m_hitFraction < f.fraction) f = {r.m_collisionObject, r.m_hitFraction, n, tri};
      return 1;
    }
    found.push_back({r.m_collisionObject, r.m_hitFraction, n, tri});
    m_collisionObject = r.m_collisionObject;
    return 1;
  }
};

// Like AllRays for a moving convex shape: one entry per object at its smallest fraction, with the
// sweep kept at full length. A fraction of 0 is accepted here.
struct Sweep : btCollisionWorld::ConvexResultCallback {
  int mask;
  struct Found {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 point, normal;
  };
  std::vector<Found> found;
  explicit Sweep(int m) : mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Visible(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    for (auto& f : found) {
      if (f.object != r.m_hitCollisionObject) continue;
      if (r.m_hitFraction < f.fraction) f = {r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, n};
      return 1;
    }
    found.push_back({r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, n});
    return 1;
  }
};

// Colliders that a shape placed in the world reaches into; `touching` also takes shapes that
// only touch.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  int mask;
  bool touching;
  // The probe that stands for the query's shape; the other object of a contact is the one found.
  const btCollisionObject* self;
  std::vector<const btCollisionObject*> found;
  std::vector<btVector3> points;
  Overlaps(int m, bool touch, const btCollisionObject* s) : mask(m), touching(touch), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Visible(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A gap of 0.00005 counts when `touching` is set and not otherwise; without it the shapes must
    // really reach into each other.
    if (touching ? cp.getDistance() > 1e-4f : cp.getDistance() >= 0) return 0;
    const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    // The first contact point of an object is the one kept, and `found` and `points` grow
    // together, so one index serves both.
    if (std::find(found.begin(), found.end(), other) == found.end()) {
      found.push_back(other);
      points.push_back(a->getCollisionObject() == self ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
    }
    return 0;
  }
};

// Whether two colliders' shapes reach into each other.
struct PairTest : btCollisionWorld::ContactResultCallback {
  bool found = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Shapes that only touch, at distance 0, do not overlap as triggers.
    if (cp.getDistance() < 0) found = true;
    return 0;
  }
};

// A contact on a mesh's triangle takes the normal of the surface there rather than of the
// triangle's edge, so bodies slide over the mesh's inner edges instead of catching on them.
bool SmoothMeshContacts(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int partA, int indexA,
                        const btCollisionObjectWrapper* b, int partB, int indexB) {
  // The mesh can be on either side of the contact. Bullet's helper returns at once when its first
  // object is not a triangle, so one of the two calls does nothing in an ordinary mesh contact.
  btAdjustInternalEdgeContacts(cp, b, a, partB, indexB);
  btAdjustInternalEdgeContacts(cp, a, b, partA, indexA);
  return true;
}

// The custom material flag is what makes Bullet call SmoothMeshContacts for a solid mesh. A
// trigger gets no contact response instead.
int StaticFlags(const Collider* c) {
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  else if (dynamic_cast<const MeshCollider*>(c)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  return flags;
}

// The ray vehicle with each suspension pushing the body along its wheel's travel, as a wheel
// collider's does: a ray meeting a bump's steep face lifts the wheel over it rather than
// pushing the whole body back. Grip, drive and brakes are the vehicle model's own.
class WheelVehicle : public btRaycastVehicle {
 public:
  using btRaycastVehicle::btRaycastVehicle;
  // Takes the place of the base class's update and keeps its order: rays need the wheel
  // transforms, the suspension needs the rays, and friction needs the suspension forces.
  void updateVehicle(btScalar step) override {
    btRigidBody* chassis = getRigidBody();
    for (int i = 0; i < getNumWheels(); ++i) updateWheelTransform(i, false);
    // One ray per wheel in index order; WheelRaycaster finds the wheel by counting these calls.
    for (int i = 0; i < getNumWheels(); ++i) rayCast(m_wheelInfo[i]);
    updateSuspension(step);
    for (int i = 0; i < getNumWheels(); ++i) {
      btWheelInfo& wheel = m_wheelInfo[i];
      if (!wheel.m_raycastInfo.m_isInContact) continue;
      btScalar force = std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce);
      btVector3 up = -wheel.m_raycastInfo.m_wheelDirectionWS;
      // The impulse is force times step, so 3000 over 0.02 s gives 60. It acts at the contact
      // point, measured from the centre of mass, so it also pitches and rolls the body.
      chassis->applyImpulse(up * force * step, wheel.m_raycastInfo.m_contactPointWS - chassis->getCenterOfMassPosition());
    }
    updateFriction(step);
    const btVector3 forward = getForwardVector();
    for (int i = 0; i < getNumWheels(); ++i) {
      btWheelInfo& wheel = m_wheelInfo[i];
      if (wheel.m_raycastInfo.m_isInContact) {
        btVector3 relative = wheel.m_raycastInfo.m_hardPointWS - chassis->getCenterOfMassPosition();
        // Forward with its part along the ground normal taken out, so a wheel on a slope turns by
        // the distance covered along the slope.
        btVector3 along = forward - wheel.m_raycastInfo.m_contactNormalWS * forward.dot(wheel.m_raycastInfo.m_contactNormalWS);
        // Distance over radius is the angle: 10 m/s for 0.02 s on a 0.5 m wheel turns it by 0.4
        // radians.
        wheel.m_deltaRotation = along.dot(chassis->getVelocityInLocalPoint(relative)) * step / wheel.m_wheelsRadius;
      }
      wheel.m_rotation += wheel.m_deltaRotation;
      // A wheel off the ground keeps turning and loses one percent of its turn at each step; a
      // wheel in contact gets a new value above.
      wheel.m_deltaRotation *= btScalar(0.99);
    }
  }
};

class WheelRaycaster : public btVehicleRaycaster {
 public:
  // Keeps a raw pointer to the Vehicle that owns it, so that Vehicle must stay at its address for
  // the raycaster's whole life.
  WheelRaycaster(PhysicsWorld* w, Rigidbody* self, PhysicsWorld::Vehicle* v) : _w(w), _self(self), _v(v) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Ground : btCollisionWorld::ClosestRayResultCallback {
      PhysicsWorld* w;
      Rigidbody* self;
      Ground(const btVector3& f, const btVector3& t, PhysicsWorld* world, Rigidbody* s)
          : ClosestRayResultCallback(f, t), w(world), self(s) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Wheels stand on solid colliders only, never on those of their own body, and pass through
        // layers set to ignore the body's layer.
        return c && !c->isTrigger() && c->attachedRigidbody() != self && w->LayersMeet(LayerOf(c), LayerOf(self));
      }
    };
    size_t index = _v->wheels.empty() ? 0 : _v->cast++ % _v->wheels.size();
    // The ray ends where the wheel hangs at the bottom of its travel.
    btVector3 end = to;
    if (index < _v->wheels.size()) {
      const WheelCollider* w = _v->wheels[index];
      btVector3 span = to - from;
      btScalar reach = w->suspensionDistance() + w->radius();
      // With a travel of 0.3 and a radius of 0.4 the wheel reaches 0.7, so a ray of 1.0 is cut to
      // 0.7.
      if (span.length() > reach) end = from + span.normalized() * reach;
    }
    Ground ray(from, end, _w, _self);
    _w->world->rayTest(from, end, ray);
    Collider* ground = ray.hasHit() ? PhysicsWorld::ColliderOf(ray.m_collisionObject) : nullptr;
    if (index < _v->ground.size()) _v->ground[index] = ground;
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // Bullet measures the fraction along the ray it asked for, not the shortened one. A hit
    // halfway along 0.7 of a span of 1.0 is 0.35.
    result.m_distFraction = ray.m_closestHitFraction * (end - from).length() / (to - from).length();
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

 private:
  PhysicsWorld* _w;
  Rigidbody* _self;
  PhysicsWorld::Vehicle* _v;
};

// Calls the hook on the object's receivers, from a list taken before the first call. A Behaviour's
// state is checked just before its turn, so one disabled by an earlier receiver is passed over; a
// component that is not a Behaviour is told regardless.
template <typename F>
void Tell(GameObject* o, F call) {
  if (!o || o->IsDestroyed()) return;
  // The components as they stand now: receivers may add or remove components.
  KeptCopy<Component*> components;
  for (const auto& comp : o->components())
    if (!comp->IsDestroyed()) components.list().push_back(comp.get());
  for (Component* c : components) {
    auto* r = dynamic_cast<ITriggerReceiver*>(c);
    if (!r) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
    Engine::InvokeHook(c, "a physics message", [&] { call(*r); });
  }
}

// The objects that hear of a collider's contacts: its own, and its body's when that is
// another.
template <typename F>
void TellCollider(Collider* self, F call) {
  GameObject* own = self->gameObject();
  Tell(own, call);
  // When the collider sits on the body's own object, that object has been told already and must
  // not hear the message twice.
  if (Rigidbody* r = self->attachedRigidbody(); r && r->gameObject() != own) Tell(r->gameObject(), call);
}

// Bullet's transform needs a unit quaternion, hence the normalising.
btTransform Frame(Vector3 position, Quaternion rotation) {
  return btTransform(ToBt(rotation.normalized()), ToBt(position));
}

}  // namespace

// ---- the world ----

PhysicsWorld& PhysicsWorld::Get() {
  // The hooks are added once per process, not once per world. They look at `gWorld` when they run,
  // so they go on serving a world made after a reset.
  static const bool hooked = [] {
    Engine::onReset().Add([] { gWorld.reset(); });
    Engine::onFixedStep().Add([] {
      if (gWorld) gWorld->Step(Time::fixedDeltaTime());
    });
    return true;
  }();
  (void)hooked;
  if (!gWorld) gWorld = std::make_unique<PhysicsWorld>();
  return *gWorld;
}

PhysicsWorld* PhysicsWorld::IfAlive() { return gWorld.get(); }

PhysicsWorld::PhysicsWorld() {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(btVector3(0, -9.81f, 0));
  // This callback is global to Bullet, not part of the world, and it runs only for objects that
  // carry the custom material flag.
  gContactAddedCallback = &SmoothMeshContacts;
  // Colliders are placed (and their boxes updated) when their transforms move, not every step.
  world->setForceUpdateAllAabbs(false);
  filter = std::make_unique<Filter>(this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  Transform::SetMoveObserver(&OnMoved, &OnGone);
}

// Moves stop being noted first, and notes still pending are cleared on transforms that outlive the
// world. Actions leave before the bodies they drive. The components' pointers are nulled so they
// count as unregistered and can join a later world.
PhysicsWorld::~PhysicsWorld() {
  Transform::SetMoveObserver(nullptr, nullptr);
  for (Transform* t : moved)
    if (t) t->ClearMoveNote();
  for (auto& [order, b] : bodies) {
    if (b.vehicle) world->removeAction(b.vehicle->vehicle.get());
    world->removeRigidBody(b.body.get());
    b.rigidbody->_body = nullptr;
  }
  for (auto& [order, c] : colliders) {
    world->removeCollisionObject(c->_object);
    delete c->_object;
    c->_object = nullptr;
  }
  bodies.clear();
  colliders.clear();
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
  // A layer outside 0 to 31 meets everything, the opposite of InMask, where it matches nothing.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return !((ignored[static_cast<size_t>(a)] >> b) & 1u);
}

bool PhysicsWorld::Moves(const Collider* c) const { return c->_moving || c->_body; }

// The user index tells which type the untyped pointer holds, so it must be checked before the
// cast. Objects with another index give null.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kColliderObject ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

Rigidbody* PhysicsWorld::BodyObjectOf(const btCollisionObject* o) {
  return o && o->getUserIndex() == kBodyObject ? static_cast<Rigidbody*>(o->getUserPointer()) : nullptr;
}

// Null gets the largest number and so sorts last.
std::uint64_t OrderOf(const Collider* c) { return c ? PhysicsWorld::OrderOfCollider(c) : ~std::uint64_t{0}; }

std::uint64_t PhysicsWorld::OrderOfCollider(const Collider* c) { return c->_order; }

void PhysicsWorld::RefilterAll() {
  for (auto& [order, c] : colliders) Refilter(c->_object);
  for (auto& [order, b] : bodies) Refilter(b.body.get());
}

void PhysicsWorld::Refilter(btCollisionObject* o) {
  // Pairs are filtered when they form; re-adding the object forms them again.
  if (!o->getBroadphaseHandle()) return;
  // Remembered pairs are dropped first, then the object is taken out and put back, so the filter
  // is asked about its pairs again. Bodies need their own calls because the dynamics world keeps
  // them in further lists.
  world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher.get());
  if (auto* body = btRigidBody::upcast(o)) {
    world->removeRigidBody(body);
    world->addRigidBody(body);
  } else {
    world->removeCollisionObject(o);
    world->addCollisionObject(o);
  }
}

// Walks up from the collider's own object to the nearest enabled body that the world already
// knows. A body enabled later claims its colliders itself, in Add.
static Rigidbody* FindBody(Collider* c) {
  for (Transform* t = c->transform(); t; t = t->parent()) {
    auto* r = t->gameObject()->GetComponent<Rigidbody>();
    if (r && r->isActiveAndEnabled() && PhysicsWorld::IfAlive() && PhysicsWorld::IfAlive()->BodyOf(r)) return r;
  }
  return nullptr;
}

void PhysicsWorld::Add(Collider* c) {
  if (c->_object) return;
  // Numbers only grow and are not reused while the world lives. They are the sort key for query
  // ties and the keys of contact pairs.
  c->_order = nextOrder++;
  c->_moving = false;
  Transform* t = c->transform();
  Vector3 s = t->lossyScale();
  c->_shapeScale = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
  c->_shape = c->MakeShape(c->_shapeScale, c->_offset);
  auto* o = new btCollisionObject();
  o->setCollisionShape(c->_shape ? c->_shape.get() : &gEmpty);
  o->setUserIndex(kColliderObject);
  o->setUserPointer(c);
  o->setCollisionFlags(StaticFlags(c));
  o->forceActivationState(ISLAND_SLEEPING);
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  // A collider with a non-finite placement is still registered, just not placed by this call.
  if (Finite(p) && Finite(q)) o->setWorldTransform(Frame(p + q * c->_offset, q));
  c->_object = o;
  // The body has to be known before the object enters the world, since the filter asks for it as
  // pairs form.
  c->_body = Ref<Rigidbody>(FindBody(c));
  colliders[c->_order] = c;
  world->addCollisionObject(o);
  // The body's compound shape, mass centre and inertia all depend on its parts.
  if (Rigidbody* r = c->_body.get()) Rebuild(r);
}

void PhysicsWorld::Remove(Collider* c) {
  if (!c->_object) return;
  // Remembered contacts with this collider are forgotten here, so no exit is reported for a
  // collider that was removed.
  std::erase_if(triggerPairs, [c](const auto& kv) { return kv.second.a.get() == c || kv.second.b.get() == c; });
  std::erase_if(touches, [c](const auto& kv) { return kv.second.part.get() == c || kv.second.other.get() == c; });
  world->removeCollisionObject(c->_object);
  delete c->_object;
  c->_object = nullptr;
  colliders.erase(c->_order);
  Rigidbody* r = c->_body.get();
  c->_body = Ref<Rigidbody>();
  // The body's compound still points at this collider's shape. `_shape` stays alive in the
  // collider, and this rebuild lets go of it.
  if (r) Rebuild(r);
}

void PhysicsWorld::Reshape(Collider* c) {
  if (!c->_object) return;
  Vector3 s = c->transform()->lossyScale();
  c->_shapeScale = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
  auto shape = c->MakeShape(c->_shapeScale, c->_offset);
  // The body (if any) lets go of the old shape before it goes.
  Rigidbody* r = c->_body.get();
  // The object is pointed at the new shape before the next line frees the old one.
  c->_object->setCollisionShape(shape ? shape.get() : &gEmpty);
  c->_shape = std::move(shape);
  c->_object->setCollisionFlags(StaticFlags(c));
  // The scale was stored just above, so Place finds it unchanged and does not call back into
  // Reshape.
  Place(c, false);
  // The trigger flag may have changed, and with it the pairs the filter allows.
  Refilter(c->_object);
  if (r) Rebuild(r);
}

void PhysicsWorld::Place(Collider* c, bool fromMove) {
  Transform* t = c->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  Vector3 s = t->lossyScale();
  if (!Finite(p) || !Finite(q) || !Finite(s)) {
    Debug::LogError("Physics: '" + c->gameObject()->Path() + "' has a non-finite placement; its collider stays put");
    return;
  }
  Vector3 scale(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
  // The scale is built into the shape, so a new scale needs a new shape. Reshape places the
  // collider itself, hence the return.
  if (scale != c->_shapeScale) {
    Reshape(c);
    return;
  }
  c->_object->setWorldTransform(Frame(p + q * c->_offset, q));
  // The world is set not to refresh all boxes at each step, so without this call the broadphase
  // would go on using the old one.
  world->updateSingleAabb(c->_object);
  // The first move of a collider without a body lets it form trigger pairs with colliders that
  // stand still. Refiltering is needed only this once, as the mark stays set.
  if (fromMove && !c->_body && !c->_moving) {
    c->_moving = true;
    Refilter(c->_object);
  }
}

// Walks the whole subtree of each noted transform, because a moved parent moves the world
// placement of what lies below it. Bodies are teleported and colliders placed on the way;
// rebuilding bodies waits until the end.
void PhysicsWorld::Flush() {
  if (moved.empty()) return;
  // The moves noted so far are taken; `moved` gets the kept (empty) storage for the next ones.
  std::vector<Transform*> list = std::move(flushList);
  list.clear();
  // Anything noted while this flush runs lands in `moved` and is handled by the next one.
  list.swap(moved);
  std::vector<Rigidbody*> reshape = std::move(flushReshape);
  reshape.clear();
  std::vector<GameObject*> stack = std::move(flushStack);
  for (Transform* origin : list) {
    if (!origin) continue;
    origin->ClearMoveNote();
    stack.clear();
    stack.push_back(origin->gameObject());
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g || g->IsDestroyed()) continue;
      for (const auto& comp : g->components()) {
        Component* raw = comp.get();
        if (raw->IsDestroyed()) continue;
        if (auto* r = dynamic_cast<Rigidbody*>(raw); r && r->_body) {
          // Step writes a body's placement into its transform and records the version. An equal
          // version on the body's own transform therefore means the move came from the simulation
          // and must not be sent back; a move of an ancestor still teleports the body.
          if (g->transform() != origin || r->_seenVersion != origin->version()) Teleport(r);
        } else if (auto* c = dynamic_cast<Collider*>(raw); c && c->_object) {
          Place(c, true);
          // A collider moved against its body changes the body's shape.
          if (Rigidbody* body = c->_body.get(); body && !body->transform()->IsChildOf(origin)) reshape.push_back(body);
        }
      }
      for (const auto& child : g->children()) stack.push_back(child.get());
    }
  }
  // Rebuild reads the placements of all the body's parts, so it has to wait until the whole list
  // has been placed.
  for (Rigidbody* r : reshape)
    if (r->_body) Rebuild(r);
  // The emptied-out work is over; handing the vectors back keeps their capacity for the next
  // flush.
  flushList = std::move(list);
  flushStack = std::move(stack);
  flushReshape = std::move(reshape);
}

// ---- bodies ----

PhysicsWorld::Body* PhysicsWorld::BodyOf(const Rigidbody* r) {
  for (auto& [order, b] : bodies)
    if (b.rigidbody == r) return &b;
  return nullptr;
}

void PhysicsWorld::Add(Rigidbody* r) {
  if (BodyOf(r)) return;
  Body& b = bodies[nextOrder];
  b.order = nextOrder++;
  b.rigidbody = r;
  b.compound = std::make_unique<btCompoundShape>();
  // Mass 1 and an empty compound only get the body constructed; Rebuild below sets the real
  // values.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(kBodyObject);
  b.body->setUserPointer(r);
  // The body never falls asleep, so it needs no waking when a force, a move or a setting changes.
  b.body->setActivationState(DISABLE_DEACTIVATION);
  r->_body = b.body.get();
  // Colliders already live under the body now move with it.
  for (auto& [order, c] : colliders) {
    if (c->transform()->IsChildOf(r->transform())) {
      // The nearest body wins: a collider below an inner body stays with that one. FindBody can
      // already find this body because its entry was made above.
      Rigidbody* nearest = FindBody(c);
      if (nearest != c->_body.get()) {
        c->_body = Ref<Rigidbody>(nearest);
        Refilter(c->_object);
      }
    }
  }
  world->addRigidBody(b.body.get());
  Rebuild(r);
}

void PhysicsWorld::Remove(Rigidbody* r) {
  Body* b = BodyOf(r);
  if (!b) return;
  // Touches of a removed body are forgotten, so no collision exit is reported for them.
  std::erase_if(touches, [r](const auto& kv) { return kv.second.body.get() == r; });
  if (b->vehicle) world->removeAction(b->vehicle->vehicle.get());
  world->removeRigidBody(b->body.get());
  r->_body = nullptr;
  // The number is copied because `b` is gone once its entry is erased.
  std::uint64_t order = b->order;
  bodies.erase(order);
  for (auto& [o, c] : colliders) {
    if (c->_body.get() != r) continue;
    // With the entry erased, the search skips this body even if it is still enabled. The collider
    // goes to the next body above, or to none.
    c->_body = Ref<Rigidbody>(FindBody(c));
    Refilter(c->_object);
  }
}

// Builds the body's shape, mass, flags and placement anew from its colliders and settings. It runs
// when a part is added, removed, reshaped or moved against the body.
void PhysicsWorld::Rebuild(Rigidbody* r) {
  Body* b = BodyOf(r);
  if (!b) return;
  btRigidBody* body = b->body.get();
  btVector3 v = body->getLinearVelocity(), w = body->getAngularVelocity();
  if (b->vehicle) world->removeAction(b->vehicle->vehicle.get());
  // Bullet sorts bodies into its lists by their flags when they are added, so the body is out of
  // the world while mass and kinematic state change.
  world->removeRigidBody(body);

  Transform* t = r->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation().normalized();
  Vector3 s = t->lossyScale();
  btTransform objectFrame = Frame(p, q);
  btTransform toObject = objectFrame.inverse();
  // Parts: the solid colliders that move with this body, in enable order.
  b->parts.clear();
  std::vector<btTransform> local;
  for (auto& [order, c] : colliders) {
    if (c->_body.get() != r || c->isTrigger() || !c->_shape) continue;
    // The position in `parts` is also the child index in the compound. Step relies on that to turn
    // a contact's index back into a collider.
    b->parts.push_back(c);
    local.push_back(toObject * c->_object->getWorldTransform());
  }
  Vector3 com;
  if (r->_centerOfMassSet) {
    com = Vector3::Scale(r->_centerOfMass, s);
  } else if (!b->parts.empty()) {
    // Without a set centre of mass, the middle of the box around all parts is taken. Parts
    // spanning x from -1 to 1 and from 1 to 5 give a box from -1 to 5 and a centre at 2.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (size_t i = 0; i < b->parts.size(); ++i) {
      btVector3 a0, a1;
      b->parts[i]->_shape->getAabb(local[i], a0, a1);
      lo.setMin(a0);
      hi.setMax(a1);
    }
    com = FromBt((lo + hi) * 0.5f);
  }
  // Teleport and Step need this offset to convert between the object's origin and the body's.
  r->_shapeCentre = com;
  auto compound = std::make_unique<btCompoundShape>();
  // A Bullet body's origin is its centre of mass. The parts are shifted by -com here and the
  // body's frame by +com below, so they stay where they are in the world. With com (0, 1, 0), a
  // part at (0, 1, 0) lands on the compound's origin.
  btTransform shift(btQuaternion::getIdentity(), ToBt(-com));
  for (size_t i = 0; i < b->parts.size(); ++i) compound->addChildShape(shift * local[i], b->parts[i]->_shape.get());
  // The body takes the new compound before the assignment below frees the old one.
  body->setCollisionShape(compound.get());
  b->compound = std::move(compound);

  float mass = r->_isKinematic ? 0.f : r->_mass;
  btVector3 inertia(0, 0, 0);
  if (mass > 0) {
    if (b->parts.empty()) {
      // A body without parts gets the inertia of a solid sphere of radius 0.5, as 0.4 * mass *
      // 0.25; mass 10 gives 1 on each axis. Zero inertia would keep it from turning at all.
      inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
    } else {
      b->compound->calculateLocalInertia(mass, inertia);
    }
  }
  body->setMassProps(mass, inertia);
  body->updateInertiaTensor();
  // Read only after setMassProps, which itself changes the static flag according to the mass.
  int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (r->_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  body->setDamping(std::clamp(r->_drag, 0.f, 1.f), std::clamp(r->_angularDrag, 0.f, 1.f));
  int bodyFlags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  // Without this flag, adding the body to the world below would give it the world's gravity again.
  if (!r->_useGravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
  body->setFlags(bodyFlags);
  body->setGravity(r->_useGravity ? world->getGravity() : btVector3(0, 0, 0));
  btTransform frame = objectFrame * btTransform(btQuaternion::getIdentity(), ToBt(com));
  body->setWorldTransform(frame);
  body->setInterpolationWorldTransform(frame);
  if (r->_isKinematic) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    body->setLinearVelocity(v);
    body->setAngularVelocity(w);
  }
  body->setActivationState(DISABLE_DEACTIVATION);
  world->addRigidBody(body);
  // The placement was just read from the transform, so a pending note of the body's own move needs
  // no teleport.
  r->_seenVersion = t->version();
  // Wheel mounting points are stored relative to the body's frame, which moves with the centre of
  // mass.
  RebuildVehicle(*b);
}

void PhysicsWorld::Teleport(Rigidbody* r) {
  Transform* t = r->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (!Finite(p) || !Finite(q)) {
    Debug::LogError("Physics: '" + r->gameObject()->Path() + "' has a non-finite placement; its body stays put");
    return;
  }
  // The same offset to the centre of mass as in Rebuild. Velocities are left as they are, so a
  // teleported body goes on moving.
  btTransform frame = Frame(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(r->_shapeCentre));
  r->_body->setWorldTransform(frame);
  r->_body->setInterpolationWorldTransform(frame);
  world->updateSingleAabb(r->_body);
  r->_seenVersion = t->version();
}

// ---- wheels ----

void PhysicsWorld::Add(WheelCollider* w) {
  if (w->_registered) return;
  w->_registered = true;
  // A wheel is listed even when no body is above it yet; a body added later collects it in
  // RebuildVehicle.
  wheels.push_back(w);
  if (auto* r = w->GetComponentInParent<Rigidbody>(); r && BodyOf(r)) RebuildVehicle(*BodyOf(r));
}

void PhysicsWorld::Remove(WheelCollider* w) {
  if (!w->_registered) return;
  w->_registered = false;
  // The wheel leaves the list first, or the rebuild below would collect it again.
  std::erase(wheels, w);
  for (auto& [order, b] : bodies) {
    if (b.vehicle && std::find(b.vehicle->wheels.begin(), b.vehicle->wheels.end(), w) != b.vehicle->wheels.end())
      RebuildVehicle(b);
  }
}

// Starts the vehicle over from the registered wheels whose nearest parent body is this one. Spin
// and suspension state of the old vehicle are lost, and a body without wheels ends up with no
// vehicle.
void PhysicsWorld::RebuildVehicle(Body& b) {
  if (b.vehicle) {
    world->removeAction(b.vehicle->vehicle.get());
    b.vehicle.reset();
  }
  Rigidbody* r = b.rigidbody;
  std::vector<WheelCollider*> mine;
  for (WheelCollider* w : wheels)
    if (w->GetComponentInParent<Rigidbody>() == r) mine.push_back(w);
  if (mine.empty()) return;
  b.vehicle = std::make_unique<Vehicle>();
  Vehicle& v = *b.vehicle;
  v.raycaster = std::make_unique<WheelRaycaster>(this, r, &v);
  btRaycastVehicle::btVehicleTuning tuning;
  v.vehicle = std::make_unique<WheelVehicle>(tuning, b.body.get(), v.raycaster.get());
  v.vehicle->setCoordinateSystem(0, 1, 2);
  btTransform toChassis = b.body->getWorldTransform().inverse();
  // Keeps the divisions below defined when the mass is 0.
  float chassisMass = r->_mass > 0 ? r->_mass : 1.f;
  for (WheelCollider* w : mine) {
    Transform* t = w->transform();
    Vector3 top = t->TransformPoint(w->_center);
    btVector3 connection = toChassis * ToBt(top);
    btVector3 down = toChassis.getBasis() * ToBt(-t->up());
    btVector3 axle = toChassis.getBasis() * ToBt(t->right() * kAxleSign);
    // Bullet multiplies stiffness and damping by the chassis mass, so they are divided by it here.
    // A spring of 30000 on a mass of 1500 is passed as 20.
    tuning.m_suspensionStiffness = w->_spring.spring / chassisMass;
    tuning.m_suspensionDamping = w->_spring.damper / chassisMass;
    tuning.m_suspensionCompression = w->_spring.damper / chassisMass;
    tuning.m_frictionSlip = 10.5f * w->_friction;
    tuning.m_maxSuspensionForce = 1e7f;
    // The spring holds its share of the body's weight at the target position whatever its
    // stiffness: its force would be zero that weight's give below the target. The ray stops
    // at the bottom of the travel (the raycaster clips it) and the wheel may rise to its top.
    float target = w->_suspensionDistance * (1.f - std::clamp(w->_spring.targetPosition, 0.f, 1.f));
    const float weight = r->_useGravity ? chassisMass * std::fabs(static_cast<float>(world->getGravity().y())) : 0.f;
    // Mass 1500 at 9.81 on four wheels puts 3678.75 on each; a spring of 30000 gives by about
    // 0.123 under that. With a travel of 0.3 and a target of 0.5, rest is 0.15 + 0.123 = 0.273. A
    // spring of 0 gives no extra length, and a very soft one is capped at 100.
    float give = w->_spring.spring > 0 ? weight / static_cast<float>(mine.size()) / w->_spring.spring : 0.f;
    float rest = target + std::min(give, 100.f);
    // Bullet takes this travel in centimetres; at least 1 cm is left.
    tuning.m_maxSuspensionTravelCm = std::max(rest, 0.01f) * 100.f;
    btWheelInfo& info = v.vehicle->addWheel(connection, down, axle, rest, w->_radius, tuning, true);
    info.m_rollInfluence = 0.1f;
    v.wheels.push_back(w);
  }
  v.ground.assign(v.wheels.size(), nullptr);
  v.vehicle->resetSuspension();
  // As an action, the vehicle is updated by Bullet within each simulation step.
  world->addAction(v.vehicle.get());
}

void PhysicsWorld::ApplyWheels() {
  for (auto& [order, b] : bodies) {
    if (!b.vehicle) continue;
    Vehicle& v = *b.vehicle;
    // Rays are counted from wheel 0 again for the coming step.
    v.cast = 0;
    for (size_t i = 0; i < v.wheels.size(); ++i) {
      WheelCollider* w = v.wheels[i];
      int index = static_cast<int>(i);
      // Torque over radius is the force at the ground: 300 on a 0.4 m wheel is 750. The floor
      // avoids dividing by 0.
      float radius = std::max(w->_radius, 1e-3f);
      float drive = w->_motorTorque / radius;
      float brake = w->_brakeTorque / radius;
      const float dt = Time::fixedDeltaTime();
      if (drive != 0 && brake > 0) {
        // The vehicle model drops a driven wheel's brake: it is taken into the drive instead,
        // against the wheel's rolling, never more than would stop the wheel's share of the body.
        const btWheelInfo& info = v.vehicle->getWheelInfo(index);
        btRigidBody* body = b.body.get();
        btVector3 at = info.m_raycastInfo.m_hardPointWS - body->getCenterOfMassPosition();
        float rolling = static_cast<float>(v.vehicle->getForwardVector().dot(body->getVelocityInLocalPoint(at)));
        float share = b.rigidbody->_mass / static_cast<float>(v.wheels.size());
        // The force that would bring this wheel's share to rest within one step. A share of 300
        // rolling at 0.05 m/s with a step of 0.02 s gives 750, so a brake force of 1000 takes only
        // 750 off the drive. At rest it is 0 and the brake takes nothing.
        float stop = dt > 0 ? std::fabs(rolling) * share / dt : 0.f;
        drive -= std::copysign(std::min(brake, stop), rolling);
        brake = 0;
      }
      v.vehicle->applyEngineForce(kEngineSign * drive, index);
      // Brake torque held over the step, as the impulse the tyre may take against rolling.
      v.vehicle->setBrake(brake * dt, index);
      v.vehicle->setSteeringValue(kSteerSign * w->_steerAngle * Mathf::Deg2Rad, index);
    }
  }
}

// Null when the wheel belongs to no vehicle. The pointer leads into the vehicle, so it is good
// only until the next rebuild.
const btWheelInfo* PhysicsWorld::WheelInfo(const WheelCollider* w) const {
  for (auto& [order, b] : bodies) {
    if (!b.vehicle) continue;
    for (size_t i = 0; i < b.vehicle->wheels.size(); ++i)
      if (b.vehicle->wheels[i] == w) return &b.vehicle->vehicle->getWheelInfo(static_cast<int>(i));
  }
  return nullptr;
}

bool PhysicsWorld::WheelCentre(const WheelCollider* w, Vector3& centre) const {
  for (auto& [order, b] : bodies) {
    if (!b.vehicle) continue;
    for (size_t i = 0; i < b.vehicle->wheels.size(); ++i) {
      if (b.vehicle->wheels[i] != w) continue;
      // Where the suspension holds the wheel under the body as it stands after the step.
      const btWheelInfo& info = b.vehicle->vehicle->getWheelInfo(static_cast<int>(i));
      const btTransform& chassis = b.body->getWorldTransform();
      btVector3 top = chassis * info.m_chassisConnectionPointCS;
      btVector3 down = chassis.getBasis() * info.m_wheelDirectionCS;
      // The rest length includes the give under load and can exceed the travel, so a hanging wheel
      // is held at the end of its travel.
      btScalar length = std::min<btScalar>(info.m_raycastInfo.m_suspensionLength, w->_suspensionDistance);
      centre = FromBt(top + down * length);
      return true;
    }
  }
  return false;
}

// The collider met by the wheel's ray at the last step; null in the air, before the first step
// after a rebuild, or without a vehicle.
Collider* PhysicsWorld::WheelGround(const WheelCollider* w) const {
  for (auto& [order, b] : bodies) {
    if (!b.vehicle) continue;
    for (size_t i = 0; i < b.vehicle->wheels.size(); ++i)
      if (b.vehicle->wheels[i] == w) return b.vehicle->ground[i];
  }
  return nullptr;
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is refused along with 0 and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  Flush();
  ApplyWheels();
  // With 0 substeps Bullet advances exactly once by `dt`, with no leftover time and no
  // interpolation. The wheel rays rely on a single update as well.
  world->stepSimulation(dt, 0, dt);
  // The bodies' new placements go to their transforms.
  for (auto& [order, b] : bodies) {
    Rigidbody* r = b.rigidbody;
    // Kinematic bodies are led by their transforms, so nothing is written back.
    if (r->_isKinematic) continue;
    // Undoes the shift to the centre of mass, which gives the object's own origin.
    btTransform frame = b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-r->_shapeCentre));
    Vector3 p = FromBt(frame.getOrigin());
    Quaternion q = FromBt(frame.getRotation());
    if (!Finite(p) || !Finite(q)) continue;
    Transform* t = r->transform();
    t->SetPosition(p);
    t->SetRotation(q);
    // Recorded after both writes, so the flush below recognises these moves as the simulation's
    // own.
    r->_seenVersion = t->version();
  }
  // Collider objects follow a body only through its transform, so they must be placed again before
  // the trigger tests.
  Flush();

  // Triggers.
  auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };
  // A binary search, so the list must be sorted by key. The remembered lists are, since they come
  // from the sorted lists of the step before.
  auto holds = [](const auto& sorted, const PairKey& key) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != sorted.end() && it->first == key;
  };
  stepPairs.clear();
  btBroadphasePairArray& pairs = world->getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    auto* oa = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
    Collider* ca = ColliderOf(oa);
    Collider* cb = ColliderOf(ob);
    if (!ca || !cb || (!ca->isTrigger() && !cb->isTrigger())) continue;
    if (!LayersMeet(LayerOf(ca), LayerOf(cb))) continue;
    PairTest test;
    // A broadphase pair only means that the boxes meet; this tests the shapes themselves.
    world->contactPairTest(oa, ob, test);
    if (!test.found) continue;
    // The lower order goes first, so orders 7 and 3 give the key {3, 7} whichever way Bullet lists
    // them, and the pair is recognised at the next step.
    if (ca->_order > cb->_order) std::swap(ca, cb);
    stepPairs.push_back({{ca->_order, cb->_order}, Pair{Ref<Collider>(ca), Ref<Collider>(cb)}});
  }
  std::sort(stepPairs.begin(), stepPairs.end(), byKey);
  stepPairs.erase(std::unique(stepPairs.begin(), stepPairs.end(),
                              [](const auto& x, const auto& y) { return x.first == y.first; }),
                  stepPairs.end());
  entered.clear();
  stayed.clear();
  exited.clear();
  // `triggerPairs` still holds the previous step here: a pair in both lists stayed, one only in
  // the new list entered, one only in the old list exited.
  for (auto& [key, p] : stepPairs) (holds(triggerPairs, key) ? stayed : entered).push_back(p);
  for (auto& [key, p] : triggerPairs)
    if (!holds(stepPairs, key)) exited.push_back(p);
  // Done before any receiver runs, so a collider removed by a receiver is erased from the list
  // that the next step compares against.
  std::swap(triggerPairs, stepPairs);

  // Collisions of bodies.
  stepTouches.clear();
  stepContacts.clear();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    Rigidbody* r0 = BodyObjectOf(o0);
    Rigidbody* r1 = BodyObjectOf(o1);
    if (!r0 && !r1) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Bullet also keeps points for shapes that are merely close; a gap over 0.001 is not a
      // touch.
      if (pt.getDistance() > 1e-3f) continue;
      auto part = [&](Rigidbody* r, const btCollisionObject* o, int index) -> Collider* {
        if (r) {
          Body* b = BodyOf(r);
          // For a body's compound the contact index is the child index, and so the index into
          // `parts`.
          return b && index >= 0 && static_cast<size_t>(index) < b->parts.size() ? b->parts[static_cast<size_t>(index)]
                                                                                 : nullptr;
        }
        return ColliderOf(o);
      };
      Collider* c0 = part(r0, o0, pt.m_index0);
      Collider* c1 = part(r1, o1, pt.m_index1);
      if (!c0 || !c1) continue;
      // The body side first.
      Rigidbody* body = r0 ? r0 : r1;
      Collider* mine = r0 ? c0 : c1;
      Collider* other = r0 ? c1 : c0;
      // Unlike trigger keys, this one has the body's side first and is not sorted by order.
      PairKey key{mine->_order, other->_order};
      stepTouches.push_back({key, Touch{Ref<Rigidbody>(body), Ref<Collider>(mine), Ref<Collider>(other)}});
      Vector3 normal = FromBt(pt.m_normalWorldOnB);
      // Bullet's normal points from the second object toward the first. It is turned when only the
      // second is a body, so that it points toward the side told first.
      if (r1 && !r0) normal = -normal;
      auto vel = [](const btCollisionObject* o) {
        const btRigidBody* rb = btRigidBody::upcast(o);
        return rb ? FromBt(rb->getLinearVelocity()) : Vector3::zero();
      };
      // The velocity is the receiver's minus the other's, linear only, and read after the step was
      // solved. An object without a body counts as standing still.
      stepContacts.push_back({key,
                              {FromBt(pt.getPositionWorldOnB()), normal, static_cast<float>(pt.getDistance())},
                              r0 ? vel(o0) - vel(o1) : vel(o1) - vel(o0)});
    }
  }
  // One touch per pair (the last one seen, as a map would keep); its contact points in the
  // order they were met.
  std::stable_sort(stepTouches.begin(), stepTouches.end(), byKey);
  {
    // Sorted entries with equal keys are neighbours, so the list is packed in place: `out` counts
    // the entries kept.
    size_t out = 0;
    for (size_t i = 0; i < stepTouches.size(); ++i) {
      if (out > 0 && stepTouches[out - 1].first == stepTouches[i].first)
        stepTouches[out - 1] = std::move(stepTouches[i]);
      else
        stepTouches[out++] = std::move(stepTouches[i]);
    }
    stepTouches.resize(out);
  }
  began.clear();
  ended.clear();
  for (auto& entry : stepTouches)
    if (!holds(touches, entry.first)) began.push_back(entry);
  for (auto& entry : touches)
    if (!holds(stepTouches, entry.first)) ended.push_back(entry);
  std::swap(touches, stepTouches);

  // Both references are tested again before each call, because a receiver may have destroyed
  // either collider.
  for (auto& p : entered) {
    if (p.a && p.b) TellCollider(p.a.get(), [&](ITriggerReceiver& r) { r.OnTriggerEnter(p.b.get()); });
    if (p.a && p.b) TellCollider(p.b.get(), [&](ITriggerReceiver& r) { r.OnTriggerEnter(p.a.get()); });
  }
  for (auto& p : stayed) {
    if (p.a && p.b) TellCollider(p.a.get(), [&](ITriggerReceiver& r) { r.OnTriggerStay(p.b.get()); });
    if (p.a && p.b) TellCollider(p.b.get(), [&](ITriggerReceiver& r) { r.OnTriggerStay(p.a.get()); });
  }
  // A collider that no longer exists gets no exit, and neither does its partner.
  for (auto& p : exited) {
    if (p.a && p.b) TellCollider(p.a.get(), [&](ITriggerReceiver& r) { r.OnTriggerExit(p.b.get()); });
    if (p.a && p.b) TellCollider(p.b.get(), [&](ITriggerReceiver& r) { r.OnTriggerExit(p.a.get()); });
  }
  // A collision's contact points are gathered only when it begins (an event), never for a
  // contact that goes on.
  auto tell = [this](std::vector<std::pair<PairKey, Touch>>& list, bool enter) {
    for (auto& [key, t] : list) {
      if (!t.body || !t.part || !t.other) continue;
      Collision toBody{t.other.get(), t.other->attachedRigidbody(), Vector3::zero(), {}};
      if (enter)
        for (const auto& c : stepContacts)
          if (c.key == key) {
            toBody.contacts.push_back(c.point);
            // With several contact points the velocity of the last one stays. On exit the contacts
            // are empty and the velocity is zero.
            toBody.relativeVelocity = c.relative;
          }
      // The same collision seen from the other side: velocity and normals are reversed, and the
      // points are the same.
      Collision toOther{t.part.get(), t.body.get(), -toBody.relativeVelocity, toBody.contacts};
      for (auto& pt : toOther.contacts) pt.normal = -pt.normal;
      // The returned call refers to the collision by reference, so the collision must live until
      // Tell returns.
      auto send = [enter](const Collision& col) {
        return [&col, enter](ITriggerReceiver& r) { enter ? r.OnCollisionEnter(col) : r.OnCollisionExit(col); };
      };
      Tell(t.body->gameObject(), send(toBody));
      if (t.part->gameObject() != t.body->gameObject()) Tell(t.part->gameObject(), send(toBody));
      // When the other side has a body, only the body's object hears of it, not the object of the
      // collider that was hit.
      if (Rigidbody* ob = t.other->attachedRigidbody()) {
        Tell(ob->gameObject(), send(toOther));
      } else {
        Tell(t.other->gameObject(), send(toOther));
      }
    }
  };
  tell(began, true);
  tell(ended, false);
}

// ---- queries ----

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

namespace {

// How far a ray without an end must reach to leave everything in the world.
float Reach(PhysicsWorld& w, Vector3 origin) {
  btVector3 lo, hi;
  w.broadphase->getBroadphaseAabb(lo, hi);
  if (lo.x() > hi.x()) return 0;
  Vector3 c = FromBt((lo + hi) * 0.5f), e = FromBt((hi - lo) * 0.5f);
  // The distance to the middle of the world's box plus the box's half diagonal, and 1 to spare: 10
  // away with a half diagonal of 5 gives 16.
  return Vector3::Distance(origin, c) + e.magnitude() + 1.f;
}

// An infinite distance is accepted and later replaced by Reach. A direction of any length will do
// except 0, which cannot be normalised.
bool Usable(Vector3 origin, Vector3 direction, float maxDistance) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0) return false;
  return direction.sqrMagnitude() > 0;
}

// Needs `hit.collider` and `hit.point` set beforehand. Both mesh fields are reset first, because
// the caller's hit may still hold an older result.
void FillMeshHit(RaycastHit& hit, int triangle) {
  hit.triangleIndex = -1;
  hit.barycentricCoordinate = Vector3::zero();
  auto* mesh = dynamic_cast<MeshCollider*>(hit.collider);
  Vector3 a, b, c;
  if (!mesh || triangle < 0 || !mesh->Triangle(triangle, a, b, c)) return;
  hit.triangleIndex = triangle;
  // The hit point is in world space, so the baked corners are brought there too.
  Matrix4x4 m = mesh->transform()->localToWorldMatrix();
  a = m.MultiplyPoint3x4(a), b = m.MultiplyPoint3x4(b), c = m.MultiplyPoint3x4(c);
  Vector3 v0 = b - a, v1 = c - a, v2 = hit.point - a;
  float d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
  float d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
  float denom = d00 * d11 - d01 * d01;
  // A triangle without area keeps its index, but has no barycentric point.
  if (denom == 0) return;
  float v = (d11 * d20 - d01 * d21) / denom;
  float w = (d00 * d21 - d01 * d20) / denom;
  // The weights of a, b and c, which add up to 1. A hit in the middle of the edge from b to c
  // gives (0, 0.5, 0.5).
  hit.barycentricCoordinate = Vector3(1 - v - w, v, w);
}

}  // namespace

// Leaves `hit` untouched when nothing is met.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  if (!Usable(origin, direction, maxDistance)) return false;
  auto& w = PhysicsWorld::Get();
  w.Flush();
  Vector3 dir = direction.normalized();
  float reach = std::isfinite(maxDistance) ? maxDistance : Reach(w, origin);
  if (reach <= 0) return false;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  ClosestRay ray(layerMask);
  w.world->rayTest(from, to, ray);
  if (!ray.best) return false;
  hit.collider = PhysicsWorld::ColliderOf(ray.best);
  // Fractions run along the whole ray: 0.25 of a reach of 100 is a distance of 25.
  hit.distance = static_cast<float>(ray.m_closestHitFraction) * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(ray.normal).normalized();
  FillMeshHit(hit, ray.triangle);
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  std::vector<RaycastHit> out;
  if (!Usable(origin, direction, maxDistance)) return out;
  auto& w = PhysicsWorld::Get();
  w.Flush();
  Vector3 dir = direction.normalized();
  float reach = std::isfinite(maxDistance) ? maxDistance : Reach(w, origin);
  if (reach <= 0) return out;
  AllRays rays(layerMask);
  w.world->rayTest(ToBt(origin), ToBt(origin + dir * reach), rays);
  for (auto& f : rays.found) {
    RaycastHit h;
    h.collider = PhysicsWorld::ColliderOf(f.object);
    h.distance = static_cast<float>(f.fraction) * reach;
    h.point = origin + dir * h.distance;
    h.normal = FromBt(f.normal).normalized();
    FillMeshHit(h, f.triangle);
    out.push_back(h);
  }
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance || (a.distance == b.distance && OrderOf(a.collider) < OrderOf(b.collider));
  });
  return out;
}

namespace {

// Every collider the convex shape meets when swept from `start` along `dir` over `length`:
// those it starts in at distance 0, the others at the distance of first touch.
// `thickness` is what the shape was thickened by beyond the caller's, given back to the
// distances.
// Kept storage of the sweeps (nothing a sweep calls sweeps again).
struct SweepStorage {
  std::vector<RaycastHit> hits;
  std::vector<const btCollisionObject*> inside;
  std::vector<btVector3> insidePoints;
  std::vector<Sweep::Found> swept;
};
// The vectors are lent to a sweep and handed back, so repeated sweeps do not allocate once they
// have grown. The next sweep on the thread overwrites the hits, so callers copy what they need at
// once.
thread_local SweepStorage gSweepStorage;

// Into `out` (emptied first).
void SweepAll(btConvexShape& shape, btTransform start, Vector3 dir, float length, int mask, float thickness,
              std::vector<RaycastHit>& out) {
  out.clear();
  auto& w = PhysicsWorld::Get();
  w.Flush();
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(start);
  // Colliders the shape already reaches into are found separately, as they have no point of first
  // touch. Shapes that only touch the start are left to the sweep.
  Overlaps inside(mask, false, &probe);
  inside.found.swap(gSweepStorage.inside);
  inside.points.swap(gSweepStorage.insidePoints);
  inside.found.clear();
  inside.points.clear();
  struct GiveBack {
    Overlaps& o;
    // Returns the borrowed lists on whichever way the function is left.
    ~GiveBack() {
      gSweepStorage.inside.swap(o.found);
      gSweepStorage.insidePoints.swap(o.points);
    }
  } giveBack{inside};
  w.world->contactTest(&probe, inside);
  for (size_t i = 0; i < inside.found.size(); ++i) {
    RaycastHit h;
    h.collider = PhysicsWorld::ColliderOf(inside.found[i]);
    h.distance = 0;
    h.point = FromBt(inside.points[i]);
    // A shape that starts inside has no surface to take a normal from, so the normal faces against
    // the sweep.
    h.normal = -dir;
    out.push_back(h);
  }
  if (length > 0) {
    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBt(dir * length));
    Sweep sweep(mask);
    sweep.found.swap(gSweepStorage.swept);
    sweep.found.clear();
    w.world->convexSweepTest(&shape, start, end, sweep);
    for (auto& f : sweep.found) {
      Collider* c = PhysicsWorld::ColliderOf(f.object);
      // A collider already reported at distance 0 is not reported a second time.
      if (std::any_of(out.begin(), out.end(), [c](const RaycastHit& h) { return h.collider == c; })) continue;
      RaycastHit h;
      h.collider = c;
      // A thickened shape touches early. A radius of 0 swept as 0.0001 meets a wall 3 away at
      // 2.9999, and adding the thickness gives 3 again; the result never exceeds the swept length.
      h.distance = std::min(static_cast<float>(f.fraction) * length + thickness, length);
      h.point = FromBt(f.point);
      h.normal = FromBt(f.normal).normalized();
      out.push_back(h);
    }
    gSweepStorage.swept.swap(sweep.found);
  }
  // Insertion sort: stable and without the buffer std::stable_sort takes.
  auto before = [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance || (a.distance == b.distance && OrderOf(a.collider) < OrderOf(b.collider));
  };
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

}  // namespace

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
  if (!Usable(origin, direction, maxDistance) || !(radius >= 0)) return false;
  auto& w = PhysicsWorld::Get();
  Vector3 dir = direction.normalized();
  float reach = std::isfinite(maxDistance) ? maxDistance : Reach(w, origin);
  btSphereShape sphere(std::max(radius, 1e-4f));
  auto& all = gSweepStorage.hits;
  SweepAll(sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), dir, reach, layerMask,
           std::max(1e-4f - radius, 0.f), all);
  if (all.empty()) return false;
  // The hits are sorted, so the first is the nearest, and among equals the one enabled first.
  hit = all.front();
  return true;
}

int Physics::CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit* results,
                                 int maxResults, float maxDistance, int layerMask) {
  if (!results || maxResults <= 0) return 0;
  if (!Finite(p1) || !Finite(p2) || !Usable(p1, direction, maxDistance) || !(radius >= 0)) return 0;
  auto& w = PhysicsWorld::Get();
  Vector3 dir = direction.normalized();
  float reach = std::isfinite(maxDistance) ? maxDistance : Reach(w, p1);
  Vector3 axis = p2 - p1;
  float length = axis.magnitude();
  // A radius of 0 sweeps the segment; Bullet's sweeps need a shape with some thickness.
  float r = std::max(radius, 1e-4f);
  // `p1` and `p2` are the centres of the caps, so the capsule sits halfway between them. Bullet's
  // height is measured the same way, so `length` needs no correction.
  btTransform start(btQuaternion::getIdentity(), ToBt((p1 + p2) * 0.5f));
  auto& all = gSweepStorage.hits;
  if (length > 1e-6f) {
    // Bullet's capsule stands along y and is turned onto the segment. The branch on length keeps
    // this division away from 0; nearly equal points are swept as a sphere.
    start.setRotation(ToBt(Quaternion::FromToRotation(Vector3::up(), axis / length)));
    btCapsuleShape capsule(r, length);
    SweepAll(capsule, start, dir, reach, layerMask, r - radius, all);
  } else {
    btSphereShape sphere(r);
    SweepAll(sphere, start, dir, reach, layerMask, r - radius, all);
  }
  // When the array is too small, the nearest hits are the ones that fit.
  int n = std::min(maxResults, static_cast<int>(all.size()));
  std::copy_n(all.begin(), n, results);
  return n;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
  std::vector<Collider*> out;
  if (!Finite(position) || !(radius >= 0) || !std::isfinite(radius)) return out;
  auto& w = PhysicsWorld::Get();
  w.Flush();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  // Shapes that only touch the sphere count as overlapping here.
  Overlaps found(layerMask, true, &probe);
  w.world->contactTest(&probe, found);
  for (auto* o : found.found)
    if (Collider* c = PhysicsWorld::ColliderOf(o)) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return OrderOf(a) < OrderOf(b); });
  return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results, int layerMask) {
  auto all = OverlapSphere(position, radius, layerMask);
  // The vector's size is its capacity here: it is not resized, and entries from the returned count
  // on keep their old contents.
  int n = static_cast<int>(std::min(all.size(), results.size()));
  std::copy_n(all.begin(), n, results.begin());
  return n;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return;
  auto& w = PhysicsWorld::Get();
  // The rule is stored both ways, so LayersMeet can look at one side only: ignoring 3 and 5 sets
  // bit 5 in row 3 and bit 3 in row 5. The table belongs to the world and goes with it at a reset.
  auto set = [&](int a, int b) {
    if (ignore)
      w.ignored[static_cast<size_t>(a)] |= (1u << b);
    else
      w.ignored[static_cast<size_t>(a)] &= ~(1u << b);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  // Pairs formed under the old rule form again under the new one.
  w.RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
  // Does not bring a world up; without one, nothing is ignored.
  auto* w = PhysicsWorld::IfAlive();
  return w && !w->LayersMeet(layer1, layer2);
}

Vector3 Physics::gravity() { return FromBt(PhysicsWorld::Get().world->getGravity()); }

void Physics::SetGravity(Vector3 g) {
  if (!Finite(g)) {
    Debug::LogError("Physics: a non-finite gravity is refused");
    return;
  }
  auto& w = PhysicsWorld::Get();
  w.world->setGravity(ToBt(g));
  for (auto& [order, b] : w.bodies) {
    if (b.rigidbody->useGravity()) b.body->setGravity(ToBt(g));
    // Wheels hold their share of the weight at their target.
    if (b.vehicle) w.RebuildVehicle(b);
  }
}

// Runs the same step as the engine's fixed step, receivers included, so calling it adds a step to
// those the engine makes.
void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }

std::vector<Collider*> Physics::Colliders() {
  std::vector<Collider*> out;
  if (auto* w = PhysicsWorld::IfAlive())
    for (auto& [order, c] : w->colliders) out.push_back(c);
  return out;
}

size_t Physics::ActiveColliderCount() {
  auto* w = PhysicsWorld::IfAlive();
  return w ? w->colliders.size() : 0;
}

}  // namespace engine
