#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "platform/video/video_decoder.h"

namespace engine {

// A decoder's work, which the video module does with FFmpeg; VideoDecoder tells what each does.
class VideoDecoding {
 public:
  virtual ~VideoDecoding() = default;
  virtual bool openFile(const std::string& path) = 0;
  virtual bool openClip(std::shared_ptr<const VideoClip> clip) = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual const std::string& error() const = 0;
  virtual const VideoInfo& info() const = 0;
  virtual bool nextFrame(std::vector<std::uint8_t>* rgba) = 0;
  virtual bool rewind() = 0;
};

// An encoder's work, as ClipWriter tells it.
class ClipEncoding {
 public:
  virtual ~ClipEncoding() = default;
  virtual bool ok() const = 0;
  virtual const std::string& error() const = 0;
  virtual bool addFrame(const Texture& frame) = 0;
  virtual std::vector<std::uint8_t> finish() = 0;
};

// What the video module offers.
struct VideoModule {
  std::unique_ptr<VideoDecoding> (*makeDecoder)();
  std::unique_ptr<ClipEncoding> (*makeEncoder)(int width, int height, int framesPerSecond);
};

// The video module, opened on first use; null when it cannot be (the reason is logged).
const VideoModule* videoModule();

}  // namespace engine
