#include "platform/video/image_codec.h"

#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 8192
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

static_assert(kMaxImageSide == STBI_MAX_DIMENSIONS);

namespace {

void appendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

bool encodable(const Texture& texture) {
  const auto expected = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
  return texture.width() > 0 && texture.height() > 0 && texture.pixels().size() == expected;
}

}  // namespace

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> encoded, std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<DecodedImage> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX))
    return fail("no image data");
  const int length = static_cast<int>(encoded.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(encoded.data(), length, &width, &height, &channels))
    return fail("not a PNG or JPEG image");
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
      static_cast<long long>(width) * height > kMaxImagePixels)
    return fail("image too large: " + std::to_string(width) + "x" + std::to_string(height));
  stbi_uc* pixels = stbi_load_from_memory(encoded.data(), length, &width, &height, &channels, 4);
  if (!pixels) return fail(std::string("image does not decode: ") + stbi_failure_reason());
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

std::vector<std::uint8_t> encodePng(const Texture& texture) {
  std::vector<std::uint8_t> out;
  if (encodable(texture))
    stbi_write_png_to_func(appendBytes, &out, texture.width(), texture.height(), 4,
                           texture.pixels().data(), texture.width() * 4);
  return out;
}

std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality) {
  std::vector<std::uint8_t> out;
  if (encodable(texture))
    stbi_write_jpg_to_func(appendBytes, &out, texture.width(), texture.height(), 4,
                           texture.pixels().data(), quality);
  return out;
}

bool writePng(const std::filesystem::path& path, const Texture& texture) {
  const auto bytes = encodePng(texture);
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
