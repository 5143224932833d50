/*
 * Keeps vertex buffers and textures on the GPU in step with the game's meshes and textures. A
 * lookup finds or creates the entry for an object, uploads it if it is new or its revision has
 * moved on, and returns the GL side. Large grids are uploaded as terrain chunks, other meshes with
 * up to two coarser copies in the same buffers. The entries own plain GL names, which collect()
 * and the destructor delete, so a GL context must be current throughout.
 */
#include "platform/desktop/gpu_cache.h"

#include "platform/desktop/mesh_lod.h"
#include "platform/desktop/surface_vertices.h"

#include <vector>

namespace desktop {
namespace {

void release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

// The sphere is drawn round the box, not fitted to the vertices: a box of 2 by 2 by 1 has a
// diagonal of 3, so its radius is 1.5. It may be larger than needed but leaves no vertex outside.
// A mesh without positions keeps the bounds it had.
void bounds(const engine::Mesh& mesh, GpuMesh& gpu) {
  if (mesh.positions.empty()) return;
  engine::Vec3 lo = mesh.positions.front(), hi = lo;
  for (const auto& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  gpu.lowest = lo;
  gpu.highest = hi;
  gpu.centre = (lo + hi) * 0.5f;
  gpu.radius = glm::length(hi - lo) * 0.5f;
}

// Vertices in the mesh's own order.
std::vector<float> interleave(const SurfaceVertices& vertices, const engine::Mesh& mesh) {
  std::vector<float> out;
  out.reserve(mesh.positions.size() * kSurfaceVertexFloats);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) vertices.append(i, 0, out);
  return out;
}

// A cut-up grid's vertices in its pieces' order, skirt bottoms sunk.
std::vector<float> interleave(const SurfaceVertices& vertices, const TerrainChunks& chunks) {
  std::vector<float> out;
  out.reserve(chunks.vertices.size() * kSurfaceVertexFloats);
  for (const std::uint32_t key : chunks.vertices) {
    // The key carries a flag beside the vertex number, so the flag has to be masked off before the
    // key can serve as an index.
    const bool lowered = (key & TerrainChunks::kLowered) != 0;
    vertices.append(key & ~TerrainChunks::kLowered, lowered ? chunks.skirtDepth : 0, out);
  }
  return out;
}

// Indices past the vertices would read outside the buffer; such triangles are dropped.
std::vector<std::uint32_t> checkedIndices(const engine::Mesh& mesh) {
  const std::size_t count = mesh.positions.size();
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (mesh.indices[i] < count && mesh.indices[i + 1] < count && mesh.indices[i + 2] < count)
      indices.insert(indices.end(), mesh.indices.begin() + static_cast<long>(i),
                     mesh.indices.begin() + static_cast<long>(i) + 3);
  return indices;
}

// Meshes of many triangles get two coarser copies after their own vertices and indices.
void addCoarserDetails(const engine::Mesh& mesh, const SurfaceVertices& source, GpuMesh& gpu,
                       std::vector<float>& vertices, std::vector<std::uint32_t>& indices) {
  // Counted in indices: below 180, that is 60 triangles, the mesh keeps only its full detail.
  constexpr std::size_t kWorthIt = 60 * 3;
  gpu.details[0] = {0, static_cast<std::uint32_t>(indices.size()), 0,
                    static_cast<std::uint32_t>(mesh.positions.size())};
  gpu.detailCount = 1;
  if (indices.size() < kWorthIt) return;
  // A copy that barely sheds triangles or vertices would cost memory and save nothing: the
  // finer one stands in for it (and keeps where each detail starts showing).
  MeshLodSize finer{indices.size(), mesh.positions.size()};
  // Two rounds on top of the full mesh fill at most the kDetails = 3 slots. Another entry in this
  // list would need a larger kDetails.
  for (const int cells : {10, 4}) {
    const MeshLod lod = clusterMesh(mesh, cells);
    if (lod.indices.empty()) break;
    if (!worthKeeping(lod, finer)) {
      gpu.details[gpu.detailCount] = gpu.details[gpu.detailCount - 1];
      ++gpu.detailCount;
      continue;
    }
    finer = {lod.indices.size(), lod.positions.size()};
    GpuMesh::Detail& detail = gpu.details[gpu.detailCount++];
    // Both starts are read before anything is appended, so they point at the end of the data so
    // far. The copy's indices count from its own first vertex, hence firstVertex has to be added
    // when drawing it.
    detail = {static_cast<std::uint32_t>(indices.size()),
              static_cast<std::uint32_t>(lod.indices.size()),
              static_cast<std::uint32_t>(vertices.size() / kSurfaceVertexFloats),
              static_cast<std::uint32_t>(lod.positions.size())};
    for (std::size_t i = 0; i < lod.positions.size(); ++i)
      source.append(lod.positions[i], lod.normals[i], lod.sources[i], vertices);
    indices.insert(indices.end(), lod.indices.begin(), lod.indices.end());
  }
}

// Fills the buffers anew but keeps their GL names, so a changed mesh reuses its vertex array. The
// CPU-side lists are thrown away at the end; only the chunk description stays.
void upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  // A mesh that was cut up before may no longer be worth cutting, so what the last upload left is
  // cleared first.
  gpu.chunks.reset();
  gpu.detailCount = 1;
  std::vector<float> interleaved;
  std::vector<std::uint32_t> indices;
  const SurfaceVertices source(mesh);
  if (TerrainChunks::worthCutting(mesh)) {
    TerrainChunks chunks = TerrainChunks::build(mesh);
    interleaved = interleave(source, chunks);
    // The indices are moved out and the vertex keys cleared before the chunks are stored, as both
    // are needed only for filling the buffers.
    indices = std::move(chunks.indices);
    chunks.vertices.clear();
    gpu.chunks = std::make_shared<const TerrainChunks>(std::move(chunks));
  } else {
    interleaved = interleave(source, mesh);
    indices = checkedIndices(mesh);
    addCoarserDetails(mesh, source, gpu, interleaved, indices);
  }
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while that array is bound and not
  // undone before the array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  SurfaceVertices::describe();
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
  gpu.revision = mesh.revision;
  bounds(mesh, gpu);
}

// Leaves the texture bound, which texture() relies on when it goes on to make mipmaps. A texture
// with no area or too few pixels becomes a single magenta one, so GL never reads past the pixel
// data.
void upload(const engine::Texture& texture, GpuTexture& gpu) {
  const auto& pixels = texture.pixels();
  const std::size_t expected =
      static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height()) * 4;
  if (!gpu.id) glGenTextures(1, &gpu.id);
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool usable = texture.width() > 0 && texture.height() > 0 && pixels.size() >= expected;
  const std::uint8_t fallback[4] = {255, 0, 255, 255};
  const int w = usable ? texture.width() : 1;
  const int h = usable ? texture.height() : 1;
  // Same size: the storage is overwritten in place. A new entry has width 0 while w is at least 1,
  // so its first upload always allocates.
  if (w == gpu.width && h == gpu.height)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    usable ? pixels.data() : fallback);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 usable ? pixels.data() : fallback);
  gpu.width = w;
  gpu.height = h;
  gpu.revision = texture.revision();
  // Any smaller levels still show the old pixels, so they are made again at the next request for
  // them.
  gpu.hasMips = false;
}

}  // namespace

namespace {
GLuint onePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  const std::uint8_t pixel[4] = {r, g, b, a};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return id;
}
}  // namespace

// As a normal, 128 stands for 128 / 255 * 2 - 1, about 0.004, so x and y are almost zero and z is
// 1.
GpuCache::GpuCache()
    : white_(onePixel(255, 255, 255, 255)), flatNormal_(onePixel(128, 128, 255, 255)) {}

GpuCache::~GpuCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
  for (auto& [key, gpu] : textures_) glDeleteTextures(1, &gpu.id);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &flatNormal_);
}

// Gives null for no mesh, no positions or no usable triangles. The pointer leads into a std::map,
// so adding other meshes leaves it valid, but collect() may erase its entry once the mesh is gone.
const GpuMesh* GpuCache::mesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (mesh) mesh->make();
  if (!mesh || mesh->positions.empty()) return nullptr;
  GpuMesh& gpu = meshes_[mesh];
  if (!gpu.vertexArray || gpu.revision != mesh->revision) upload(*mesh, gpu);
  return gpu.indexCount > 0 ? &gpu : nullptr;
}

// Besides returning the name, binds the texture to the active unit, except for a null texture,
// where white_ is returned unbound.
GLuint GpuCache::texture(const std::shared_ptr<engine::Texture>& texture, bool withMips) {
  if (!texture) return white_;
  texture->make();
  GpuTexture& gpu = textures_[texture];
  if (!gpu.id || gpu.revision != texture->revision())
    upload(*texture, gpu);
  else
    glBindTexture(GL_TEXTURE_2D, gpu.id);
  // Works on the bound texture, which both branches above have made this one.
  if (withMips && !gpu.hasMips) {
    glGenerateMipmap(GL_TEXTURE_2D);
    gpu.hasMips = true;
  }
  return gpu.id;
}

// An expired weak key still compares by owner, so the maps stay in order until the sweep reaches
// it. The GL names go before the entry does, since erasing alone would not free them.
void GpuCache::collect() {
  packed_.collect();
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->first.expired()) {
      ++it;
      continue;
    }
    release(it->second);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->first.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = textures_.erase(it);
  }
}

}  // namespace desktop
