/*
 * Stores position, rotation and scale relative to the parent and derives the world pose from them
 * when it is needed. A change marks the subtree stale, and refreshWorld rebuilds a pose from the
 * parent's and clears the mark. World-space setters convert their argument into the parent's space
 * and store the result as local values.
 */
#include "engine/transform.h"

#include "engine/affine.h"
#include "engine/scene_object.h"

namespace engine {

Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::markSubtreeStale() {
  stale_ = true;
  for (std::size_t i = 0; i < owner_.childCount(); ++i) owner_.child(i).transform().changed();
}

namespace {
// A parent's matrix times a child's, both affine (last row 0, 0, 0, 1).
Mat4 multiplyAffine(const Mat4& parent, const Mat4& child) {
  // Columns 0 to 2 are directions and take no translation; column 3 is a point, so the parent's
  // translation is added to it.
  Mat4 m;
  for (int column = 0; column < 3; ++column)
    m[column] =
        parent[0] * child[column].x + parent[1] * child[column].y + parent[2] * child[column].z;
  m[3] = parent[0] * child[3].x + parent[1] * child[3].y + parent[2] * child[3].z + parent[3];
  return m;
}
}  // namespace

void Transform::refreshWorld() const {
  const Mat4 local = composeAffine(localPosition_, localRotation_, localScale_);
  if (const Transform* p = parent()) {
    const WorldPose& above = p->world();
    world_ = {multiplyAffine(above.localToWorld, local),
              glm::normalize(above.rotation * localRotation_), above.lossyScale * localScale_};
  } else {
    world_ = {local, localRotation_, localScale_};
  }
  stale_ = false;
}

// The product of the scales up the chain, as the world pose keeps it, without working out the
// rest of a stale pose: physics asks every collider's scale every step.
Vec3 Transform::lossyScale() const {
  // The climb stops at the nearest ancestor whose pose is fresh. Scales multiply per axis: 2 above
  // and 3 here give 6.
  if (!stale_) return world_.lossyScale;
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const Vec3& world) {
  const Transform* p = parent();
  assign(localPosition_, p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const Quat& world) {
  const Transform* p = parent();
  // Takes the parent's turn out first: for a world angle of 90 degrees under a parent at 30 about
  // the same axis, 60 is stored.
  assign(localRotation_, glm::normalize(p ? glm::inverse(p->rotation()) * world : world));
}

void Transform::setPositionAndRotation(const Vec3& world, const Quat& rotation) {
  setPosition(world);
  setRotation(rotation);
}

Mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  const Transform* p = parent();
  // Undoes the chain from the root down: move, turn, then scale. An unturned root at x = 10 with
  // scale 2 maps world 14 to (14 - 10) / 2 = 2. An axis scaled to zero gives 0 instead of a
  // division by zero.
  const Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0.0f,
          localScale_.y != 0 ? unrotated.y / localScale_.y : 0.0f,
          localScale_.z != 0 ? unrotated.z / localScale_.z : 0.0f};
}

Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
  // Position and scale play no part, so the vector keeps its length.
  return glm::inverse(rotation()) * world;
}

void Transform::translate(const Vec3& delta, bool inWorldSpace) {
  setPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
  const Quat by = fromEuler(eulerDegrees);
  if (inWorldSpace) {
    // The new turn on the left acts about the world's axes; on the right, as below, about the
    // object's own.
    setRotation(by * rotation());
  } else {
    assign(localRotation_, glm::normalize(localRotation_ * by));
  }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat by = angleAxis(degrees, axis);
  setPosition(point + by * (position() - point));
  setRotation(by * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
  const Vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation is then left alone.
  if (glm::dot(direction, direction) > 1e-12f) setRotation(lookRotation(direction, up));
}

}  // namespace engine
