/*
 * Tests bounding spheres against the view volume and draws single meshes at a detail that suits
 * their size or distance. drawMesh() takes one of two paths: a plain mesh is drawn whole in one
 * call without a visibility test, while a mesh cut into chunks goes through visiblePieces(), which
 * culls and orders them, and gets a call for each piece left. The caller binds the program
 * beforehand, and the mesh's vertex array stays bound afterwards.
 */
#include "platform/desktop/mesh_drawing.h"

#include <algorithm>
#include <vector>

namespace desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

// A point is inside when its clip x, y and z lie between -w and w, so each plane is the fourth
// matrix row plus or minus another. The transpose makes m[i] a row. Dividing by the normal's
// length turns the plane equation into a true distance, which touches() can compare with a radius.
ViewPlanes::ViewPlanes(const Mat4& viewProjection) {
  const glm::mat4 m = glm::transpose(viewProjection);
  const Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                          m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (int i = 0; i < 6; ++i)
    planes_[i] = planes[i] / std::max(glm::length(Vec3(planes[i])), 1e-12f);
}

// Errs towards drawing: a sphere outside near a corner passes if no single plane has it wholly
// behind.
bool ViewPlanes::touches(const Vec3& centre, float radius) const {
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  return true;
}

// Works out the planes anew on each call; for many spheres in one view, keep a ViewPlanes instead.
bool inView(const Mat4& viewProjection, const Vec3& centre, float radius) {
  return ViewPlanes(viewProjection).touches(centre, radius);
}

namespace {

// The distance runs from the eye to the nearest point of the piece's sphere, and is 0 with the eye
// inside. The pointer leads into the mesh's chunk list and must not outlive it.
struct VisiblePiece {
  const TerrainChunks::Chunk* chunk;
  float distance;
};

// The pieces inside the view, nearest first, so the depth test spares the shading of what
// they hide.
std::vector<VisiblePiece> visiblePieces(const TerrainChunks& chunks, const Mat4& model, float scale,
                                        const Mat4& viewProjection, const Vec3& eye) {
  std::vector<VisiblePiece> visible;
  for (const TerrainChunks::Chunk& chunk : chunks.chunks) {
    const Vec3 centre = Vec3(model * Vec4(chunk.centre, 1));
    const float radius = chunk.radius * scale;
    if (inView(viewProjection, centre, radius))
      visible.push_back({&chunk, std::max(glm::length(centre - eye) - radius, 0.0f)});
  }
  std::sort(visible.begin(), visible.end(),
            [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return visible;
}

}  // namespace

long long drawMesh(const GpuMesh& mesh, const Mat4& model, const Mat4& viewProjection,
                   const Vec3& eye, float pixelsPerRadian) {
  glBindVertexArray(mesh.vertexArray);
  const float scale = std::max(
      {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  if (!mesh.chunks) {
    const float distance = glm::length(Vec3(model * Vec4(mesh.centre, 1)) - eye);
    // A radius of 2 at distance 100 with 1000 pixels per radian gives 20 pixels, hence detail 1.
    // An eye exactly at the centre would divide by zero, so it counts as huge and gets the finest
    // detail.
    const float pixels = distance > 0 ? mesh.radius * scale / distance * pixelsPerRadian : 1e9f;
    // Coarser copies below these sizes (radius in pixels) look the same and cost far less.
    const int wanted = pixels > 48 ? 0 : (pixels > 16 ? 1 : 2);
    const GpuMesh::Detail& d = mesh.details[std::min(wanted, mesh.detailCount - 1)];
    // The indices count from the detail's own first vertex, so the range starts at 0 and the base
    // vertex is added afterwards.
    glDrawRangeElementsBaseVertex(
        GL_TRIANGLES, 0, d.vertexCount - 1, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)),
        static_cast<GLint>(d.firstVertex));
    return d.indexCount / 3;
  }
  long long triangles = 0;
  for (const VisiblePiece& piece : visiblePieces(*mesh.chunks, model, scale, viewProjection, eye)) {
    // The distance is in world units, and dividing by the scale brings it back to the mesh's own:
    // 100 away at a scale of 2 asks for the level at 50.
    const auto& detail =
        piece.chunk->detail[mesh.chunks->levelFor(piece.distance / std::max(scale, 1e-6f))];
    // The range tells the renderer which vertices the piece uses, so it shades only those.
    glDrawRangeElementsBaseVertex(
        GL_TRIANGLES, 0, detail.vertexCount - 1, static_cast<GLsizei>(detail.indexCount),
        GL_UNSIGNED_INT, reinterpret_cast<const void*>(detail.firstIndex * sizeof(std::uint32_t)),
        static_cast<GLint>(piece.chunk->firstVertex));
    triangles += detail.indexCount / 3;
  }
  return triangles;
}

}  // namespace desktop
