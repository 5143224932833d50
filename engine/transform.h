#pragma once

#include <cstring>

#include "engine/math.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. The world pose is kept
// from the last time it was asked for and worked out again only after this transform or one
// above it changed.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }
  Transform* parent() const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p) { assign(localPosition_, p); }
  void setLocalRotation(const Quat& q) { assign(localRotation_, glm::normalize(q)); }
  void setLocalScale(const Vec3& s) { assign(localScale_, s); }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) { assign(localRotation_, fromEuler(degrees)); }

  Vec3 position() const { return Vec3(world().localToWorld[3]); }
  Quat rotation() const { return world().rotation; }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& world);
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(const Vec3& degrees) { setRotation(fromEuler(degrees)); }
  void setPositionAndRotation(const Vec3& world, const Quat& rotation);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const { return world().localToWorld; }
  Mat4 worldToLocal() const;
  Vec3 transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(const Vec3& world) const;

  void translate(const Vec3& delta, bool inWorldSpace = false);
  // Rotates by Euler degrees about the local axes, or about the world axes when asked.
  void rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void lookAt(const Vec3& target, const Vec3& up = kUp);

 private:
  friend class SceneObject;  // a new parent changes the world pose too
  struct WorldPose {
    Mat4 localToWorld{1.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 lossyScale{1, 1, 1};
  };
  // Setting the very value a transform has (bit for bit) leaves the poses below it cached.
  template <class V>
  void assign(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    changed();
  }
  // Every transform below a stale one is stale as well, so marking can stop at the first one.
  void changed() {
    if (!stale_) markSubtreeStale();
  }
  void markSubtreeStale();
  const WorldPose& world() const {
    if (stale_) refreshWorld();
    return world_;
  }
  void refreshWorld() const;

  SceneObject& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable WorldPose world_;
  mutable bool stale_ = true;
};

}  // namespace engine
