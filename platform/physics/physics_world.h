#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics.h"
#include "engine/wheel_collider.h"
#include "platform/runtime.h"

namespace engine::physics_detail {

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

// Marks what a Bullet collision object stands for, in its user index.
enum ObjectKind { kStandaloneCollider = 1, kBodyCompound = 2 };

struct BodyState;

struct ColliderState {
  Collider* component = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> triangleData;
  std::vector<int> triangleIndices;
  std::vector<btScalar> vertexData;
  std::vector<float> heightCopy;
  std::unique_ptr<btCollisionObject> standalone;         // static colliders and triggers
  BodyState* body = nullptr;                             // compound owner of solid body colliders
  btTransform shapeOffset = btTransform::getIdentity();  // centre and shape alignment
  std::uint64_t builtRevision = ~std::uint64_t{0};
  Vec3 builtScale{0, 0, 0};
  Vec3 lastPosition{0, 0, 0};
  Quat lastRotation{1, 0, 0, 0};
  bool placed = false;
  // A static collider moved by its object (a lift, a shaking platform): where it stood at the
  // last physics step and how fast it moved since, so wheels on it feel it carrying them.
  Vec3 stepPosition{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  bool stepTracked = false;
  btTransform relative = btTransform::getIdentity();  // pose in its body's object space
  // A heightfield's grid as Bullet lays it out: points, cell size and height scale, and the
  // height Bullet centres it on.
  int fieldColumns = 0;
  int fieldRows = 0;
  btVector3 fieldScale{1, 1, 1};
  float fieldMiddle = 0;

  static ColliderState*& of(Collider& c) { return c.state_; }
  static ColliderState* of(const Collider& c) { return c.state_; }
};

struct BodyState {
  RigidBody* component = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderState*> colliders;
  Vec3 com{0, 0, 0};  // in the object's unscaled local space
  Vec3 writtenPosition{0, 0, 0};
  Quat writtenRotation{1, 0, 0, 0};
  bool written = false;
  bool shapeDirty = true;
  bool inWorld = false;
  int wheels = 0;
  int groundedWheels = 0;        // scratch of the wheel solver
  btVector3 stepStart{0, 0, 0};  // centre of mass before the step, for swept collision
  float sweepRadius = 0;

  static BodyState*& of(RigidBody& b) { return b.state_; }
  static BodyState* of(const RigidBody& b) { return b.state_; }
  static bool comSet(const RigidBody& b) { return b.comSet_; }
  static const Vec3& comValue(const RigidBody& b) { return b.com_; }
  static std::pair<Vec3, Vec3> takePending(RigidBody& b) {
    auto out = std::make_pair(b.pendingVelocity_, b.pendingAngular_);
    b.pendingVelocity_ = b.pendingAngular_ = Vec3(0);
    return out;
  }
};

struct WheelState {
  WheelCollider* component = nullptr;
  BodyState* body = nullptr;
  float omega = 0;    // rad/s
  float spinDeg = 0;  // accumulated visual spin
  bool grounded = false;
  bool simulated = false;
  float hitDistance = 0;
  WheelHit hit;
  btRigidBody* groundBody = nullptr;
  Vec3 mount{0, 0, 0};
  Vec3 center{0, 0, 0};
  Quat frame{1, 0, 0, 0};  // wheel object's rotation this step
  // How far the wheel hangs below its mount and how it was steered at the last step: its pose
  // is placed from these on the wheel object where the step left it.
  float travel = 0;
  float steer = 0;
  // The steering turn worked out for the angle it was last asked for.
  float steerRotationAngle = 0;
  Quat steerRotation{1, 0, 0, 0};

  static WheelState*& of(WheelCollider& w) { return w.state_; }
  static WheelState* of(const WheelCollider& w) { return w.state_; }
};

// A ray's closest hit inside the engine, before it becomes a hit the game keeps: the collider
// is a bare pointer, valid until the scene changes.
struct RayContact {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Collider* collider = nullptr;
  btRigidBody* body = nullptr;
};

// The Bullet world behind the engine's physics: bodies, colliders, wheels, triggers and queries.
// Steps only at the fixed physics step.
class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  static PhysicsWorld* find();
  static PhysicsWorld& get();

  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addWheel(WheelCollider& wheel);
  void removeWheel(WheelCollider& wheel);

  void physicsStep(float step) override;
  // Brings shapes, ownership and static poses up to date with the scene.
  void refresh();

  btDiscreteDynamicsWorld& world() { return *world_; }
  // Closest hit of a ray, skipping triggers (unless asked) and one body's own shapes.
  bool raycast(const btVector3& from, const btVector3& to, RayContact& hit, bool hitTriggers,
               const btCollisionObject* ignore);
  bool sphereCast(const btVector3& from, const btVector3& to, float radius, RaycastHit* hit);
  Collider* colliderOf(const btCollisionObject* object, int childIndex) const;

  // Body plumbing used by the rigid body component.
  void rebuildBody(BodyState& body);
  void syncBodyFromTransform(BodyState& body, bool force);

 private:
  void assignOwners();
  void refreshCollider(ColliderState& state);
  void buildShape(ColliderState& state, const Vec3& scale);
  void placeStandalone(ColliderState& state, bool force);
  void insertStandalone(ColliderState& state);
  void writeBodyPoses();
  void trackStaticMotion(float step);
  void sweepFastBodies();
  void stepWheels(float step);
  void updateTriggers();
  void deliverTrigger(Collider* trigger, Collider* other, bool enter);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<BodyState>> bodies_;
  std::vector<std::unique_ptr<ColliderState>> colliders_;
  std::vector<std::unique_ptr<WheelState>> wheels_;
  // Standalone heightfields in the world, which rays test directly instead of through Bullet.
  std::vector<ColliderState*> fields_;
  std::set<std::pair<Collider*, Collider*>> touching_;  // (trigger, other)
  bool ownersDirty_ = true;
};

// The standalone heightfield a collision object stands for, if it is one.
inline const ColliderState* standaloneField(const btCollisionObject* object) {
  if (object->getUserIndex() != kStandaloneCollider) return nullptr;
  const auto* state = static_cast<const ColliderState*>(object->getUserPointer());
  return state && state->fieldColumns > 1 && state->fieldRows > 1 ? state : nullptr;
}

// A ray's hit on a heightfield: the fraction of the ray to beat on the way in, the closest on
// the way out, with the world normal turned towards the ray's start.
struct FieldHit {
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
  int triangle = -1;
};

// Lowers `hit` to the closest hit of a ray (world space) on a standalone heightfield, as
// Bullet's ray test would find it (heightfield_ray.cpp).
bool rayHitsField(const ColliderState& field, const btVector3& from, const btVector3& to,
                  FieldHit& hit);

// Lets pairs of a body and a heightfield skip Bullet's contact search while the body is well
// above the ground (ground_clearance.cpp).
void skipGroundFarBelow(btCollisionDispatcher& dispatcher);

// Tyre and suspension forces of one step, for every wheel of every body (wheel_solver.cpp).
void solveWheels(PhysicsWorld& world, std::vector<std::unique_ptr<WheelState>>& wheels, float step);

}  // namespace engine::physics_detail
