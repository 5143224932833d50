#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/video/image_codec.h"

namespace engine {

// Decoders for pictures from outside the program, on libpng and libjpeg-turbo: the header is
// read first and a picture over the caps is refused before any pixel memory is reserved. On
// failure they give nothing and say why in `why`.
std::optional<DecodedImage> decodePngImage(std::span<const std::uint8_t> encoded, std::string& why);
std::optional<DecodedImage> decodeJpegImage(std::span<const std::uint8_t> encoded,
                                            std::string& why);

// Whether a picture of this size is within the caps.
bool withinImageCaps(long long width, long long height);
// The refusal text for a picture over the caps.
std::string tooLargeReason(long long width, long long height);

}  // namespace engine
