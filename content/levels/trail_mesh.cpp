/*
 * Builds the visible top and sides of a road in a mesh that is filled later. buildTrail lays a
 * grid with one row per sample and one column per offset from columnsAcross, and topLook gives
 * each vertex its layer weights and colour. buildSides then appends two walls with vertices of
 * their own. The top has to come first, because its indices count from zero. Normals are computed
 * last, over the finished triangles.
 */
#include "content/levels/trail_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Half the track of a car: where its wheels wear the ruts.
constexpr float kRut = 0.85f;
// Sets both the spacing of the columns around a rut and how fast its shading fades.
constexpr float kRutHalfWidth = 0.3f;
// The grass reaches this far in from a trail's edge.
constexpr float kGrassIn = 1.2f;

// Eases from 0 to 1 with no slope at either end, so blends show no hard line. A quarter of the way
// gives 0.156, and halfway gives 0.5. The two limits must differ.
float smooth(float from, float to, float x) {
  const float u = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// Offsets across the top, from the left edge to the right: fine at the edges and the ruts.
std::vector<float> columnsAcross(float width, bool ruts) {
  const float half = width * 0.5f;
  // A width of 8 gives -4, -3.4, -2.8, 0, 2.8, 3.4 and 4.
  std::vector<float> across{-half, -half + kGrassIn * 0.5f, -half + kGrassIn,
                            0.0f,  half - kGrassIn,         half - kGrassIn * 0.5f,
                            half};
  // Ruts get columns where they clear the grass: half must exceed 0.85 + 0.3 + 1.2 = 2.35, so the
  // road must be wider than 4.7. They add offsets 0.55, 0.85 and 1.15 on both sides, making 13
  // columns at width 8.
  if (ruts && half > kRut + kRutHalfWidth + kGrassIn)
    for (float side : {-1.0f, 1.0f})
      for (float d : {-kRutHalfWidth, 0.0f, kRutHalfWidth}) across.push_back(side * (kRut + d));
  // Sorting comes first because unique compares neighbours, and because the triangles need columns
  // running left to right. On narrow roads columns meet: at width 2.4 three of them fall on 0 and
  // merge into one.
  std::sort(across.begin(), across.end());
  across.erase(std::unique(across.begin(), across.end(),
                           [](float a, float b) { return std::abs(a - b) < 0.05f; }),
               across.end());
  return across;
}

// The weights sum to 1. The fourth stays 0 here, for the grass that topLook blends in.
Vec4 baseWeight(TrailLook look) {
  switch (look) {
    case TrailLook::Gravel:
      // Packed gravel with the dirt between its stones.
      return {0.5f, 0.5f, 0, 0};
    case TrailLook::Mud:
      return {0.25f, 0, 0.75f, 0};
    case TrailLook::Dirt:
      break;
  }
  return {1, 0, 0, 0};
}

// The top's look at an offset across and a distance along.
void topLook(TrailLook look, float across, float along, float half, Vec4& weight,
             engine::Color& color) {
  const float fromEdge = half - std::abs(across);
  // Grass is full at the edge and gone 1.2 inside it. With half = 4, an offset of 3.4 lies 0.6
  // from the edge and is half grass.
  const float grass = 1 - smooth(0.0f, kGrassIn, fromEdge);
  weight = baseWeight(look) * (1 - grass) + Vec4{0, 0, 0, grass};
  // Distance from the nearer rut's centre, in half-widths; the absolute value serves both sides.
  // The darkening is full at 0 and down to about 37% at 1.
  const float d = (std::abs(across) - kRut) / kRutHalfWidth;
  const float rut = look == TrailLook::Gravel ? 0.0f : std::exp(-d * d);
  const float worn = look == TrailLook::Mud ? 0.35f : 0.22f;
  // Noise varies the shade by about 6%. It changes half as fast along the road as across it, so
  // the patches are drawn out lengthwise.
  const float patch = 0.06f * glm::simplex(Vec2{across * 0.3f, along * 0.15f});
  // Before the patches, a rut's centre is 0.78 on dirt and 0.65 on mud.
  const float shade = (1 - worn * rut) * (1 + patch);
  color = {shade, shade, shade * 0.98f, 1};
}

struct Section {
  Vec3 right;
  float floor;
};

void buildTrail(engine::Mesh& mesh, const std::vector<RibbonSample>& samples,
                const RibbonShape& shape, TrailLook look) {
  const std::vector<float> across = columnsAcross(shape.width, look != TrailLook::Gravel);
  const auto columns = static_cast<std::uint32_t>(across.size());
  const float half = shape.width * 0.5f;
  float along = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0) along += glm::length(samples[i].centre - samples[i - 1].centre);
    const Vec3 right = rightOf(samples[i].yaw);
    const Vec3 middle = samples[i].centre + right * shape.offset + Vec3{0, shape.top, 0};
    for (float x : across) {
      Vec4 weight;
      engine::Color color;
      topLook(look, x, along, half, weight, color);
      mesh.positions.push_back(middle + right * x);
      // Uvs hold distances across and along rather than a 0 to 1 range, so the pattern does not
      // stretch with the road's length.
      mesh.uvs.push_back({x, along});
      mesh.layerWeights.push_back(weight);
      mesh.colors.push_back(color);
    }
  }
  for (std::uint32_t i = 0; i + 1 < samples.size(); ++i)
    for (std::uint32_t c = 0; c + 1 < columns; ++c) {
      // No base is added, so the mesh must be empty when the grid starts. Vertex n is the same
      // column in the next row.
      const std::uint32_t a = i * columns + c;
      const std::uint32_t n = a + columns;
      // Across runs right, along runs forward: fronts face up.
      mesh.indices.insert(mesh.indices.end(), {a, n, a + 1, a + 1, n, n + 1});
    }
}

// The sides down to the floor, where the land sits lower than the deck; plain dirt.
void buildSides(engine::Mesh& mesh, const std::vector<RibbonSample>& samples,
                const RibbonShape& shape) {
  const float half = shape.width * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    // Taken afresh for each side, since the top and the first wall are already in the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const RibbonSample& s : samples) {
      const Vec3 edge = s.centre + rightOf(s.yaw) * (shape.offset + side * half);
      const float top = s.centre.y + shape.top;
      const float bottom = shape.toFloor ? shape.floor : top - shape.thickness;
      // Each sample adds its top and then its bottom: a and a + 1 here, a + 2 and a + 3 at the
      // next sample.
      for (float y : {top, bottom}) {
        mesh.positions.push_back({edge.x, y, edge.z});
        mesh.uvs.push_back({0, y});
        mesh.layerWeights.push_back({1, 0, 0, 0});
        mesh.colors.push_back({0.8f, 0.8f, 0.8f, 1});
      }
    }
    for (std::uint32_t i = 0; i + 1 < samples.size(); ++i) {
      const std::uint32_t a = first + 2 * i;
      // The left wall reverses the winding of the right one, so both face away from the road.
      if (side > 0)
        mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
      else
        mesh.indices.insert(mesh.indices.end(), {a, a + 3, a + 2, a, a + 1, a + 3});
    }
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> trailMesh(const std::vector<RibbonSample>& samples,
                                        const RibbonShape& shape, TrailLook look) {
  // The lambda copies its inputs because it runs later, when the caller's samples may be gone.
  return engine::Mesh::deferred("Trail", [samples, shape, look](engine::Mesh& mesh) {
    // One sample spans no ground, so the mesh stays empty.
    if (samples.size() < 2) return;
    buildTrail(mesh, samples, shape, look);
    buildSides(mesh, samples, shape);
    mesh.recomputeNormals();
  });
}

}  // namespace content
