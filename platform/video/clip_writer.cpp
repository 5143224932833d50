/*
 * Forwards clip encoding to the encoder that the video module makes; when there is no module,
 * encoding_ stays null and each call reports failure or gives empty bytes instead of dereferencing
 * it.
 */
#include "platform/video/clip_writer.h"

#include "platform/modules/video_module.h"

namespace engine {

ClipWriter::ClipWriter(int width, int height, int framesPerSecond) {
  if (const VideoModule* module = videoModule())
    encoding_ = module->makeEncoder(width, height, framesPerSecond);
}

ClipWriter::~ClipWriter() = default;

bool ClipWriter::ok() const {
  return encoding_ && encoding_->ok();
}
const std::string& ClipWriter::error() const {
  // Static because error() returns a reference.
  static const std::string kMissing = "the video module is missing";
  return encoding_ ? encoding_->error() : kMissing;
}
bool ClipWriter::addFrame(const Texture& frame) {
  return encoding_ && encoding_->addFrame(frame);
}
std::vector<std::uint8_t> ClipWriter::finish() {
  return encoding_ ? encoding_->finish() : std::vector<std::uint8_t>{};
}

}  // namespace engine
