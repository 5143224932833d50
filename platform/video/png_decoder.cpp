/*
 * Decodes PNG through libpng's simplified API in two steps: the begin call reads the header, and
 * once the size has passed, the finish call fills a buffer reserved for it.
 */
#include <png.h>

#include <memory>

#include "platform/video/image_decoders.h"

namespace engine {

namespace {
// Owns the libpng state of one decode and frees it on every return path. The version must be set
// before the begin call, and copying is off because two owners would free the same state.
struct ImageReader {
  png_image image{};
  ImageReader() { image.version = PNG_IMAGE_VERSION; }
  ~ImageReader() { png_image_free(&image); }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;
};
}  // namespace

std::optional<DecodedImage> decodePngImage(std::span<const std::uint8_t> encoded,
                                           std::string& why) {
  ImageReader reader;
  png_image& image = reader.image;
  if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) {
    why = std::string("image does not decode: ") + image.message;
    return std::nullopt;
  }
  if (!withinImageCaps(image.width, image.height)) {
    why = tooLargeReason(image.width, image.height);
    return std::nullopt;
  }
  // Must be set before the size is computed, since PNG_IMAGE_SIZE depends on it: 3x2 in RGBA gives
  // 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  DecodedImage decoded;
  decoded.width = static_cast<int>(image.width);
  decoded.height = static_cast<int>(image.height);
  decoded.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first.
  if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
    why = std::string("image does not decode: ") + image.message;
    return std::nullopt;
  }
  return decoded;
}

}  // namespace engine
