/*
 * Stands between players and the decoder supplied by the video module. Both open calls go through
 * ready(), which keeps one decoder for later opens; the other calls forward to it if it exists and
 * otherwise answer as for nothing open.
 */
#include "platform/video/video_decoder.h"

#include "platform/modules/video_module.h"

namespace engine {

// Both are defined here because the header only forward-declares VideoDecoding, and unique_ptr
// needs the full type to delete it.
VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

// The codecs are reached on the first open, so making a player loads nothing.
bool VideoDecoder::ready() {
  if (decoding_) return true;
  // A failure is not remembered, so each later open asks for the module again.
  const VideoModule* module = videoModule();
  if (module) decoding_ = module->makeDecoder();
  if (!decoding_) missing_ = "the video module is missing";
  return decoding_ != nullptr;
}

bool VideoDecoder::openFile(const std::string& path) {
  return ready() && decoding_->openFile(path);
}
bool VideoDecoder::openClip(std::shared_ptr<const VideoClip> clip) {
  return ready() && decoding_->openClip(std::move(clip));
}
bool VideoDecoder::isOpen() const {
  return decoding_ && decoding_->isOpen();
}
void VideoDecoder::close() {
  if (decoding_) decoding_->close();
}
const std::string& VideoDecoder::error() const {
  return decoding_ ? decoding_->error() : missing_;
}
const VideoInfo& VideoDecoder::info() const {
  // Static because a reference to it is returned.
  static const VideoInfo kNothingOpen;
  return decoding_ ? decoding_->info() : kNothingOpen;
}
bool VideoDecoder::nextFrame(std::vector<std::uint8_t>* rgba) {
  return decoding_ && decoding_->nextFrame(rgba);
}
bool VideoDecoder::rewind() {
  return decoding_ && decoding_->rewind();
}

}  // namespace engine
