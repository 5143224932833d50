#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

class ClipEncoding;

// Encodes frames we draw into an MP4 clip in memory (MPEG-4 part 2, which every FFmpeg build
// carries). Output is bit-exact: the same frames give the same bytes.
class ClipWriter {
 public:
  ClipWriter(int width, int height, int framesPerSecond);
  ~ClipWriter();
  ClipWriter(const ClipWriter&) = delete;
  ClipWriter& operator=(const ClipWriter&) = delete;

  bool ok() const;
  const std::string& error() const;
  // Appends one frame; it must have the clip's size.
  bool addFrame(const Texture& frame);
  // Ends the clip and gives its bytes; empty when anything failed.
  std::vector<std::uint8_t> finish();

 private:
  std::unique_ptr<ClipEncoding> encoding_;
};

}  // namespace engine
