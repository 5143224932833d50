/*
 * Puts video playback on a scene component. Controls and queries forward to the playback object,
 * whose three events fan out to the listener lists here. Each frame advances it by the unscaled
 * frame duration, so scaling game time does not change the video's speed.
 */
#include "engine/time.h"
#include "engine/video.h"
#include "platform/video/video_playback.h"

namespace engine {

namespace {
// Listeners may add listeners; walk a copy so the list can grow underneath.
template <class List, class... Args>
void raise(const List& listeners, Args&... args) {
  // A listener added during the walk is first called at the next event.
  const List copy = listeners;
  for (const auto& listener : copy) listener(args...);
}
}  // namespace

VideoPlayer::VideoPlayer() : playback_(std::make_unique<VideoPlayback>()) {
  // The order must match the Events struct: prepared, end reached, failed. The first two have the
  // same type, so swapping them would still compile. The bare `this` holds because this object
  // owns the playback.
  playback_->setEvents({[this] { raise(preparedListeners_, *this); },
                        [this] { raise(endListeners_, *this); },
                        [this](const std::string& why) { raise(errorListeners_, *this, why); }});
}

// Defined where VideoPlayback is a complete type, as unique_ptr needs to delete it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFile(const std::string& path) {
  playback_->setFile(path);
}
void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
  playback_->setClip(std::move(clip));
}
std::string VideoPlayer::source() const {
  return playback_->source();
}

// Only a request: the source is opened in the next advance(), so isPrepared() stays false until
// then and a failure reaches the error listeners from there.
void VideoPlayer::prepare() {
  playback_->prepare();
}
bool VideoPlayer::isPrepared() const {
  return playback_->isPrepared();
}
void VideoPlayer::play() {
  playback_->play();
}
// The clock and the shown frame stay, so play() carries on from there. stop() goes back to the
// start and drops the prepared state.
void VideoPlayer::pause() {
  playback_->pause();
}
void VideoPlayer::stop() {
  playback_->stop();
}
bool VideoPlayer::isPlaying() const {
  return playback_->isPlaying();
}

bool VideoPlayer::isLooping() const {
  return playback_->looping;
}
void VideoPlayer::setLooping(bool looping) {
  playback_->looping = looping;
}
bool VideoPlayer::playsWhenPrepared() const {
  return playback_->playsWhenPrepared;
}
void VideoPlayer::setPlaysWhenPrepared(bool plays) {
  playback_->playsWhenPrepared = plays;
}

double VideoPlayer::time() const {
  return playback_->time();
}
long long VideoPlayer::frame() const {
  return playback_->frame();
}
// 0 until prepared, as is length().
long long VideoPlayer::frameCount() const {
  return playback_->frameCount();
}
double VideoPlayer::length() const {
  return playback_->length();
}

// Made as a 2x2 texture on first request and resized in place when a frame arrives, so it can be
// handed to the scene before the video is open.
std::shared_ptr<Texture> VideoPlayer::targetTexture() {
  return playback_->targetTexture();
}
// With null, the next request or frame makes a new texture.
void VideoPlayer::setTargetTexture(std::shared_ptr<Texture> texture) {
  playback_->setTargetTexture(std::move(texture));
}

void VideoPlayer::addPreparedListener(std::function<void(VideoPlayer&)> listener) {
  preparedListeners_.push_back(std::move(listener));
}
void VideoPlayer::addEndListener(std::function<void(VideoPlayer&)> listener) {
  endListeners_.push_back(std::move(listener));
}
void VideoPlayer::addErrorListener(std::function<void(VideoPlayer&, const std::string&)> listener) {
  errorListeners_.push_back(std::move(listener));
}

void VideoPlayer::advance(double seconds) {
  playback_->advance(seconds);
}
void VideoPlayer::onFrame() {
  advance(Time::unscaledFrameDuration());
}

}  // namespace engine
