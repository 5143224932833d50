// A downloaded video, opened from memory and decoded for its first frames.
#include <memory>

#include "engine/video.h"
#include "fuzz/fuzz_input.h"
#include "platform/video/ffmpeg/ffmpeg_codecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A few frames reach every decoder path; a whole hostile stream would only cost time.
  constexpr int kFrames = 8;
  auto clip =
      std::make_shared<engine::VideoClip>("fuzz", std::vector<std::uint8_t>(data, data + size));
  // The module's decoder itself: the game reaches the same one through the loaded module.
  const auto decoding = engine::makeFfmpegDecoder();
  engine::VideoDecoding& decoder = *decoding;
  if (!decoder.openClip(clip)) return 0;
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < kFrames && decoder.nextFrame(&rgba); ++i) {
    const auto& info = decoder.info();
    if (rgba.size() != static_cast<std::size_t>(info.width) * info.height * 4) __builtin_trap();
  }
  decoder.rewind();
  decoder.nextFrame(nullptr);
  return 0;
}
