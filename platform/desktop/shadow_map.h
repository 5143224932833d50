#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_cache.h"
#include "platform/desktop/instance_batches.h"
#include "platform/desktop/scene_collector.h"

namespace desktop {

// One depth map from the sun over the part of the world in front of the camera.
class ShadowMap {
 public:
  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Renders the casters; afterwards lightMatrix() maps world points into the map.
  void render(const SceneFrame& frame, const CameraView& view, GpuCache& cache,
              InstanceBatches& instances, int size, float range);
  const engine::Mat4& lightMatrix() const { return lightMatrix_; }
  GLuint texture() const { return depth_; }
  float texel() const { return size_ > 0 ? 1.0f / static_cast<float>(size_) : 0; }

 private:
  void resize(int size);
  GlProgram program_;
  GlProgram instanced_;
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int size_ = 0;
  engine::Mat4 lightMatrix_{1.0f};
};

}  // namespace desktop
