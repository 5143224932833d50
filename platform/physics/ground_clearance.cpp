#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"

namespace engine::physics_detail {

namespace {
// Bullet makes contacts within its margins and breaking threshold, a few centimetres; a shape
// further than this from every ground point beneath it cannot touch the ground.
constexpr float kClearance = 0.1f;

bool hasContacts(btCollisionAlgorithm* algorithm) {
  if (!algorithm) return false;
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) return true;
  return false;
}

int gridIndex(float local, float cell, int count, bool upper) {
  const float at = local / cell + 0.5f * static_cast<float>(count - 1);
  const float rounded = upper ? std::ceil(at) : std::floor(at);
  return static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(count - 1)));
}

// A plane the ground must stay beyond: points p with dot(p, normal) > offset are clear.
struct Floor {
  btVector3 normal;
  float offset;
};

// The face of a box that looks most downwards, pushed out by the clearance; any other shape
// is held to the bottom of its bounds.
Floor floorOf(const btCollisionShape& shape, const btTransform& pose) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto& box = static_cast<const btBoxShape&>(shape);
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btMatrix3x3& axes = pose.getBasis();
    int down = 0;
    for (int i = 1; i < 3; ++i)
      if (std::abs(axes.getColumn(i).y()) > std::abs(axes.getColumn(down).y())) down = i;
    const btVector3 column = axes.getColumn(down);
    const btVector3 normal = column.y() > 0 ? -column : column;
    return {normal, normal.dot(pose.getOrigin()) + half[down] + kClearance};
  }
  btVector3 lo, hi;
  shape.getAabb(pose, lo, hi);
  return {btVector3(0, -1, 0), -lo.y() + kClearance};
}

// Whether every grid point under the shape's bounds lies beyond its floor.
bool clearOfField(const ColliderState& field, const btCollisionShape& shape,
                  const btTransform& pose) {
  btVector3 lo, hi;
  shape.getAabb(pose, lo, hi);
  const btVector3& cell = field.fieldScale;
  const int x0 = gridIndex(lo.x() - kClearance, cell.x(), field.fieldColumns, false);
  const int x1 = gridIndex(hi.x() + kClearance, cell.x(), field.fieldColumns, true);
  const int z0 = gridIndex(lo.z() - kClearance, cell.z(), field.fieldRows, false);
  const int z1 = gridIndex(hi.z() + kClearance, cell.z(), field.fieldRows, true);
  const Floor floor = floorOf(shape, pose);
  const float halfColumns = 0.5f * static_cast<float>(field.fieldColumns - 1);
  const float halfRows = 0.5f * static_cast<float>(field.fieldRows - 1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      const float height = field.heightCopy[static_cast<std::size_t>(z * field.fieldColumns + x)];
      const btVector3 point((static_cast<float>(x) - halfColumns) * cell.x(),
                            (height - field.fieldMiddle) * cell.y(),
                            (static_cast<float>(z) - halfRows) * cell.z());
      if (floor.normal.dot(point) <= floor.offset) return false;
    }
  return true;
}

// Each of a body's shapes, seen from the field.
bool bodyClearOfField(const ColliderState& field, const btCollisionObject& body) {
  const btTransform pose =
      field.standalone->getWorldTransform().inverse() * body.getWorldTransform();
  const btCollisionShape& shape = *body.getCollisionShape();
  if (!shape.isCompound()) return clearOfField(field, shape, pose);
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i)
    if (!clearOfField(field, *compound.getChildShape(i), pose * compound.getChildTransform(i)))
      return false;
  return true;
}

// Bullet walks every ground triangle under a body's bounds each step, even well above the
// ground; a body riding on its wheels or flying skips that walk. Pairs that already touch go
// the usual way, so contacts still come and go exactly as Bullet makes them.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const ColliderState* field = standaloneField(a);
  const btCollisionObject* other = b;
  if (!field) {
    field = standaloneField(b);
    other = a;
  }
  if (field && !hasContacts(pair.m_algorithm) && bodyClearOfField(*field, *other)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

void skipGroundFarBelow(btCollisionDispatcher& dispatcher) {
  dispatcher.setNearCallback(nearCallback);
}

}  // namespace engine::physics_detail
