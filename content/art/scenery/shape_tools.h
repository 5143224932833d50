#pragma once

#include <functional>

#include "content/art/mesh_data.h"

// Shapes the scenery is grown from: lumpy balls for foliage and rocks, and ways to shade them.
namespace content::art {

// A plain box `size` across centred on the origin, twelve triangles: for planks and posts
// too many and too small to be worth bevelling.
MeshData block(const engine::Vec3& size);
// A ball of radius 1 around the origin from a subdivided icosahedron: 20 faces, times four for
// each subdivision.
MeshData icosphere(int subdivisions);
// A surface turned about the y axis through (radius, height) points walked from the bottom up;
// normals face away from the axis.
MeshData turned(const std::vector<engine::Vec2>& points, int segments);
// Moves every vertex by what `offset` gives for its position; shared corners move together.
void displace(MeshData& mesh, const std::function<engine::Vec3(const engine::Vec3&)>& offset);
// Normals averaged over the faces around each corner position, for round shading.
void smoothNormals(MeshData& mesh);
// Every triangle with its own corners and face normal: cut, faceted shading.
MeshData faceted(const MeshData& mesh);
// Colours each vertex by what `paint` gives for its position and normal.
void paint(MeshData& mesh,
           const std::function<engine::Vec4(const engine::Vec3&, const engine::Vec3&)>& paint);

// Fractal simplex noise in about -1..1, the same for the same point and seed.
float noise3(const engine::Vec3& p, int seed, int octaves = 2);

}  // namespace content::art
