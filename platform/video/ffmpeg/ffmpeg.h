#pragma once

// FFmpeg's C headers, and small helpers both the reader and the writer use.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <string>

namespace engine {

inline std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Largest picture we decode or encode; promotion clips are far smaller.
inline constexpr int kMaxVideoSide = 4096;

}  // namespace engine
