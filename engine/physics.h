#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/ref.h"

namespace engine {

namespace physics_detail {
struct BodyState;
struct ColliderState;
}  // namespace physics_detail

class RigidBody;

enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

// How a surface answers contacts, and how it treats a wheel collider's tyre rolling on it.
struct PhysicsMaterial {
  float friction = 0.8f;
  float bounciness = 0.0f;
  // Scales the tyre's friction curves: 1 is dry road, less is slippery.
  float tyreGrip = 1.0f;
  // Added to the tyre's own rolling resistance, as a fraction of its load.
  float rollingResistance = 0.0f;
  // Resistance that grows with the square of speed, as a fraction of the tyre's load per (m/s)²:
  // water to wade through, mud to churn. Next to nothing at a crawl, so it slows a fast vehicle
  // hard but never holds a slow one.
  float wadingDrag = 0.0f;
};

// What a collider's shape is, in its object's local space before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, TriangleMesh, Heightfield };
  Kind kind = Kind::Box;
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, end to end
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const Mesh> mesh;
  const std::vector<float>* heights = nullptr;
  int columns = 0;
  int rows = 0;
  float cellSize = 1.0f;
};

// A solid (or, as a trigger, a sensing) shape on a scene object. Under a rigid body it moves
// with the body; otherwise it is static and follows its object when the object is moved.
class Collider : public Component {
 public:
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& material);
  // The rigid body this collider moves with, if any.
  RigidBody* attachedRigidBody() const;
  virtual ColliderShape shape() const = 0;
  std::uint64_t revision() const { return revision_; }

 protected:
  void changed() { ++revision_; }
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend struct physics_detail::ColliderState;
  bool trigger_ = false;
  Vec3 center_{0, 0, 0};
  PhysicsMaterial material_;
  std::uint64_t revision_ = 0;
  physics_detail::ColliderState* state_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);
  ColliderShape shape() const override;

 private:
  Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  float height() const { return height_; }
  int axis() const { return axis_; }
  void setDimensions(float radius, float height, int axis = 1);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int axis_ = 1;
};

// Triangles of a mesh; static or kinematic only (on a moving body its convex hull is used).
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh);
  ColliderShape shape() const override;

 private:
  std::shared_ptr<const Mesh> mesh_;
};

// A grid of heights, row-major (`columns` along x, `rows` along z), `cellSize` metres apart,
// starting at the object's origin: the same layout as Mesh::heightfield.
class HeightfieldCollider : public Collider {
 public:
  const std::vector<float>& heights() const { return heights_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  float cellSize() const { return cellSize_; }
  void setHeights(std::vector<float> heights, int columns, int rows, float cellSize);
  // Height of the surface at a local (x, z), bilinear between the grid points; 0 outside.
  float heightAt(float x, float z) const;
  ColliderShape shape() const override;

 private:
  std::vector<float> heights_;
  int columns_ = 0;
  int rows_ = 0;
  float cellSize_ = 1.0f;
};

// A simulated body: its pose is written into the object's transform after each physics step.
// Colliders on the object and its children (up to the next rigid body) make up its shape.
class RigidBody : public Component {
 public:
  float mass() const { return mass_; }
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return gravity_; }
  void setUseGravity(bool gravity);
  // Linear and angular drag: the fraction of velocity lost per second.
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  void setDrag(float drag);
  void setAngularDrag(float drag);
  // Swept collision for fast bodies, so they cannot pass through thin ground in one step.
  bool continuousCollision() const { return continuous_; }
  void setContinuousCollision(bool on);

  // Velocity of the centre of mass, m/s; angular velocity in radians per second.
  Vec3 velocity() const;
  void setVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& velocity);
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  // Centre of mass in the object's local space; computed from the colliders until set.
  Vec3 centerOfMass() const;
  void setCenterOfMass(const Vec3& local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend struct physics_detail::BodyState;
  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool gravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool continuous_ = false;
  bool comSet_ = false;
  Vec3 com_{0, 0, 0};
  Vec3 pendingVelocity_{0, 0, 0};
  Vec3 pendingAngular_{0, 0, 0};
  physics_detail::BodyState* state_ = nullptr;
};

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Ref<Collider> collider;
  SceneObject* object() const { return collider ? &collider->object() : nullptr; }
};

namespace Physics {

// Closest hit along a ray (triggers ignored unless asked).
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
             RaycastHit* hit = nullptr, bool hitTriggers = false);
// Closest hit of a sphere swept along a ray.
bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                RaycastHit* hit = nullptr);
Vec3 gravity();
void setGravity(const Vec3& gravity);

}  // namespace Physics
}  // namespace engine
