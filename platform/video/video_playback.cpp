/*
 * Runs the play clock of a video and puts the due frame on a texture. prepare(), and play() on an
 * unprepared source, only set flags; advance() does the opening. Each step adds time, works out
 * the frame number due, decodes up to it and swaps it into the texture. When the stream runs out,
 * playback either wraps or stops. A frame number of -1 means none has been decoded since the start
 * or last rewind.
 */
#include "platform/video/video_playback.h"

#include <cmath>

#include "engine/log.h"
#include "engine/video.h"

namespace engine {

void VideoPlayback::setFile(std::string path) {
  // Only one source is kept at a time; completePrepare() tries the clip first, so an old one would
  // win over the file.
  clip_.reset();
  file_ = std::move(path);
  decoder_.close();
  reset();
}

void VideoPlayback::setClip(std::shared_ptr<const VideoClip> clip) {
  file_.clear();
  clip_ = std::move(clip);
  decoder_.close();
  reset();
}

std::string VideoPlayback::source() const {
  return clip_ ? "clip:" + clip_->name() : file_;
}

void VideoPlayback::reset() {
  preparing_ = prepared_ = playing_ = playRequested_ = atEnd_ = false;
  time_ = 0;
  frame_ = -1;
}

void VideoPlayback::prepare() {
  preparing_ = true;
}

void VideoPlayback::play() {
  if (playing_) return;
  if (prepared_) {
    startPlaying();
    return;
  }
  playRequested_ = true;
  preparing_ = true;
}

void VideoPlayback::stop() {
  const bool wasOpen = decoder_.isOpen();
  reset();
  // The decoder stays open at the first frame, so the next prepare need not open it again. If it
  // cannot rewind, closing it forces a fresh open.
  if (wasOpen && !decoder_.rewind()) decoder_.close();
}

double VideoPlayback::length() const {
  const VideoInfo& info = decoder_.info();
  return prepared_ && info.frameRate > 0 ? static_cast<double>(info.frameCount) / info.frameRate
                                         : 0;
}

std::shared_ptr<Texture> VideoPlayback::targetTexture() {
  if (!target_) target_ = std::make_shared<Texture>(2, 2);
  return target_;
}

void VideoPlayback::advance(double seconds) {
  // Stepping comes first, so a video opened by this call starts at its first frame instead of also
  // moving on by `seconds`.
  if (playing_) step(seconds);
  if (preparing_) completePrepare();
}

void VideoPlayback::completePrepare() {
  // Cleared before any event runs, so a listener's prepare() is kept for the next advance.
  preparing_ = false;
  bool opened = decoder_.isOpen();
  if (!opened && clip_) opened = decoder_.openClip(clip_);
  if (!opened && !file_.empty()) opened = decoder_.openFile(file_);
  if (!opened) {
    playRequested_ = false;
    const std::string why = (clip_ || !file_.empty()) ? decoder_.error() : "no source";
    Log::error("VideoPlayer: cannot play \"" + source() + "\": " + why);
    if (events_.failed) events_.failed(why);
    return;
  }
  prepared_ = true;
  const bool playNow = playRequested_ || playsWhenPrepared;
  playRequested_ = false;
  if (playNow && !playing_) startPlaying();
  if (events_.prepared) events_.prepared();
}

void VideoPlayback::startPlaying() {
  if (atEnd_) {  // played to the end before: from the start again
    decoder_.rewind();
    atEnd_ = false;
    time_ = 0;
    frame_ = -1;
  }
  playing_ = true;
  // Resuming after a pause keeps the frame already shown; only a fresh start decodes one at once.
  if (frame_ < 0 && !showFrameAt(time_)) reachEnd();
}

void VideoPlayback::step(double seconds) {
  time_ += std::max(seconds, 0.0);
  if (!showFrameAt(time_)) reachEnd();
}

bool VideoPlayback::showFrameAt(double seconds) {
  const VideoInfo& info = decoder_.info();
  // The small addition absorbs rounding in the summed clock: at 25 frames a second, 0.99999999 s
  // gives 24.99999975, which would otherwise floor to 24 instead of 25.
  const auto due = static_cast<long long>(std::floor(seconds * info.frameRate + 1e-6));
  if (due >= info.frameCount) return false;
  if (due <= frame_) return true;
  while (frame_ < due) {
    // Only the due frame is converted to RGBA. With frame 3 shown and 6 due, 4 and 5 are decoded
    // and skipped.
    if (!decoder_.nextFrame(frame_ + 1 == due ? &pixels_ : nullptr)) return false;
    ++frame_;
  }
  present();
  return true;
}

void VideoPlayback::present() {
  Texture& texture = *targetTexture();
  const VideoInfo& info = decoder_.info();
  if (texture.width() != info.width || texture.height() != info.height)
    texture.resize(info.width, info.height);
  if (pixels_.size() != texture.pixels().size()) return;
  // Swapping avoids a copy and leaves the previous frame's storage as the buffer for the next
  // decode.
  texture.pixels().swap(pixels_);
  texture.markChanged();
}

void VideoPlayback::reachEnd() {
  const double whole = length();
  if (looping && whole > 0) {
    // Carries the overshoot into the next round: a 4 s video at 4.1 s continues at about 0.1 s. A
    // stream that ends before its stated length restarts at 0.
    time_ = time_ >= whole ? std::fmod(time_, whole) : 0;
    frame_ = -1;
    // A stream with no frame we can show would wrap for ever; it ends instead.
    if (!decoder_.rewind() || !showFrameAt(time_)) playing_ = false;
  } else {
    playing_ = false;
    atEnd_ = true;
    time_ = whole;
  }
  if (events_.endReached) events_.endReached();
}

}  // namespace engine
