#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/mesh.h"
#include "platform/desktop/gpu_cache.h"

namespace desktop {

// The GPU side of instanced renderers: each one's poses sorted into square cells, so that a
// cell outside the view or past the draw distance costs nothing. Within the cells left, every
// instance is judged on its own: out of the view, too small to show, or drawn with the detail
// its size on screen calls for. The chosen poses go to the GPU each frame, one call per detail.
class InstanceBatches {
 public:
  InstanceBatches() = default;
  ~InstanceBatches();
  InstanceBatches(const InstanceBatches&) = delete;
  InstanceBatches& operator=(const InstanceBatches&) = delete;

  struct View {
    engine::Mat4 viewProjection;
    engine::Vec3 eye;
    float pixelsPerRadian;
    float distanceScale = 1;  // stretches every draw distance (shadow views look wider)
  };
  // Draws the renderer's instances visible in the view with the bound program (which reads
  // each instance's pose from attributes 6 to 9); returns the triangles drawn.
  long long draw(const engine::InstancedMeshRenderer& renderer, const GpuMesh& mesh,
                 const engine::Mat4& model, const View& view);
  // Frees the buffers of renderers that are gone.
  void collect();

 private:
  struct Cell {
    engine::Vec3 centre{0, 0, 0};  // in the renderer's object space
    float radius = 0;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  struct Batch {
    std::weak_ptr<const void> alive;
    std::uint64_t revision = ~0ull;
    std::size_t instanceCount = 0;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint meshBuffer = 0;
    std::vector<Cell> cells;
    std::vector<engine::Mat4> poses;    // in cell order
    std::vector<engine::Vec4> spheres;  // each pose's bounds: centre and radius
  };
  static constexpr int kDetailRuns = 3;
  // Sorts the visible instances of the batch into `chosen_` by the detail they get.
  void choose(const Batch& batch, const engine::Mat4& model, float reach, const View& view);
  Batch& batchFor(const engine::InstancedMeshRenderer& renderer, const GpuMesh& mesh);
  static void upload(const engine::InstancedMeshRenderer& renderer, const GpuMesh& mesh,
                     Batch& batch);
  std::map<const engine::InstancedMeshRenderer*, Batch> batches_;
  std::vector<engine::Mat4> chosen_[kDetailRuns];  // kept to spare allocations every frame
};

}  // namespace desktop
