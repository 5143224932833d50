/*
 * Keeps one heap-allocated state per physics component, links each to its component by a raw
 * pointer, and carries poses between the scene and Bullet. Adding or removing a component only
 * edits these lists and marks ownership dirty; the next refresh works out which body owns which
 * collider and wheel, then updates shapes and bodies. A step refreshes, solves wheel forces, runs
 * Bullet, pulls back bodies that moved too far, and writes the resulting poses to the transforms.
 * Bullet objects, ownership lists and field lists hold raw pointers to the states, so links are
 * cut before a state is erased.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

namespace engine::physics_detail {

namespace {
template <class State, class Owner>
void eraseState(std::vector<std::unique_ptr<State>>& list, Owner* owner) {
  // Erasing the unique_ptr frees the state, so pointers to it must be cleared before this call.
  // The other states keep their addresses when the vector shifts.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [owner](const auto& s) { return s->component == owner; }),
             list.end());
}
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& /*runtime*/)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  world_->setGravity(btVector3(0, -9.81f, 0));
  skipGroundFarBelow(*dispatcher_);
}

// The state lists are destroyed before the world, being declared after it, so Bullet must let go
// of their objects here. Clearing the component links makes later remove calls on those components
// return early.
PhysicsWorld::~PhysicsWorld() {
  for (auto& c : colliders_) {
    if (c->standalone) world_->removeCollisionObject(c->standalone.get());
    ColliderState::of(*c->component) = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    BodyState::of(*b->component) = nullptr;
  }
  for (auto& w : wheels_) WheelState::of(*w->component) = nullptr;
}

PhysicsWorld* PhysicsWorld::find() {
  // Gives null when no runtime exists, whereas get() goes straight to the current runtime and
  // needs one.
  return Runtime::exists() ? Runtime::current().findService<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::get() {
  return Runtime::current().service<PhysicsWorld>();
}

void PhysicsWorld::addBody(RigidBody& component) {
  if (BodyState::of(component)) return;
  auto state = std::make_unique<BodyState>();
  state->component = &component;
  state->empty = std::make_unique<btEmptyShape>();
  state->compound = std::make_unique<btCompoundShape>(false);
  // With no motion state, Bullet doesn't push poses out itself; writeBodyPoses reads them from the
  // body. The empty shape serves until refresh rebuilds the body.
  btRigidBody::btRigidBodyConstructionInfo info(component.mass(), nullptr, state->empty.get());
  state->body = std::make_unique<btRigidBody>(info);
  state->body->setUserIndex(kBodyCompound);
  state->body->setUserPointer(state.get());
  BodyState::of(component) = state.get();
  bodies_.push_back(std::move(state));
  ownersDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& component) {
  BodyState* state = BodyState::of(component);
  if (!state) return;
  if (state->inWorld) world_->removeRigidBody(state->body.get());
  // Colliders and wheels outlive the body, so their links to it go before its state is freed.
  for (ColliderState* c : state->colliders) c->body = nullptr;
  for (auto& w : wheels_)
    if (w->body == state) w->body = nullptr;
  BodyState::of(component) = nullptr;
  eraseState(bodies_, &component);
  ownersDirty_ = true;
}

void PhysicsWorld::addCollider(Collider& component) {
  if (ColliderState::of(component)) return;
  auto state = std::make_unique<ColliderState>();
  state->component = &component;
  ColliderState::of(component) = state.get();
  colliders_.push_back(std::move(state));
  ownersDirty_ = true;
}

void PhysicsWorld::removeCollider(Collider& component) {
  ColliderState* state = ColliderState::of(component);
  if (!state) return;
  if (state->standalone) world_->removeCollisionObject(state->standalone.get());
  if (BodyState* body = state->body) {
    // Makes the next refresh rebuild the body from the colliders that remain.
    body->shapeDirty = true;
    auto& list = body->colliders;
    list.erase(std::remove(list.begin(), list.end(), state), list.end());
  }
  // The collider may be on either side of a pair. Erasing returns the next iterator, so the walk
  // continues from there.
  for (auto it = touching_.begin(); it != touching_.end();)
    it = (it->first == &component || it->second == &component) ? touching_.erase(it) : ++it;
  fields_.erase(std::remove(fields_.begin(), fields_.end(), state), fields_.end());
  ColliderState::of(component) = nullptr;
  eraseState(colliders_, &component);
  ownersDirty_ = true;
}

void PhysicsWorld::addWheel(WheelCollider& component) {
  if (WheelState::of(component)) return;
  auto state = std::make_unique<WheelState>();
  state->component = &component;
  WheelState::of(component) = state.get();
  wheels_.push_back(std::move(state));
  ownersDirty_ = true;
}

void PhysicsWorld::removeWheel(WheelCollider& component) {
  if (!WheelState::of(component)) return;
  WheelState::of(component) = nullptr;
  eraseState(wheels_, &component);
  ownersDirty_ = true;
}

void PhysicsWorld::assignOwners() {
  for (auto& b : bodies_) {
    b->colliders.clear();
    b->wheels = 0;
    b->shapeDirty = true;
  }
  for (auto& c : colliders_) {
    RigidBody* owner = c->component->object().componentInParent<RigidBody>();
    BodyState* body = owner ? BodyState::of(*owner) : nullptr;
    // Triggers stay standalone even under a body, so they are never listed among its colliders.
    const bool solidChild = body && !c->component->isTrigger();
    if (solidChild && c->standalone) {
      // Bullet holds a bare pointer to the object, so it leaves the world before reset frees it.
      world_->removeCollisionObject(c->standalone.get());
      c->standalone.reset();
    }
    c->body = solidChild ? body : nullptr;
    if (c->body) body->colliders.push_back(c.get());
  }
  for (auto& w : wheels_) {
    RigidBody* owner = w->component->object().componentInParent<RigidBody>();
    w->body = owner ? BodyState::of(*owner) : nullptr;
    if (w->body) ++w->body->wheels;
  }
  ownersDirty_ = false;
}

void PhysicsWorld::refresh() {
  if (ownersDirty_) assignOwners();
  // Rebuilt on each refresh, because a collider can gain or lose its standalone field in between.
  fields_.clear();
  for (auto& c : colliders_) {
    refreshCollider(*c);
    if (c->standalone && c->standalone->getBroadphaseHandle() &&
        standaloneField(c->standalone.get()))
      fields_.push_back(c.get());
  }
  // Bodies come after colliders, so a rebuild sees shapes already brought up to date.
  for (auto& b : bodies_) {
    if (b->shapeDirty || !b->inWorld) rebuildBody(*b);
    syncBodyFromTransform(*b, false);
  }
}

void PhysicsWorld::physicsStep(float step) {
  refresh();
  // Runs before the wheels are solved, so they read this step's ground velocity.
  trackStaticMotion(step);
  solveWheels(*this, wheels_, step);
  for (auto& b : bodies_) b->stepStart = b->body->getCenterOfMassPosition();
  // Zero substeps makes Bullet advance once by the whole step, without saving up time or
  // interpolating.
  world_->stepSimulation(step, 0, step);
  // Must precede writeBodyPoses, or the scene would receive the pose from beyond the obstacle.
  sweepFastBodies();
  writeBodyPoses();
  updateTriggers();
}

namespace {
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : ClosestConvexResultCallback(from, to), me(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The sweep starts inside the body itself, and objects without contact response must not stop
    // it.
    if (object == me || object->hasContactResponse() == false) return false;
    return ClosestConvexResultCallback::needsCollision(proxy);
  }
  const btCollisionObject* me;
};
}  // namespace

// Bullet sweeps only convex bodies; ours are compounds, so fast ones are swept here: a body
// that would pass through something thin in one step stops at it instead.
void PhysicsWorld::sweepFastBodies() {
  for (auto& b : bodies_) {
    if (!b->inWorld || b->sweepRadius <= 0 || b->component->isKinematic()) continue;
    btRigidBody& body = *b->body;
    const btVector3 from = b->stepStart;
    const btVector3 to = body.getCenterOfMassPosition();
    const btVector3 motion = to - from;
    // With a radius of 0.5, a move of 0.3 is skipped (0.09 < 0.25) and one of 1.2 is swept. It
    // also drops zero motion.
    if (motion.length2() < b->sweepRadius * b->sweepRadius) continue;
    btSphereShape sphere(b->sweepRadius);
    SweepCallback callback(from, to, &body);
    const btQuaternion identity = btQuaternion::getIdentity();
    world_->convexSweepTest(&sphere, btTransform(identity, from), btTransform(identity, to),
                            callback);
    // A fraction of zero means the sphere already touched at the start, which is left to the
    // solver; a normal not facing the motion means it was leaving or sliding along.
    if (!callback.hasHit() || callback.m_closestHitFraction <= 0 ||
        callback.m_hitNormalWorld.dot(motion) >= 0)
      continue;
    btTransform pose = body.getWorldTransform();
    // Both ends are centres of mass, as is the origin of Bullet's body pose. Starting at x = 0
    // with a motion of 2 and a fraction of 0.25, the body stops at 0.5, keeping its new rotation.
    pose.setOrigin(from + motion * callback.m_closestHitFraction);
    body.setWorldTransform(pose);
    const btVector3 normal = callback.m_hitNormalWorld.normalized();
    const btVector3 velocity = body.getLinearVelocity();
    const btScalar into = velocity.dot(normal);
    // Removes only the speed into the surface: velocity (10, -3, 0) against normal (0, 1, 0)
    // becomes (10, 0, 0).
    if (into < 0) body.setLinearVelocity(velocity - normal * into);
  }
}

void PhysicsWorld::trackStaticMotion(float step) {
  for (auto& c : colliders_) {
    if (!c->standalone) continue;
    // The first tracked step has no earlier position, so velocity is zero. After that, a move of
    // 0.1 in a step of 0.02 gives 5 per second.
    c->velocity = c->stepTracked ? (c->lastPosition - c->stepPosition) / step : Vec3(0);
    c->stepPosition = c->lastPosition;
    c->stepTracked = true;
  }
}

void PhysicsWorld::writeBodyPoses() {
  for (auto& b : bodies_) {
    if (b->component->isKinematic() || !b->inWorld) continue;
    const btTransform& t = b->body->getWorldTransform();
    const Quat rotation = fromBt(t.getRotation());
    // Bullet's origin is the centre of mass, so the rotated offset is taken off to find the
    // object's origin. Unrotated, with com at y = 0.5 and the body at y = 2, the object goes to
    // 1.5.
    const Vec3 position = fromBt(t.getOrigin()) - rotation * b->com;
    Transform& transform = b->component->transform();
    transform.setPositionAndRotation(position, rotation);
    // Read back after the write, so the record holds the local pose the transform reports, not the
    // world values passed in.
    b->writtenPosition = transform.localPosition();
    b->writtenRotation = transform.localRotation();
    b->written = true;
  }
}

}  // namespace engine::physics_detail
