#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

// Pictures come from the network; anything bigger than this is refused before decoding so a
// small hostile file cannot make us allocate gigabytes.
inline constexpr int kMaxImageSide = 8192;
inline constexpr long long kMaxImagePixels = 4096LL * 4096LL;

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
};

// PNG or JPEG only; nothing (and `why`) for anything else.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> encoded,
                                        std::string* why = nullptr);

// Encoders for screenshots, tests and generated content. Empty on failure.
std::vector<std::uint8_t> encodePng(const Texture& texture);
std::vector<std::uint8_t> encodeJpeg(const Texture& texture, int quality = 90);
bool writePng(const std::filesystem::path& path, const Texture& texture);

}  // namespace engine
