#pragma once

#include <memory>

#include "platform/modules/video_module.h"

namespace engine {

// The video module's codecs, on FFmpeg.
std::unique_ptr<VideoDecoding> makeFfmpegDecoder();
std::unique_ptr<ClipEncoding> makeFfmpegEncoder(int width, int height, int framesPerSecond);

}  // namespace engine
