/*
 * Makes textures on demand from a generator function and caches their pixels on disk. procedural
 * only records the size, name and generator; make later takes the pixels from a matching cache
 * file, or runs the generator and writes the file. The file holds a 12-byte header, with four
 * magic bytes, then width and height, followed by four bytes per pixel.
 */
#include <algorithm>
#include <cstring>

#include "engine/files.h"
#include "engine/texture.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'O', 'R', 'T', 'X'};
constexpr std::size_t kHeader = 12;

std::string fileOf(const std::string& cacheName) {
  return cacheName + ".rgba";
}

// Words are stored low byte first whatever the machine's own order: bytes 2, 1, 0, 0 read as 258.
std::uint32_t readWord(const std::uint8_t* at) {
  std::uint32_t value = 0;
  for (int byte = 3; byte >= 0; --byte) value = (value << 8) | at[byte];
  return value;
}

void writeWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int byte = 0; byte < 4; ++byte)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

// The cached pixels when the file is whole and of the size asked for; a stale or torn file is
// simply made again.
bool readCache(const std::string& cacheName, int width, int height,
               std::vector<std::uint8_t>& pixels) {
  const auto bytes = Files::readBytes(fileOf(cacheName));
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // The length is tested before the header is read, so memcmp and readWord cannot run past the end
  // of a short file.
  if (!bytes || bytes->size() != kHeader + size || std::memcmp(bytes->data(), kMagic, 4) != 0 ||
      readWord(bytes->data() + 4) != static_cast<std::uint32_t>(width) ||
      readWord(bytes->data() + 8) != static_cast<std::uint32_t>(height))
    return false;
  pixels.assign(bytes->begin() + kHeader, bytes->end());
  return true;
}

void writeCache(const std::string& cacheName, const Texture& texture) {
  std::vector<std::uint8_t> out;
  out.reserve(kHeader + texture.pixels().size());
  for (const char c : kMagic) out.push_back(static_cast<std::uint8_t>(c));
  writeWord(out, static_cast<std::uint32_t>(texture.width()));
  writeWord(out, static_cast<std::uint32_t>(texture.height()));
  out.insert(out.end(), texture.pixels().begin(), texture.pixels().end());
  Files::writeAtomically(fileOf(cacheName), out);
}

}  // namespace

std::shared_ptr<Texture> Texture::procedural(const std::string& cacheName, int width, int height,
                                             Generator generator) {
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width_ = std::max(width, 1);
  texture->height_ = std::max(height, 1);
  texture->generator_ = std::move(generator);
  texture->cacheName_ = cacheName;
  texture->name = cacheName;
  return texture;
}

void Texture::make() {
  if (!generator_) return;
  if (!readCache(cacheName_, width_, height_, pixels_)) {
    // Sized and zeroed before the generator runs, so pixels it does not write stay zero.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    generator_(*this);
    writeCache(cacheName_, *this);
  }
  // Dropping the generator makes later calls return at once and releases whatever it captured.
  generator_ = nullptr;
  markChanged();
}

}  // namespace engine
