/*
 * Turns PNG or JPEG bytes into RGBA pixels, and textures into encoded bytes. Decoding picks a
 * decoder by the leading signature bytes, not by a file name, and the decoders call back into the
 * size check and refusal text kept here. Encoding goes through stb_image_write, which hands its
 * output to a callback that gathers it in a vector; an empty vector therefore means failure.
 */
#include "platform/video/image_codec.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/video/image_decoders.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace engine {

namespace {

void appendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

// The stb writers read width * height * 4 bytes straight from the pointer, so the buffer must
// match exactly: a 2x3 texture needs 24 bytes. An empty texture is refused too.
bool encodable(const Texture& texture) {
  const auto expected = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
  return texture.width() > 0 && texture.height() > 0 && texture.pixels().size() == expected;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin());
}

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

}  // namespace

// The sides are tested before the product. 8192x2048 is exactly 16777216 pixels and passes;
// 8192x2049 fails although both sides are allowed.
bool withinImageCaps(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

std::string tooLargeReason(long long width, long long height) {
  return "image too large: " + std::to_string(width) + "x" + std::to_string(height) + " (at most " +
         std::to_string(kMaxImageSide) + " pixels a side and " + std::to_string(kMaxImagePixels) +
         " pixels)";
}

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> encoded, std::string* why) {
  std::string reason;
  std::optional<DecodedImage> image;
  if (startsWith(encoded, kPngSignature))
    image = decodePngImage(encoded, reason);
  else if (startsWith(encoded, kJpegSignature))
    image = decodeJpegImage(encoded, reason);
  else
    reason = encoded.empty() ? "no image data" : "not a PNG or JPEG image";
  // Written only on failure, so the caller's string keeps its old text after a success.
  if (!image && why) *why = std::move(reason);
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
  // JPEG has no alpha channel, so the writer ignores the fourth component.
  if (encodable(texture))
    stbi_write_jpg_to_func(appendBytes, &out, texture.width(), texture.height(), 4,
                           texture.pixels().data(), quality);
  return out;
}

bool writePng(const std::filesystem::path& path, const Texture& texture) {
  const auto bytes = encodePng(texture);
  // Checked before the file is opened, because trunc would empty an existing file even with
  // nothing to write.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace engine
