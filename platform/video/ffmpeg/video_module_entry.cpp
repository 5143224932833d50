/*
 * Hands the engine one static table holding the FFmpeg decoder and encoder factories.
 */
#include "platform/video/ffmpeg/ffmpeg_codecs.h"

extern "C" const engine::VideoModule* offroad_video_module() {
  static const engine::VideoModule module{&engine::makeFfmpegDecoder, &engine::makeFfmpegEncoder};
  return &module;
}
