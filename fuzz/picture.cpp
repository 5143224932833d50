// A picture from a promotion server, through the PNG and JPEG decoders.
#include "fuzz/fuzz_input.h"
#include "platform/video/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const auto image = engine::decodeImage(FuzzInput::bytes(data, size), &why);
  if (!image) return why.empty() ? (__builtin_trap(), 0) : 0;
  const auto expected = static_cast<std::size_t>(image->width) * image->height * 4;
  if (image->width <= 0 || image->height <= 0 || image->width > engine::kMaxImageSide ||
      image->height > engine::kMaxImageSide || image->rgba.size() != expected)
    __builtin_trap();
  return 0;
}
