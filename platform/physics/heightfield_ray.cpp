#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>
#include <cstdlib>

#include "platform/physics/physics_world.h"

// Wheels cast four short rays a step, nearly always onto a heightfield, and Bullet's general ray
// test spends most of its time getting to the two triangles under each. These answer a ray
// against one field with Bullet's own triangles and arithmetic, so the hits are the very ones
// its ray test would report, bit for bit.
namespace engine::physics_detail {

namespace {

// Bullet's test of a ray against one triangle, in the field's space: a hit closer than
// `hit.fraction` lowers it and gives the face normal turned towards the ray's start.
bool triangleHit(const btVector3* corner, const btVector3& from, const btVector3& to,
                 FieldHit& hit) {
  const btVector3 v10 = corner[1] - corner[0];
  const btVector3 v20 = corner[2] - corner[0];
  btVector3 normal = v10.cross(v20);
  const btScalar plane = corner[0].dot(normal);
  btScalar fromSide = normal.dot(from);
  fromSide -= plane;
  btScalar toSide = normal.dot(to);
  toSide -= plane;
  if (fromSide * toSide >= btScalar(0)) return false;
  const btScalar distance = fromSide / (fromSide - toSide);
  if (!(distance < hit.fraction)) return false;
  // Bullet's allowance for rays that meet an edge exactly, scaled to the triangle's size.
  btScalar tolerance = normal.length2();
  tolerance *= btScalar(-0.0001);
  btVector3 point;
  point.setInterpolate3(from, to, distance);
  const btVector3 v0p = corner[0] - point;
  const btVector3 v1p = corner[1] - point;
  if (v0p.cross(v1p).dot(normal) < tolerance) return false;
  const btVector3 v2p = corner[2] - point;
  if (v1p.cross(v2p).dot(normal) < tolerance) return false;
  if (v2p.cross(v0p).dot(normal) < tolerance) return false;
  normal.normalize();
  hit.fraction = distance;
  hit.normal = fromSide <= btScalar(0) ? -normal : normal;
  return true;
}

// A grid point in the field's space, as Bullet places it: centred on the grid and its bounds.
btVector3 gridPoint(const ColliderState& field, int x, int z) {
  const float height = field.heightCopy[static_cast<std::size_t>(z * field.fieldColumns + x)];
  const btScalar width = static_cast<btScalar>(field.fieldColumns - 1);
  const btScalar length = static_cast<btScalar>(field.fieldRows - 1);
  btVector3 point((-width / btScalar(2.0)) + static_cast<btScalar>(x), height - field.fieldMiddle,
                  (-length / btScalar(2.0)) + static_cast<btScalar>(z));
  point *= field.fieldScale;
  return point;
}

// The two triangles of one grid cell, split from the cell's first corner along its diagonal.
bool cellHit(const ColliderState& field, int x, int z, const btVector3& from, const btVector3& to,
             FieldHit& hit) {
  if (x < 0 || z < 0 || x >= field.fieldColumns - 1 || z >= field.fieldRows - 1) return false;
  const btVector3 first[3] = {gridPoint(field, x, z), gridPoint(field, x, z + 1),
                              gridPoint(field, x + 1, z)};
  bool found = triangleHit(first, from, to, hit);
  const btVector3 second[3] = {first[2], first[1], gridPoint(field, x + 1, z + 1)};
  found = triangleHit(second, from, to, hit) || found;
  if (found) hit.triangle = z;
  return found;
}

// Rays that cross more cells go through Bullet's own walk over the grid.
struct FieldWalk : btTriangleRaycastCallback {
  FieldWalk(const btVector3& from, const btVector3& to, FieldHit& result)
      : btTriangleRaycastCallback(from, to), hit(result) {
    m_hitFraction = result.fraction;
  }
  btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/,
                     int triangle) override {
    hit.fraction = fraction;
    hit.normal = normal;
    hit.triangle = triangle;
    found = true;
    return fraction;
  }
  FieldHit& hit;
  bool found = false;
};

}  // namespace

bool rayHitsField(const ColliderState& field, const btVector3& from, const btVector3& to,
                  FieldHit& hit) {
  const btTransform& pose = field.standalone->getWorldTransform();
  const btTransform toField = pose.inverse();
  const btVector3 fromLocal = toField * from;
  const btVector3 toLocal = toField * to;
  const btVector3 gridOrigin(btScalar(0.5) * static_cast<btScalar>(field.fieldColumns - 1),
                             field.fieldMiddle,
                             btScalar(0.5) * static_cast<btScalar>(field.fieldRows - 1));
  btVector3 begin = fromLocal / field.fieldScale;
  btVector3 end = toLocal / field.fieldScale;
  begin += gridOrigin;
  end += gridOrigin;
  const int beginX = static_cast<int>(std::floor(begin.x()));
  const int beginZ = static_cast<int>(std::floor(begin.z()));
  const int endX = static_cast<int>(std::floor(end.x()));
  const int endZ = static_cast<int>(std::floor(end.z()));
  const int cellsCrossed = std::abs(endX - beginX) + std::abs(endZ - beginZ);
  bool found;
  if (cellsCrossed == 0) {
    found = cellHit(field, beginX, beginZ, fromLocal, toLocal, hit);
  } else if (cellsCrossed == 1) {
    // Into the next cell along a row or column, as a tilted wheel's cast often goes: the cells
    // in the order Bullet's walk takes them, so a tie goes the same way.
    found = cellHit(field, beginX, beginZ, fromLocal, toLocal, hit);
    found = cellHit(field, endX, endZ, fromLocal, toLocal, hit) || found;
  } else {
    FieldWalk walk(fromLocal, toLocal, hit);
    static_cast<const btHeightfieldTerrainShape&>(*field.shape)
        .performRaycast(&walk, fromLocal, toLocal);
    found = walk.found;
  }
  if (found) hit.normal = pose.getBasis() * hit.normal;
  return found;
}

}  // namespace engine::physics_detail
