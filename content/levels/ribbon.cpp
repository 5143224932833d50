/*
 * Turns a centreline of samples into distances, in-between cross-sections and a closed solid mesh.
 * arcLengths builds the table that sampleAt searches, so both need the same samples. ribbonMesh
 * takes four corners at either end of a segment, joins them with four quads and closes the two
 * ends with caps. Headings reach the geometry through rightOf, which is horizontal, so a solid
 * leans with the slope but does not bank.
 */
#include "content/levels/ribbon.h"

#include <algorithm>
#include <array>

namespace content {

using engine::Vec2;
using engine::Vec3;

// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0).
Vec3 forwardOf(float yaw) {
  const float r = yaw * engine::kDegToRad;
  return {std::sin(r), 0, std::cos(r)};
}

// This is forwardOf turned a further 90 degrees: yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 0,
// -1).
Vec3 rightOf(float yaw) {
  const float r = yaw * engine::kDegToRad;
  return {std::cos(r), 0, -std::sin(r)};
}

std::vector<float> arcLengths(const std::vector<RibbonSample>& samples) {
  std::vector<float> along{0};
  for (std::size_t i = 1; i < samples.size(); ++i)
    along.push_back(along.back() + glm::length(samples[i].centre - samples[i - 1].centre));
  return along;
}

// Needs at least two samples, because the clamp below has no valid range otherwise. Distances
// before the start or past the end give the first or last sample.
RibbonSample sampleAt(const std::vector<RibbonSample>& samples, const std::vector<float>& along,
                      float s) {
  // Finds the end of the segment holding s. With lengths {0, 10, 30} and s = 15 it gives i = 2, so
  // t = 5 / 20 = 0.25.
  const auto it = std::upper_bound(along.begin(), along.end(), s);
  const std::size_t i = std::clamp<std::size_t>(it - along.begin(), 1, samples.size() - 1);
  // The minimum keeps two samples at the same point from dividing by zero.
  const float span = std::max(along[i] - along[i - 1], 1e-6f);
  const float t = std::clamp((s - along[i - 1]) / span, 0.0f, 1.0f);
  // Yaw is mixed as a plain number, so neighbouring samples should carry on past 360 rather than
  // wrap back to 0.
  return {glm::mix(samples[i - 1].centre, samples[i].centre, t),
          glm::mix(samples[i - 1].yaw, samples[i].yaw, t)};
}

namespace {

// The four corners of a cross-section: top left, top right, bottom right, bottom left.
std::array<Vec3, 4> corners(const RibbonSample& s, const RibbonShape& shape) {
  const Vec3 right = rightOf(s.yaw);
  const Vec3 middle = s.centre + right * shape.offset;
  const float top = s.centre.y + shape.top;
  const float bottom = shape.toFloor ? shape.floor : top - shape.thickness;
  const Vec3 half = right * (shape.width * 0.5f);
  const Vec3 l = middle - half;
  const Vec3 r = middle + half;
  return {Vec3{l.x, top, l.z}, Vec3{r.x, top, r.z}, Vec3{r.x, bottom, r.z}, Vec3{l.x, bottom, l.z}};
}

void addQuad(engine::Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
             float length) {
  // a-b-c-d wound so that cross(b - a, d - a) faces outward.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), {a, b, c, d});
  mesh.uvs.insert(mesh.uvs.end(), {Vec2{0, 0}, Vec2{0, length}, Vec2{1, length}, Vec2{1, 0}});
  // The two triangles, a-b-d and d-b-c, share the diagonal b-d and keep the same winding.
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 3, base + 3, base + 1, base + 2});
}

}  // namespace

std::shared_ptr<engine::Mesh> ribbonMesh(const std::vector<RibbonSample>& samples,
                                         const RibbonShape& shape) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "ribbon";
  float along = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    const auto p = corners(samples[i], shape);
    const auto q = corners(samples[i + 1], shape);
    const float step = glm::length(samples[i + 1].centre - samples[i].centre);
    along += step;
    const float v = along / shape.width;
    addQuad(*mesh, p[0], q[0], q[1], p[1], v);  // top
    addQuad(*mesh, p[1], q[1], q[2], p[2], v);  // right side
    addQuad(*mesh, p[3], q[3], q[0], p[0], v);  // left side
    addQuad(*mesh, p[2], q[2], q[3], p[3], v);  // bottom
  }
  if (samples.size() >= 2) {
    const auto first = corners(samples.front(), shape);
    const auto last = corners(samples.back(), shape);
    addQuad(*mesh, first[0], first[1], first[2], first[3], 1);
    // Starts from the right-hand corner, the mirror of the first cap, so that this end faces
    // forward.
    addQuad(*mesh, last[1], last[0], last[3], last[2], 1);
  }
  mesh->recomputeNormals();
  return mesh;
}

}  // namespace content
