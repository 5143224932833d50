#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/mesh.h"
#include "engine/texture.h"
#include "platform/desktop/packed_layers.h"
#include "platform/desktop/terrain_chunks.h"

namespace desktop {

struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  std::uint64_t revision = 0;
  // Bounding sphere in the mesh's own space, for culling.
  engine::Vec3 centre{0, 0, 0};
  float radius = 0;
  // Bounding box in the mesh's own space.
  engine::Vec3 lowest{0, 0, 0};
  engine::Vec3 highest{0, 0, 0};
  // For large grids: pieces drawn one by one at a detail that suits their distance.
  std::shared_ptr<const TerrainChunks> chunks;
  // For other detailed meshes: the whole mesh, then coarser copies for drawing it small.
  struct Detail {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
  };
  static constexpr int kDetails = 3;
  Detail details[kDetails];
  int detailCount = 1;
};

struct GpuTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  std::uint64_t revision = 0;
  bool hasMips = false;
};

// GPU copies of meshes and textures, uploaded again when their revision changes and dropped
// once nothing in the game holds them any more. Keys compare by owner, so a new mesh at a
// freed one's address never picks up the old buffers.
class GpuCache {
 public:
  GpuCache();
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh* mesh(const std::shared_ptr<engine::Mesh>& mesh);
  // The texture's GL name, uploaded if needed; mipmaps only when a 3D surface samples it.
  GLuint texture(const std::shared_ptr<engine::Texture>& texture, bool withMips);
  // A 1x1 white texture for surfaces without one.
  GLuint white() const { return white_; }
  // A 1x1 flat normal map (and full roughness).
  GLuint flatNormal() const { return flatNormal_; }
  // Terrains' layers packed into one texture each, for the software renderer.
  PackedLayers& packedLayers() { return packed_; }
  // Frees what the game no longer holds; cheap enough to run every few frames.
  void collect();

 private:
  using MeshKey = std::weak_ptr<engine::Mesh>;
  using TextureKey = std::weak_ptr<engine::Texture>;
  std::map<MeshKey, GpuMesh, std::owner_less<MeshKey>> meshes_;
  std::map<TextureKey, GpuTexture, std::owner_less<TextureKey>> textures_;
  GLuint white_ = 0;
  GLuint flatNormal_ = 0;
  PackedLayers packed_;
};

}  // namespace desktop
