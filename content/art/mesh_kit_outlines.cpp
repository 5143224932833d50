/*
 * Turns lists of corners into 2D outlines and paths with normals, and cuts closed polygons into
 * triangles. Both rounding functions send their bends through addArc and finish with measure,
 * which needs the points in their final order. Normals point to the right of the walking
 * direction, which is outside only on a counter-clockwise outline, so roundedOutline settles the
 * direction first while roundedPath leaves it to the caller. The triangulation stands apart: it
 * clips ears from a list of indices and leaves the points untouched.
 */
#include <algorithm>
#include <cmath>

#include "content/art/mesh_kit.h"

namespace content::art {

using engine::Vec2;

namespace {

float cross2(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// The outward side of an edge walked counter-clockwise.
Vec2 outwardOf(const Vec2& direction) {
  return {direction.y, -direction.x};
}

// The corner's arc from the end of the incoming edge to the start of the outgoing one, its
// size limited so that two neighbouring arcs never overlap.
void addArc(Profile& out, const Vec2& before, const Corner& corner, const Vec2& after,
            int outlineSegments) {
  // A corner's own segment count wins over the outline's when it is positive.
  const int segments = corner.segments > 0 ? corner.segments : outlineSegments;
  const Vec2 in = glm::normalize(corner.at - before);
  const Vec2 on = glm::normalize(after - corner.at);
  const float turn = std::acos(std::clamp(glm::dot(in, on), -1.0f, 1.0f));
  // A hard corner gives two points at one place, one with each edge's normal, so that shading
  // breaks there; a straight run needs just one.
  if (corner.radius <= 0.0f || turn < 1e-3f) {
    out.push_back({corner.at, outwardOf(in)});
    if (turn >= 1e-3f) out.push_back({corner.at, outwardOf(on)});
    return;
  }
  // Each corner may use half of its shorter edge. With a right-angle turn, a radius of 0.2 and a
  // shorter edge of 0.3, reach drops from 0.2 to 0.15 and the radius is worked back to 0.15, so
  // the arc still touches both edges.
  const float room =
      0.5f * std::min(glm::length(corner.at - before), glm::length(after - corner.at));
  const float reach = std::min(corner.radius * std::tan(turn / 2), room);
  const float radius = reach / std::tan(turn / 2);
  const float side = cross2(in, on) >= 0 ? 1.0f : -1.0f;  // left turns are convex
  const Vec2 start = corner.at - in * reach;
  const Vec2 centre = start - side * outwardOf(in) * radius;
  const float from = std::atan2(start.y - centre.y, start.x - centre.x);
  for (int k = 0; k <= segments; ++k) {
    const float angle = from + side * turn * static_cast<float>(k) / static_cast<float>(segments);
    const Vec2 radial{std::cos(angle), std::sin(angle)};
    // On a right turn the centre lies on the outward side, so the radial is flipped to keep the
    // normal pointing out.
    out.push_back({centre + radial * radius, radial * side});
  }
}

// Sets u to the distance walked so far. The two copies at a hard corner share one u, and an
// outline's closing edge is not counted.
void measure(Profile& profile) {
  float walked = 0;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    if (i > 0) walked += glm::length(profile[i].position - profile[i - 1].position);
    profile[i].u = walked;
  }
}

bool insideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  // The tests are strict: a point on an edge or a corner is not inside, so the second copy of a
  // hard corner does not block an ear.
  return cross2(b - a, p - a) > 0 && cross2(c - b, p - b) > 0 && cross2(a - c, p - c) > 0;
}

// A corner that can be cut off: convex with no other corner inside, or one that lies on the line
// through its neighbours (repeated points, straight runs), whose cut is a sliver.
bool isEar(const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& left,
           std::size_t i) {
  const std::size_t n = left.size();
  const Vec2& a = polygon[left[(i + n - 1) % n]];
  const Vec2& b = polygon[left[i]];
  const Vec2& c = polygon[left[(i + 1) % n]];
  const float turn = cross2(b - a, c - b);
  if (std::abs(turn) <= 1e-9f) return true;
  // The indices run counter-clockwise here, so a right turn is a reflex corner and its triangle
  // would lie outside the polygon.
  if (turn < 0) return false;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
    if (insideTriangle(polygon[left[k]], a, b, c)) return false;
  }
  return true;
}

float signedArea(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    area += cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area / 2;
}

}  // namespace

Profile roundedOutline(const std::vector<Corner>& given, int segmentsPerCorner) {
  std::vector<Corner> corners;
  for (const Corner& c : given)
    if (corners.empty() || glm::distance(c.at, corners.back().at) > 1e-5f) corners.push_back(c);
  while (corners.size() > 1 && glm::distance(corners.front().at, corners.back().at) <= 1e-5f)
    corners.pop_back();
  std::vector<Vec2> points;
  for (const Corner& c : corners) points.push_back(c.at);
  // This has to come before the arcs are made; each corner takes its own radius and segment count
  // along.
  if (signedArea(points) < 0) std::reverse(corners.begin(), corners.end());
  Profile out;
  const std::size_t n = corners.size();
  if (n < 3) return out;
  for (std::size_t i = 0; i < n; ++i)
    addArc(out, corners[(i + n - 1) % n].at, corners[i], corners[(i + 1) % n].at,
           std::max(segmentsPerCorner, 1));
  measure(out);
  return out;
}

Profile roundedPath(const std::vector<Corner>& corners, int segmentsPerCorner) {
  Profile out;
  const std::size_t n = corners.size();
  if (n < 2) return out;
  out.push_back({corners[0].at, outwardOf(glm::normalize(corners[1].at - corners[0].at))});
  for (std::size_t i = 1; i + 1 < n; ++i)
    addArc(out, corners[i - 1].at, corners[i], corners[i + 1].at, std::max(segmentsPerCorner, 1));
  out.push_back(
      {corners[n - 1].at, outwardOf(glm::normalize(corners[n - 1].at - corners[n - 2].at))});
  measure(out);
  return out;
}

Profile circleOutline(float radius, int segments) {
  Profile out;
  for (int k = 0; k < segments; ++k) {
    const float angle = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(segments);
    const Vec2 radial{std::cos(angle), std::sin(angle)};
    out.push_back({radial * radius, radial});
  }
  measure(out);
  return out;
}

// Gives n - 2 triangles for n points, as indices into the input: a square becomes {3, 0, 1} and
// {1, 2, 3}. Fewer than three points give none.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<Vec2>& polygon) {
  std::vector<std::uint32_t> left;
  for (std::uint32_t i = 0; i < polygon.size(); ++i) left.push_back(i);
  const bool clockwise = signedArea(polygon) < 0;
  if (clockwise) std::reverse(left.begin(), left.end());
  std::vector<std::uint32_t> triangles;
  while (left.size() > 3) {
    // The list's size stands for "no ear found yet" and also ends the search at the first ear.
    std::size_t ear = left.size();
    for (std::size_t i = 0; i < left.size() && ear == left.size(); ++i)
      if (isEar(polygon, left, i)) ear = i;
    // A degenerate remainder (collinear points) has no ear: take any corner.
    if (ear == left.size()) ear = 0;
    const std::size_t n = left.size();
    triangles.insert(triangles.end(), {left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
    left.erase(left.begin() + static_cast<long>(ear));
  }
  if (left.size() == 3) triangles.insert(triangles.end(), left.begin(), left.end());
  // Swapping two corners gives the triangles the same winding as the polygon that came in.
  if (clockwise)
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      std::swap(triangles[i + 1], triangles[i + 2]);
  return triangles;
}

}  // namespace content::art
