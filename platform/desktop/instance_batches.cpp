/*
 * Draws many copies of one mesh with instanced calls, leaving out what the view cannot show.
 * draw() gets the renderer's cached batch, which batchFor() rebuilds when it is out of date, lets
 * choose() sort the visible poses into three runs, and streams the runs into one buffer with a
 * call for each. Batches are keyed by the renderer's address, and a liveness token tells a new
 * renderer from a gone one. The lists in `chosen_` are shared by all batches and overwritten by
 * each draw. Every step that touches buffers needs the GL context current.
 */
#include "platform/desktop/instance_batches.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/mesh_drawing.h"
#include "platform/desktop/surface_vertices.h"

namespace desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

// Measured in the renderer's object space, since poses are sorted before the model matrix is
// applied.
constexpr float kCellSize = 48.0f;
constexpr GLuint kFirstInstanceAttribute = 6;
// Scenery is many copies: a coarser copy pays off sooner than for a single mesh, and one a
// few pixels across is not worth its triangles at all. Radii on screen from which each detail
// is drawn, finest first; below the last, an instance is skipped.
constexpr float kDetailPixels[] = {40, 14, 2};

// The longest axis decides, so a sphere scaled by it still encloses an unevenly scaled mesh:
// scales of 1, 2 and 3 give 3.
float largestScale(const Mat4& m) {
  return std::max(
      {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])), 1e-6f});
}

// Packs the x cell into the high half and the z cell into the low half; height is ignored, so a
// cell is a column. Flooring keeps both sides of zero apart: x 100 and z -10 fall in cell 2, -1,
// where truncation would put z -10 in cell 0 along with z 10.
long long cellOf(const Vec3& p) {
  const auto x = static_cast<long long>(std::floor(p.x / kCellSize));
  const auto z = static_cast<long long>(std::floor(p.z / kCellSize));
  return (x << 32) ^ (z & 0xffffffffll);
}

// Makes a run start at pose `first` by moving the attribute pointers, because the draw call used
// takes no base instance. A matrix fills four attributes: with `first` at 10, column 0 starts at
// byte 640 and column 1 at 656. The batch's vertex array and pose buffer must be bound.
void pointInstances(std::uint32_t first) {
  const auto stride = static_cast<GLsizei>(sizeof(Mat4));
  for (GLuint column = 0; column < 4; ++column) {
    const std::uintptr_t offset = first * sizeof(Mat4) + column * sizeof(Vec4);
    glVertexAttribPointer(kFirstInstanceAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  }
}

}  // namespace

InstanceBatches::~InstanceBatches() {
  for (auto& [renderer, batch] : batches_) {
    glDeleteVertexArrays(1, &batch.vertexArray);
    glDeleteBuffers(1, &batch.buffer);
  }
}

// Rebuilds the sorted poses, their bounds and the vertex array. No pose reaches the GPU here: the
// pose buffer only gets its name, and draw() fills it.
void InstanceBatches::upload(const engine::InstancedMeshRenderer& renderer, const GpuMesh& mesh,
                             Batch& batch) {
  std::vector<const Mat4*> order;
  order.reserve(renderer.instances.size());
  for (const Mat4& m : renderer.instances) order.push_back(&m);
  // Sorting pointers avoids moving whole matrices about, and the stable sort keeps the renderer's
  // own order within a cell.
  std::stable_sort(order.begin(), order.end(), [](const Mat4* a, const Mat4* b) {
    return cellOf(Vec3((*a)[3])) < cellOf(Vec3((*b)[3]));
  });
  std::vector<Mat4> sorted;
  sorted.reserve(order.size());
  batch.cells.clear();
  long long current = 0;
  for (const Mat4* m : order) {
    const long long cell = cellOf(Vec3((*m)[3]));
    // The test for an empty list is needed because `current` starts at 0, which is also the key of
    // a real cell.
    if (batch.cells.empty() || cell != current) {
      batch.cells.push_back({Vec3(0), 0, static_cast<std::uint32_t>(sorted.size()), 0});
      current = cell;
    }
    sorted.push_back(*m);
    ++batch.cells.back().count;
  }
  batch.spheres.clear();
  for (const Mat4& m : sorted)
    batch.spheres.emplace_back(Vec3(m * Vec4(mesh.centre, 1)), mesh.radius * largestScale(m));
  // A cell's sphere is centred on the box around its instances' centres and widened by the largest
  // instance radius. Centres at x 0 and 6 with radii 1 and 2 give centre 3 and radius 3 + 2 = 5.
  for (Cell& cell : batch.cells) {
    Vec3 lo(1e30f), hi(-1e30f);
    float reach = 0;
    for (std::uint32_t i = cell.first; i < cell.first + cell.count; ++i) {
      lo = glm::min(lo, Vec3(batch.spheres[i]));
      hi = glm::max(hi, Vec3(batch.spheres[i]));
      reach = std::max(reach, batch.spheres[i].w);
    }
    cell.centre = (lo + hi) * 0.5f;
    cell.radius = glm::length(hi - lo) * 0.5f + reach;
  }
  batch.poses = std::move(sorted);
  if (!batch.vertexArray) {
    glGenVertexArrays(1, &batch.vertexArray);
    glGenBuffers(1, &batch.buffer);
  }
  // The index buffer binding belongs to the vertex array, so it is made while the array is bound.
  // It is repeated on each rebuild because the mesh's buffers may have changed.
  glBindVertexArray(batch.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  SurfaceVertices::describe();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  // A divisor of 1 advances the pose once per instance instead of once per vertex. The pointers
  // themselves are set for each run by pointInstances().
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(kFirstInstanceAttribute + column);
    glVertexAttribDivisor(kFirstInstanceAttribute + column, 1);
  }
  glBindVertexArray(0);
  batch.revision = renderer.revision;
  batch.instanceCount = renderer.instances.size();
  batch.meshBuffer = mesh.vertexBuffer;
}

InstanceBatches::Batch& InstanceBatches::batchFor(const engine::InstancedMeshRenderer& renderer,
                                                  const GpuMesh& mesh) {
  Batch& batch = batches_[&renderer];
  if (batch.alive.expired()) batch.revision = ~0ull;  // a new renderer where a gone one was
  batch.alive = renderer.liveToken();
  // The count reveals poses added or removed; poses edited in place are noticed only through a
  // changed revision.
  if (batch.revision != renderer.revision || batch.instanceCount != renderer.instances.size() ||
      batch.meshBuffer != mesh.vertexBuffer)
    upload(renderer, mesh, batch);
  return batch;
}

void InstanceBatches::choose(const Batch& batch, const Mat4& model, float reach, const View& view) {
  for (auto& chosen : chosen_) chosen.clear();
  const float scale = largestScale(model);
  const ViewPlanes planes(view.viewProjection);
  for (const Cell& cell : batch.cells) {
    const Vec3 centre = Vec3(model * Vec4(cell.centre, 1));
    const float radius = cell.radius * scale;
    // Distance is taken to the nearest point of the sphere, so a cell is dropped whole only when
    // all of it lies past the reach or beyond one plane.
    if (glm::length(centre - view.eye) - radius > reach || !planes.touches(centre, radius))
      continue;
    for (std::uint32_t i = cell.first; i < cell.first + cell.count; ++i) {
      const Vec3 at = Vec3(model * Vec4(Vec3(batch.spheres[i]), 1));
      const float size = batch.spheres[i].w * scale;
      // With the eye inside the sphere the difference would be zero or negative; the floor turns
      // that into a huge size on screen, hence the finest detail.
      const float distance = std::max(glm::length(at - view.eye) - size, 1e-3f);
      if (distance > reach || !planes.touches(at, size)) continue;
      // A radius of 1 at distance 50 with 1000 pixels per radian is 20 pixels: below 40 but not
      // below 14, so it joins run 1. Under 2 pixels it joins none.
      const float pixels = size / distance * view.pixelsPerRadian;
      for (int detail = 0; detail < kDetailRuns; ++detail) {
        if (pixels < kDetailPixels[detail]) continue;
        chosen_[detail].push_back(batch.poses[i]);
        break;
      }
    }
  }
}

long long InstanceBatches::draw(const engine::InstancedMeshRenderer& renderer, const GpuMesh& mesh,
                                const Mat4& model, const View& view) {
  const Batch& batch = batchFor(renderer, mesh);
  choose(batch, model, renderer.drawDistance * view.distanceScale, view);
  std::size_t total = 0;
  for (const auto& chosen : chosen_) total += chosen.size();
  if (total == 0) return 0;
  glBindVertexArray(batch.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, batch.buffer);
  // Fresh storage every time: the renderer never waits for the last frame's poses.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Mat4)), nullptr,
               GL_STREAM_DRAW);
  long long triangles = 0;
  std::uint32_t first = 0;
  for (int detail = 0; detail < kDetailRuns; ++detail) {
    const auto& chosen = chosen_[detail];
    if (chosen.empty()) continue;
    // The runs lie end to end in the buffer: after a first run of 10 poses, the second begins at
    // pose 10.
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Mat4)),
                    static_cast<GLsizeiptr>(chosen.size() * sizeof(Mat4)), chosen.data());
    // A mesh with fewer details than runs uses its coarsest one for the rest, so it must have at
    // least one.
    const GpuMesh::Detail& d = mesh.details[std::min(detail, mesh.detailCount - 1)];
    pointInstances(first);
    glDrawElementsInstancedBaseVertex(
        GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)),
        static_cast<GLsizei>(chosen.size()), static_cast<GLint>(d.firstVertex));
    triangles += static_cast<long long>(d.indexCount / 3) * static_cast<long long>(chosen.size());
    first += static_cast<std::uint32_t>(chosen.size());
  }
  glBindVertexArray(0);
  return triangles;
}

// The map key may point to a renderer that no longer exists, so only the token is asked and the
// key is never followed.
void InstanceBatches::collect() {
  for (auto it = batches_.begin(); it != batches_.end();) {
    if (!it->second.alive.expired()) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &it->second.vertexArray);
    glDeleteBuffers(1, &it->second.buffer);
    it = batches_.erase(it);
  }
}

}  // namespace desktop
