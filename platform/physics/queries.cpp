/*
 * Answers ray and sphere queries against the Bullet world and turns contact manifolds into trigger
 * contact and leave callbacks. The Physics functions check their input, refresh the world and pass
 * a from/to segment to PhysicsWorld. Its callbacks filter objects and remember the child index of
 * the nearest hit, which colliderOf maps back to a Collider. Trigger pairs are rebuilt from the
 * manifolds and compared with touching_, the set kept from the previous call.
 */
#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "platform/physics/physics_world.h"

namespace engine {

using physics_detail::PhysicsWorld;
using physics_detail::toBt;

namespace physics_detail {

namespace {
bool isTrigger(const btCollisionObject* object) {
  return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Keeps the nearest hit as a fraction of the segment, 0 at `from` and 1 at `to`. World hits arrive
// through addSingleResult and field hits through takeFieldHit, and both leave the same members
// filled.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, bool triggers,
             const btCollisionObject* skip)
      : ClosestRayResultCallback(from, to), hitTriggers(triggers), ignore(skip) {}
  // Heightfields are left to the direct test after the world's.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return !standaloneField(object) && accepts(proxy);
  }
  bool accepts(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The skipped object and unwanted triggers drop out before the base class applies its group
    // and mask filter.
    if (object == ignore || (!hitTriggers && isTrigger(object))) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
    // For a compound, Bullet passes the child's index in m_triangleIndex. Without shape info the
    // index is -1, which matches no child in colliderOf.
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
  }
  // What the world's ray test would have recorded for this hit.
  void takeFieldHit(const btCollisionObject* field, const FieldHit& hit) {
    m_closestHitFraction = hit.fraction;
    m_collisionObject = field;
    m_hitNormalWorld = hit.normal;
    m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, hit.fraction);
    childIndex = hit.triangle;
  }
  bool hitTriggers;
  const btCollisionObject* ignore;
  int childIndex = -1;
};

// Triggers never stop a sweep, and unlike ClosestRay there is no option to include them.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return !isTrigger(object) && ClosestConvexResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorld) override {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
  int childIndex = -1;
};
}  // namespace

// The user index says what the user pointer holds: a ColliderState for a standalone collider, a
// BodyState for a body's compound. Any other index gives null, so the pointer is never cast to the
// wrong type.
Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kStandaloneCollider)
    return static_cast<ColliderState*>(object->getUserPointer())->component;
  if (object->getUserIndex() != kBodyCompound) return nullptr;
  const auto* body = static_cast<const BodyState*>(object->getUserPointer());
  if (body->colliders.empty()) return nullptr;
  // Compound children are the body's shaped colliders in order.
  int index = 0;
  for (ColliderState* c : body->colliders) {
    // rebuildBody adds no child for a collider without a shape, so it must not advance the index.
    // With A, a shapeless B and C, child 1 is C.
    if (!c->shape) continue;
    if (index++ == childIndex) return c->component;
  }
  // An index that matches no child, such as -1, still reports the body's first collider.
  return body->colliders.front()->component;
}

bool PhysicsWorld::raycast(const btVector3& from, const btVector3& to, RayContact& hit,
                           bool hitTriggers, const btCollisionObject* ignore) {
  ClosestRay callback(from, to, hitTriggers, ignore);
  world_->rayTest(from, to, callback);
  for (const ColliderState* field : fields_) {
    btCollisionObject* object = field->standalone.get();
    // accepts is used here because needsCollision rejects standalone fields. It reads through the
    // proxy, so an object in fields_ must have one.
    if (!callback.accepts(object->getBroadphaseHandle())) continue;
    FieldHit fieldHit;
    // takeFieldHit overwrites the stored hit without comparing, so the field test gets the best
    // fraction so far as the limit to beat.
    fieldHit.fraction = callback.m_closestHitFraction;
    if (rayHitsField(*field, from, to, fieldHit)) callback.takeFieldHit(object, fieldHit);
  }
  if (!callback.hasHit()) return false;
  hit.point = fromBt(callback.m_hitPointWorld);
  hit.normal = fromBt(callback.m_hitNormalWorld.normalized());
  // A fraction of 0.25 on a segment 40 long gives a distance of 10.
  hit.distance = callback.m_closestHitFraction * (to - from).length();
  hit.collider = colliderOf(callback.m_collisionObject, callback.childIndex);
  // upcast gives null when the object is not a rigid body. The const is dropped because the wheel
  // solver pushes back on the body it stands on.
  hit.body = const_cast<btRigidBody*>(btRigidBody::upcast(callback.m_collisionObject));
  return true;
}

bool PhysicsWorld::sphereCast(const btVector3& from, const btVector3& to, float radius,
                              RaycastHit* hit) {
  btSphereShape sphere(radius);
  ClosestSweep callback(from, to);
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), to);
  world_->convexSweepTest(&sphere, start, end, callback);
  if (!callback.hasHit()) return false;
  if (hit) {
    hit->point = fromBt(callback.m_hitPointWorld);
    hit->normal = fromBt(callback.m_hitNormalWorld.normalized());
    // This is how far the sphere's centre travels before touching, not the distance from `from` to
    // the contact point.
    hit->distance = callback.m_closestHitFraction * (to - from).length();
    hit->collider = colliderOf(callback.m_hitCollisionObject, callback.childIndex);
  }
  return true;
}

// Builds the current set of pairs, takes the differences in both directions and only then delivers
// callbacks. Manifolds hold the result of the last collision detection, so the pairs are as fresh
// as that.
void PhysicsWorld::updateTriggers() {
  std::set<std::pair<Collider*, Collider*>> now;
  const int count = dispatcher_->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* a = m->getBody0();
    const btCollisionObject* b = m->getBody1();
    if (!isTrigger(a) && !isTrigger(b)) continue;
    bool overlapping = false;
    int indexA = -1;
    int indexB = -1;
    for (int p = 0; p < m->getNumContacts() && !overlapping; ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      // A manifold can hold points that are still apart, with a positive distance. Only a touching
      // or penetrating point counts, and the first one found supplies the child indices.
      if (point.getDistance() <= 0) {
        overlapping = true;
        indexA = point.m_index0;
        indexB = point.m_index1;
      }
    }
    if (!overlapping) continue;
    Collider* ca = colliderOf(a, indexA);
    Collider* cb = colliderOf(b, indexB);
    if (!ca || !cb) continue;
    // Pairs are ordered with the trigger first, so two touching triggers are stored both ways
    // round.
    if (isTrigger(a)) now.insert({ca, cb});
    if (isTrigger(b)) now.insert({cb, ca});
  }
  std::vector<std::pair<Collider*, Collider*>> entered;
  std::vector<std::pair<Collider*, Collider*>> left;
  // Both sets share one sort order, as set_difference requires. If touching_ holds P and Q and now
  // holds Q and R, R has entered and P has left.
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(entered));
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                      std::back_inserter(left));
  // Moved only after both differences are taken, and before callbacks run, so they already find
  // the new set in place.
  touching_ = std::move(now);
  // Callbacks may destroy or disable colliders; check each pair is still live before use.
  for (auto& [trigger, other] : left) deliverTrigger(trigger, other, false);
  for (auto& [trigger, other] : entered) deliverTrigger(trigger, other, true);
}

void PhysicsWorld::deliverTrigger(Collider* trigger, Collider* other, bool enter) {
  if (!ColliderState::of(*trigger) || !ColliderState::of(*other)) return;
  Ref<Collider> triggerRef(trigger);
  Ref<Collider> otherRef(other);
  auto deliverTo = [&](SceneObject& object, Ref<Collider>& about) {
    // The components are copied into Refs first, because a callback may add or remove components
    // and upset a loop over the live list.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) targets.emplace_back(c.get());
    for (auto& target : targets) {
      Component* c = target.get();
      // Checked again before each call, since an earlier callback may have disabled this component
      // or destroyed either side.
      if (!c || !c->isActiveAndEnabled() || !about) continue;
      Collider& with = *about;
      Runtime::current().guarded(*c, enter ? "trigger contact" : "trigger leave", [&] {
        if (enter)
          c->onTriggerContact(with);
        else
          c->onTriggerLeave(with);
      });
    }
  };
  deliverTo(trigger->object(), otherRef);
  if (!otherRef || !triggerRef) return;
  SceneObject& otherObject = otherRef->object();
  deliverTo(otherObject, triggerRef);
  RigidBody* body = otherRef ? otherRef->attachedRigidBody() : nullptr;
  // The body may sit on another object than its collider. Comparing the objects keeps a body on
  // the collider's own object from being told twice.
  if (body && triggerRef && &body->object() != &otherObject) deliverTo(body->object(), triggerRef);
}

}  // namespace physics_detail

namespace Physics {

bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
             bool hitTriggers) {
  const float length = glm::length(direction);
  if (length <= 0 || maxDistance <= 0) return false;
  PhysicsWorld& world = PhysicsWorld::get();
  world.refresh();
  // Dividing by the length makes only the direction count: (0, 0, 2) with a maxDistance of 10 ends
  // 10 units away. The zero-length test above keeps this division valid.
  const Vec3 to = origin + direction / length * maxDistance;
  physics_detail::RayContact contact;
  if (!world.raycast(toBt(origin), toBt(to), contact, hitTriggers, nullptr)) return false;
  if (hit) *hit = {contact.point, contact.normal, contact.distance, contact.collider};
  return true;
}

// `hit` may be null when only the answer matters, and it is left untouched on a miss.
bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                RaycastHit* hit) {
  const float length = glm::length(direction);
  if (length <= 0 || maxDistance <= 0 || radius <= 0) return false;
  PhysicsWorld& world = PhysicsWorld::get();
  world.refresh();
  const Vec3 to = origin + direction / length * maxDistance;
  return world.sphereCast(toBt(origin), toBt(to), radius, hit);
}

Vec3 gravity() {
  return physics_detail::fromBt(PhysicsWorld::get().world().getGravity());
}

// Bullet also hands the new value to active bodies in the world, except those with
// BT_DISABLE_WORLD_GRAVITY, which configure sets when gravity is off.
void setGravity(const Vec3& gravity) {
  PhysicsWorld::get().world().setGravity(toBt(gravity));
}

}  // namespace Physics
}  // namespace engine
