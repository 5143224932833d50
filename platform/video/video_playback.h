#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "platform/video/video_decoder.h"

namespace engine {

class VideoClip;

// What a video player does, without the component around it: source, preparing, the play
// clock, looping and the frames put on the target texture. Events run last in each step, so a
// listener may stop, prepare or play again from inside one.
class VideoPlayback {
 public:
  struct Events {
    std::function<void()> prepared;
    std::function<void()> endReached;
    std::function<void(const std::string&)> failed;
  };
  void setEvents(Events events) { events_ = std::move(events); }

  void setFile(std::string path);
  void setClip(std::shared_ptr<const VideoClip> clip);
  std::string source() const;

  void prepare();
  bool isPrepared() const { return prepared_; }
  void play();
  void pause() { playing_ = false; }
  void stop();
  bool isPlaying() const { return playing_; }
  bool looping = false;
  bool playsWhenPrepared = false;

  double time() const { return time_; }
  long long frame() const { return frame_; }
  long long frameCount() const { return prepared_ ? decoder_.info().frameCount : 0; }
  double length() const;

  std::shared_ptr<Texture> targetTexture();
  void setTargetTexture(std::shared_ptr<Texture> texture) { target_ = std::move(texture); }

  void advance(double seconds);

 private:
  void reset();
  void completePrepare();
  void startPlaying();
  void step(double seconds);
  // Decodes up to the frame due at the current time; false when the stream ended first.
  bool showFrameAt(double seconds);
  void present();
  void reachEnd();

  std::string file_;
  std::shared_ptr<const VideoClip> clip_;
  VideoDecoder decoder_;
  std::vector<std::uint8_t> pixels_;
  std::shared_ptr<Texture> target_;
  Events events_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool playRequested_ = false;
  bool atEnd_ = false;
  double time_ = 0;
  long long frame_ = -1;
};

}  // namespace engine
