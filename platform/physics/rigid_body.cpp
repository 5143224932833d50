/*
 * Carries RigidBody settings over to a Bullet body and back. Drag and velocity reach a live body
 * at once, while changes to mass, mode, gravity or centre of mass only mark the state dirty, and
 * rebuildBody applies them and clears the mark. Velocities set without a live body wait as pending
 * values until it enters the world. Bullet puts a body's origin at its centre of mass, so child
 * shapes are shifted back by that offset and the body's pose forward by it.
 */
#include <algorithm>

#include "platform/physics/physics_world.h"

namespace engine {

using physics_detail::BodyState;
using physics_detail::fromBt;
using physics_detail::PhysicsWorld;
using physics_detail::toBt;

namespace {
// Null both without a state and while the body is out of the world, so callers need one test
// before falling back to stored values.
btRigidBody* live(const BodyState* state) {
  return state && state->inWorld ? state->body.get() : nullptr;
}
void markDirty(BodyState* state) {
  if (state) state->shapeDirty = true;
}
}  // namespace

void RigidBody::onEnabled() {
  PhysicsWorld::get().addBody(*this);
}

void RigidBody::onDisabled() {
  if (auto* world = PhysicsWorld::find()) world->removeBody(*this);
}

void RigidBody::setMass(float mass) {
  // Bullet reads a mass of 0 as immovable, so the floor keeps a body movable: setMass(0) stores
  // 0.0001.
  mass_ = std::max(mass, 1e-4f);
  markDirty(state_);
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  markDirty(state_);
}

void RigidBody::setUseGravity(bool gravity) {
  gravity_ = gravity;
  markDirty(state_);
}

void RigidBody::setDrag(float drag) {
  // Damping is a share of velocity lost per second, hence the range 0 to 1. setDamping takes both
  // values, so the angular one is passed again unchanged.
  drag_ = std::clamp(drag, 0.0f, 1.0f);
  if (auto* body = live(state_)) body->setDamping(drag_, angularDrag_);
}

void RigidBody::setAngularDrag(float drag) {
  angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
  if (auto* body = live(state_)) body->setDamping(drag_, angularDrag_);
}

void RigidBody::setContinuousCollision(bool on) {
  continuous_ = on;
  markDirty(state_);
}

Vec3 RigidBody::velocity() const {
  const btRigidBody* body = live(state_);
  return body ? fromBt(body->getLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(const Vec3& velocity) {
  if (auto* body = live(state_)) {
    body->setLinearVelocity(toBt(velocity));
    // A sleeping body is not moved by the step, so it is woken for the new velocity to show.
    body->activate(true);
  } else {
    pendingVelocity_ = velocity;
  }
}

Vec3 RigidBody::angularVelocity() const {
  const btRigidBody* body = live(state_);
  return body ? fromBt(body->getAngularVelocity()) : pendingAngular_;
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
  if (auto* body = live(state_)) {
    body->setAngularVelocity(toBt(velocity));
    body->activate(true);
  } else {
    pendingAngular_ = velocity;
  }
}

// Adds the spin's share, angular velocity cross arm. Spinning at (0, 2, 0) with no linear
// velocity, a point 3 along x from the centre moves at (0, 0, -6).
Vec3 RigidBody::pointVelocity(const Vec3& worldPoint) const {
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

// The state keeps the centre with the object's scale applied, so a computed one is divided back to
// local units: 3 at scale 2 gives 1.5. An axis with zero scale gives 0 instead of a division by
// zero.
Vec3 RigidBody::centerOfMass() const {
  if (comSet_ || !state_) return com_;
  const Vec3 scale = transform().lossyScale();
  const Vec3& com = state_->com;
  return {scale.x != 0 ? com.x / scale.x : 0.0f, scale.y != 0 ? com.y / scale.y : 0.0f,
          scale.z != 0 ? com.z / scale.z : 0.0f};
}

void RigidBody::setCenterOfMass(const Vec3& local) {
  com_ = local;
  comSet_ = true;
  markDirty(state_);
}

// com_ keeps its old value but no longer counts; the next rebuild averages the colliders instead.
void RigidBody::resetCenterOfMass() {
  comSet_ = false;
  markDirty(state_);
}

Vec3 RigidBody::worldCenterOfMass() const {
  if (const btRigidBody* body = live(state_)) return fromBt(body->getCenterOfMassPosition());
  return transform().transformPoint(centerOfMass());
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
  btRigidBody* body = live(state_);
  // Unlike velocities, forces are not stored for later: without a live, non-kinematic body the
  // call does nothing.
  if (!body || kinematic_) return;
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // The per-mass modes are multiplied by mass so that Bullet's own division cancels it: an
  // acceleration of 5 on a mass of 2 is applied as a force of 10.
  const btVector3 f = toBt(perMass ? force * mass_ : force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body->applyCentralForce(f);
  else
    body->applyCentralImpulse(f);
  body->activate(true);
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  btRigidBody* body = live(state_);
  if (!body || kinematic_) return;
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 f = toBt(perMass ? force * mass_ : force);
  // Bullet expects the arm from the centre of mass in world axes, not a world point.
  const btVector3 arm = toBt(worldPoint) - body->getCenterOfMassPosition();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body->applyForce(f, arm);
  else
    body->applyImpulse(f, arm);
  body->activate(true);
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
  btRigidBody* body = live(state_);
  if (!body || kinematic_) return;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    body->applyTorque(toBt(torque));
  else
    body->applyTorqueImpulse(toBt(torque));
  body->activate(true);
}

namespace physics_detail {

namespace {
// Scale is left out because a rigid transform holds only rotation and position.
btTransform objectPose(const Transform& t) {
  return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// A rough volume, used only as a weight in computedCenter. A sphere of radius 1 and height 0 gives
// 4, against an exact 4.19. Other kinds weigh nothing and do not pull the centre.
float shapeVolume(const ColliderShape& s, const Vec3& scale) {
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return s.size.x * s.size.y * s.size.z * scale.x * scale.y * scale.z;
    case ColliderShape::Kind::Sphere:
    case ColliderShape::Kind::Capsule:
      return 4.0f * s.radius * s.radius * (s.radius + s.height) * scale.x * scale.y * scale.z;
    default:
      return 0.0f;
  }
}

// Volume-weighted mean of the collider origins: volume 1 at x = 0 and volume 3 at x = 4 give x =
// 3. With no volume at all the centre is the object's origin.
Vec3 computedCenter(const BodyState& state) {
  Vec3 sum{0, 0, 0};
  float total = 0;
  for (const ColliderState* c : state.colliders) {
    const Transform& t = c->component->transform();
    const float v = shapeVolume(c->component->shape(), t.lossyScale());
    sum += v * fromBt(c->relative.getOrigin());
    total += v;
  }
  return total > 0 ? sum / total : Vec3(0, 0, 0);
}

void configure(btRigidBody& body, const RigidBody& c, btCollisionShape* shape, bool hasWheels) {
  const bool kinematic = c.isKinematic();
  // The body's flags still show the previous mode here, so this must run before they are rewritten
  // below. A switch either way starts from rest.
  if (kinematic != body.isKinematicObject()) {
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
  }
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    // Bullet's empty shape cannot compute an inertia, so a simple one stands in: a mass of 10
    // gives 1 on each axis.
    if (shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
      const float i = 0.1f * c.mass();
      inertia.setValue(i, i, i);
    } else {
      shape->calculateLocalInertia(c.mass(), inertia);
    }
  }
  body.setCollisionShape(shape);
  body.setMassProps(kinematic ? 0.0f : c.mass(), inertia);
  // setMassProps changes only the local inertia; this brings the world-space tensor into line.
  body.updateInertiaTensor();
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
  body.setFlags(c.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  // The flag stops the world from assigning gravity, but a value assigned earlier would remain
  // without this reset.
  if (!c.useGravity()) body.setGravity(btVector3(0, 0, 0));
  body.setDamping(c.drag(), c.angularDrag());
  body.setFriction(0.8f);
  // Bullet's own continuous collision stays off; rebuildBody sets sweepRadius for bodies that ask
  // for it.
  body.setCcdMotionThreshold(0);
  // Wheel forces are applied without waking the body, so a vehicle must not fall asleep. The
  // forced call is needed because setActivationState will not leave DISABLE_DEACTIVATION.
  body.forceActivationState(kinematic || hasWheels ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}
}  // namespace

void PhysicsWorld::rebuildBody(BodyState& state) {
  // Taken out and added again because Bullet picks the collision group and assigns gravity on
  // adding.
  if (state.inWorld) world_->removeRigidBody(state.body.get());
  const RigidBody& c = *state.component;
  const Transform& t = c.transform();
  if (BodyState::comSet(c))
    state.com = BodyState::comValue(c) * t.lossyScale();
  else
    state.com = computedCenter(state);
  // This frees the old compound while the body still points to it. That works only because the
  // body is out of the world and configure sets the new shape before it returns.
  state.compound = std::make_unique<btCompoundShape>(false);
  // With the centre at (0, 1, 0), a collider at the origin becomes a child at (0, -1, 0), and the
  // raised body pose below puts it back in place.
  const btTransform shift(btQuaternion::getIdentity(), toBt(-state.com));
  // colliderOf counts on this order and on shapeless colliders being skipped.
  for (ColliderState* collider : state.colliders)
    if (collider->shape)
      state.compound->addChildShape(shift * collider->relative, collider->shape.get());
  btCollisionShape* shape = state.compound->getNumChildShapes() > 0
                                ? static_cast<btCollisionShape*>(state.compound.get())
                                : state.empty.get();
  configure(*state.body, c, shape, state.wheels > 0);
  state.body->setWorldTransform(objectPose(t) *
                                btTransform(btQuaternion::getIdentity(), toBt(state.com)));
  // Matching the interpolation pose keeps Bullet from reading the jump as motion.
  state.body->setInterpolationWorldTransform(state.body->getWorldTransform());
  world_->addRigidBody(state.body.get());
  // Only entry into the world takes the pending velocities; a rebuild of a live body keeps the
  // ones it has.
  if (!state.inWorld) {
    auto [velocity, angular] = BodyState::takePending(*state.component);
    if (!c.isKinematic()) {
      state.body->setLinearVelocity(toBt(velocity));
      state.body->setAngularVelocity(toBt(angular));
    }
  }
  state.inWorld = true;
  state.shapeDirty = false;
  state.sweepRadius = 0;
  if (c.continuousCollision()) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 extent = hi - lo;
    // Half the thinnest side, within limits: extents of 2, 1 and 0.4 give 0.2, while a cube of
    // side 4 stops at 0.3. Zero means continuous collision is off.
    state.sweepRadius = std::clamp(0.5f * extent[extent.minAxis()], 0.05f, 0.3f);
  }
  state.writtenPosition = t.localPosition();
  state.writtenRotation = t.localRotation();
  state.written = true;
}

void PhysicsWorld::syncBodyFromTransform(BodyState& state, bool force) {
  const Transform& t = state.component->transform();
  // The exact comparison works because the written values are plain copies of the local pose. An
  // unchanged pose leaves the body alone, so the simulation's result is not overwritten.
  if (!force && state.written && t.localPosition() == state.writtenPosition &&
      t.localRotation() == state.writtenRotation)
    return;
  state.body->setWorldTransform(objectPose(t) *
                                btTransform(btQuaternion::getIdentity(), toBt(state.com)));
  state.body->setInterpolationWorldTransform(state.body->getWorldTransform());
  state.body->activate(true);
  state.writtenPosition = t.localPosition();
  state.writtenRotation = t.localRotation();
  state.written = true;
}

}  // namespace physics_detail
}  // namespace engine
