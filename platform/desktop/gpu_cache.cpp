#include "platform/desktop/gpu_cache.h"

#include <vector>

namespace desktop {
namespace {

void release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

void bounds(const engine::Mesh& mesh, GpuMesh& gpu) {
  if (mesh.positions.empty()) return;
  engine::Vec3 lo = mesh.positions.front(), hi = lo;
  for (const auto& p : mesh.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  gpu.centre = (lo + hi) * 0.5f;
  gpu.radius = glm::length(hi - lo) * 0.5f;
}

void upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  const std::size_t count = mesh.positions.size();
  std::vector<float> interleaved;
  interleaved.reserve(count * 8);
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : engine::kUp;
    const engine::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vec2{0, 0};
    const engine::Vec3& p = mesh.positions[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  // Indices past the vertices would read outside the buffer; such triangles are dropped.
  std::vector<std::uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    if (mesh.indices[i] < count && mesh.indices[i + 1] < count && mesh.indices[i + 2] < count)
      indices.insert(indices.end(), mesh.indices.begin() + static_cast<long>(i),
                     mesh.indices.begin() + static_cast<long>(i) + 3);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei kStride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
  gpu.revision = mesh.revision;
  bounds(mesh, gpu);
}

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
  if (w == gpu.width && h == gpu.height)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    usable ? pixels.data() : fallback);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 usable ? pixels.data() : fallback);
  gpu.width = w;
  gpu.height = h;
  gpu.revision = texture.revision();
  gpu.hasMips = false;
}

}  // namespace

GpuCache::GpuCache() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

GpuCache::~GpuCache() {
  for (auto& [key, gpu] : meshes_) release(gpu);
  for (auto& [key, gpu] : textures_) glDeleteTextures(1, &gpu.id);
  glDeleteTextures(1, &white_);
}

const GpuMesh* GpuCache::mesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh || mesh->positions.empty()) return nullptr;
  GpuMesh& gpu = meshes_[mesh];
  if (!gpu.vertexArray || gpu.revision != mesh->revision) upload(*mesh, gpu);
  return gpu.indexCount > 0 ? &gpu : nullptr;
}

GLuint GpuCache::texture(const std::shared_ptr<engine::Texture>& texture, bool withMips) {
  if (!texture) return white_;
  GpuTexture& gpu = textures_[texture];
  if (!gpu.id || gpu.revision != texture->revision())
    upload(*texture, gpu);
  else
    glBindTexture(GL_TEXTURE_2D, gpu.id);
  if (withMips && !gpu.hasMips) {
    glGenerateMipmap(GL_TEXTURE_2D);
    gpu.hasMips = true;
  }
  return gpu.id;
}

void GpuCache::collect() {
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
