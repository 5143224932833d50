/*
 * Builds surfaces by carrying a cross-section through space. Extrusions, tubes and lathed shapes
 * each prepare a row of rings and hand it to loft, which joins neighbouring rings with quads and
 * can close the two ends. Rings must hold equally many points in matching order, since loft joins
 * them index by index. The caps get vertices of their own and are triangulated in their own plane,
 * so their edges stay sharp against the sides.
 */
#include <algorithm>
#include <cmath>

#include "content/art/mesh_kit.h"

namespace content::art {

using engine::Vec2;
using engine::Vec3;

namespace {

Vec3 centroid(const std::vector<Vec3>& points) {
  Vec3 sum(0.0f);
  for (const Vec3& p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// The sum points to the side from which the ring runs counter-clockwise, and its length is twice
// the enclosed area: a unit square gives length 2. It also works for concave rings, where the
// cross product at a single corner could point the wrong way.
Vec3 newellNormal(const std::vector<Vec3>& p) {
  Vec3 n(0.0f);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec3& a = p[i];
    const Vec3& b = p[(i + 1) % p.size()];
    n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
  }
  return n;
}

// Closes a ring with a flat face whose front looks along `away`.
void addCap(MeshData& m, const std::vector<Vec3>& ring, const Vec3& away) {
  std::vector<Vec3> points;
  // Hard corners of an outline arrive as two equal points; only one is kept, as the cap has a
  // single normal.
  for (const Vec3& p : ring)
    if (points.empty() || glm::distance(p, points.back()) > 1e-5f) points.push_back(p);
  while (points.size() > 1 && glm::distance(points.front(), points.back()) <= 1e-5f)
    points.pop_back();
  const Vec3 newell = newellNormal(points);
  if (points.size() < 3 || glm::length(newell) < 1e-9f) return;
  const Vec3 n = glm::normalize(newell);
  // The helper must not be nearly parallel to the normal, or the cross product below would shrink
  // towards zero.
  const Vec3 helper = std::abs(n.y) < 0.9f ? engine::kUp : engine::kRight;
  const Vec3 t1 = glm::normalize(glm::cross(n, helper));
  // With this order t1, t2 and n form a right-handed frame, so the ring is counter-clockwise in
  // the flattened points and its triangles face along n.
  const Vec3 t2 = glm::cross(n, t1);
  std::vector<Vec2> flat;
  for (const Vec3& p : points) flat.emplace_back(glm::dot(p, t1), glm::dot(p, t2));
  // The ring may run either way round; when its normal looks into the body, both the normals and
  // the winding are turned.
  const bool backwards = glm::dot(n, away) < 0;
  const auto first = static_cast<std::uint32_t>(m.positions.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    m.addVertex(points[i], backwards ? -n : n, flat[i]);
  const std::vector<std::uint32_t> triangles = triangulatePolygon(flat);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::uint32_t a = first + triangles[i];
    const std::uint32_t b = first + triangles[i + 1];
    const std::uint32_t c = first + triangles[i + 2];
    if (backwards)
      m.addTriangle(a, c, b);
    else
      m.addTriangle(a, b, c);
  }
}

// Rounds each inner corner of a path into a curve reaching up to `radius` along its edges.
std::vector<Vec3> bendCorners(const std::vector<Vec3>& path, float radius) {
  if (radius <= 0 || path.size() < 3) return path;
  std::vector<Vec3> out{path.front()};
  // Drops points that repeat the last one, as happens where two bends meet in the middle of an
  // edge. A zero-length piece would leave tangentAt without a direction.
  const auto keep = [&out](const Vec3& p) {
    if (glm::distance(p, out.back()) > 1e-5f) out.push_back(p);
  };
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec3 in = glm::normalize(path[i] - path[i - 1]);
    const Vec3 on = glm::normalize(path[i + 1] - path[i]);
    const float turn = std::acos(std::clamp(glm::dot(in, on), -1.0f, 1.0f));
    if (turn < 1e-3f) {
      keep(path[i]);
      continue;
    }
    const float room =
        0.5f * std::min(glm::distance(path[i], path[i - 1]), glm::distance(path[i + 1], path[i]));
    // Half of the shorter edge is the most a bend may take, so bends at both ends of an edge
    // cannot cross.
    const float reach = std::min(radius * std::tan(turn / 2), room);
    const Vec3 from = path[i] - in * reach;
    const Vec3 to = path[i] + on * reach;
    // One step for each 15 degrees or part of it, and at least two: a turn of 80 degrees gives 6.
    const int steps = std::max(2, static_cast<int>(std::ceil(turn / (15 * engine::kDegToRad))));
    for (int k = 0; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      // A quadratic Bezier curve with the old corner as its control point, so it leaves and joins
      // the edges along their own directions.
      keep((1 - t) * (1 - t) * from + 2 * (1 - t) * t * path[i] + t * t * to);
    }
  }
  keep(path.back());
  return out;
}

// The direction halfway between the incoming and outgoing edges, so a ring at a bend leans equally
// to both. Where the path doubles back the two cancel out, and the incoming one is used. Needs at
// least two points, with neighbours apart.
Vec3 tangentAt(const std::vector<Vec3>& path, std::size_t i) {
  if (i == 0) return glm::normalize(path[1] - path[0]);
  const Vec3 in = glm::normalize(path[i] - path[i - 1]);
  if (i + 1 == path.size()) return in;
  const Vec3 both = in + glm::normalize(path[i + 1] - path[i]);
  return glm::length(both) > 1e-4f ? glm::normalize(both) : in;
}

// How far and where each outline point moves when the outline shrinks by one unit: along its
// normal, or to the mitre where a sharp corner's two copies meet.
std::vector<Vec2> insetDirections(const Profile& outline) {
  std::vector<Vec2> out;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 direction = outline[i].normal;
    for (const std::size_t j : {(i + n - 1) % n, (i + 1) % n}) {
      if (j == i || glm::distance(outline[j].position, outline[i].position) > 1e-6f) continue;
      const Vec2 other = outline[j].normal;
      // Normals (1, 0) and (0, 1) give (1, 1), which moves both edges in by exactly one unit. Both
      // copies get the same direction and so stay together. The floor of 0.1 keeps a very sharp
      // corner from shooting far away.
      direction =
          (outline[i].normal + other) / std::max(1 + glm::dot(outline[i].normal, other), 0.1f);
    }
    out.push_back(direction);
  }
  return out;
}

}  // namespace

MeshData loft(const std::vector<Ring>& rings, bool closed, bool caps) {
  MeshData m;
  if (rings.size() < 2 || rings[0].points.size() < 2) return m;
  const std::size_t count = rings[0].points.size();
  // A closed ring repeats its first point as an extra column, so that the texture runs on to the
  // full girth instead of jumping back to 0 within the last quad.
  const std::size_t columns = count + (closed ? 1 : 0);
  float along = 0;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    if (r > 0) along += glm::distance(centroid(rings[r].points), centroid(rings[r - 1].points));
    float around = 0;
    for (std::size_t j = 0; j < columns; ++j) {
      const std::size_t k = j % count;
      if (j > 0) around += glm::distance(rings[r].points[k], rings[r].points[j - 1]);
      m.addVertex(rings[r].points[k], glm::normalize(rings[r].normals[k]), {around, along});
    }
  }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    for (std::size_t j = 0; j + 1 < columns; ++j) {
      const auto a = static_cast<std::uint32_t>(r * columns + j);
      const auto d = static_cast<std::uint32_t>(a + columns);
      m.addQuadFacingNormals(a, a + 1, d + 1, d);
    }
  if (caps && closed) {
    const Vec3 start = centroid(rings.front().points);
    const Vec3 end = centroid(rings.back().points);
    addCap(m, rings.front().points, start - centroid(rings[1].points));
    addCap(m, rings.back().points, end - centroid(rings[rings.size() - 2].points));
  }
  return m;
}

Ring ringOf(const Profile& profile, const Vec3& centre, const Vec3& across, const Vec3& up,
            Vec2 scale) {
  Ring ring;
  for (const ProfilePoint& p : profile) {
    ring.points.push_back(centre + across * (p.position.x * scale.x) +
                          up * (p.position.y * scale.y));
    // Normals are divided by the scale where positions are multiplied, which keeps them square to
    // the surface when the two scales differ. Neither scale may be zero.
    ring.normals.push_back(
        glm::normalize(across * (p.normal.x / scale.x) + up * (p.normal.y / scale.y)));
  }
  return ring;
}

MeshData extrudedOutline(const Profile& outline, float width, float bevel, int bevelSegments) {
  const float half = width / 2;
  // Staying below half the width leaves a strip of side face between the two bevels.
  const float b = std::clamp(bevel, 0.0f, half * 0.99f);
  const int steps = b > 0 ? std::max(bevelSegments, 1) : 0;
  const std::vector<Vec2> inward = insetDirections(outline);
  // One ring per step of the bevel's quarter turn, from the cap (0) to the side faces (90).
  const auto ringAt = [&](float side, int k) {
    // For a width of 1, a bevel of 0.1 and two steps, x goes 0.5, 0.47, 0.4 while the inset goes
    // 0.1, 0.03, 0. Without a bevel the single ring sits at the full half width with pure side
    // normals.
    const float turn = steps == 0 ? engine::kPi / 2 : engine::kPi / 2 * k / steps;
    const float x = side * (half - b * (1 - std::cos(turn)));
    const float inset = b * (1 - std::sin(turn));
    Ring ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const ProfilePoint& p = outline[i];
      const Vec2 at = p.position - inward[i] * inset;
      // The outline's first axis becomes z and its second y, with the width along x;
      // spokePlacement counts on this.
      ring.points.emplace_back(x, at.y, at.x);
      ring.normals.push_back(glm::normalize(
          Vec3(side * std::cos(turn), p.normal.y * std::sin(turn), p.normal.x * std::sin(turn))));
    }
    return ring;
  };
  std::vector<Ring> rings;
  // The rings run from the cap at -x over its bevel, across the side and over the other bevel to
  // the cap at +x.
  for (int k = 0; k <= steps; ++k) rings.push_back(ringAt(-1, k));
  for (int k = steps; k >= 0; --k) rings.push_back(ringAt(1, k));
  return loft(rings, true, true);
}

MeshData tube(const std::vector<Vec3>& path, float radius, int sides, float bendRadius, bool caps) {
  const std::vector<Vec3> points = bendCorners(path, bendRadius);
  if (points.size() < 2) return {};
  const Vec2 scale(radius);
  const Profile circle = circleOutline(1.0f, std::max(sides, 3));
  Vec3 tangent = tangentAt(points, 0);
  const Vec3 helper = std::abs(tangent.y) < 0.9f ? engine::kUp : engine::kRight;
  Vec3 normal = glm::normalize(glm::cross(helper, tangent));
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 next = tangentAt(points, i);
    // Carry the frame along without twisting it.
    normal = engine::fromToRotation(tangent, next) * normal;
    // Removes the small lean that rounding adds at each step, so the rings stay square to the
    // path.
    normal = glm::normalize(normal - next * glm::dot(normal, next));
    tangent = next;
    rings.push_back(ringOf(circle, points[i], normal, glm::cross(tangent, normal), scale));
  }
  return loft(rings, true, caps);
}

MeshData lathe(const Profile& profile, int segments) {
  segments = std::max(segments, 3);
  std::vector<Ring> rings;
  // The last ring lies on the first again, with its own vertices, so the texture has a seam to end
  // at. The profile is left open; a caller wanting a closed section repeats its first point.
  for (int s = 0; s <= segments; ++s) {
    const float angle = 2 * engine::kPi * static_cast<float>(s) / static_cast<float>(segments);
    const Vec3 radial{std::cos(angle), std::sin(angle), 0};
    Ring ring;
    for (const ProfilePoint& p : profile) {
      ring.points.push_back(radial * p.position.x + Vec3(0, 0, p.position.y));
      ring.normals.push_back(radial * p.normal.x + Vec3(0, 0, p.normal.y));
    }
    rings.push_back(std::move(ring));
  }
  return loft(rings, false, false);
}

}  // namespace content::art
