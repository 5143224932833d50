#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/texture.h"

namespace engine {

// An encoded clip held in memory (MP4 or another container the player reads), e.g. one the game
// generates at start-up. Clips registered by name can be played as built-in clips.
class VideoClip {
 public:
  VideoClip(std::string name, std::vector<std::uint8_t> encoded)
      : name_(std::move(name)), bytes_(std::move(encoded)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // Draws `frameCount` frames (the callback gets the frame index and a texture of the clip's
  // size to paint) and encodes them as an MP4 clip; nothing when encoding fails. Width and height
  // must be even.
  static std::shared_ptr<VideoClip> generate(std::string name, int width, int height,
                                             int framesPerSecond, int frameCount,
                                             const std::function<void(int, Texture&)>& draw);

 private:
  std::string name_;
  std::vector<std::uint8_t> bytes_;
};

namespace VideoClips {
void add(std::shared_ptr<VideoClip> clip);
std::shared_ptr<VideoClip> find(const std::string& name);
}  // namespace VideoClips

class VideoPlayback;

// Plays a video file or clip into a texture, advanced by the unscaled frame time while its object
// is active. Preparing completes on a later frame and raises the prepared event; the end event
// is raised each time the end is reached (also on every wrap while looping). A file that cannot
// be read raises the error event and logs why.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // A new source stops the player and drops what was prepared.
  void setFile(const std::string& path);
  void setClip(std::shared_ptr<VideoClip> clip);
  // Describes the source for log lines: the file path or "clip:" and the clip's name.
  std::string source() const;

  void prepare();
  bool isPrepared() const;
  // Starts (preparing first when needed) or resumes.
  void play();
  void pause();
  // Back to the start; the player must be prepared again before it plays.
  void stop();
  bool isPlaying() const;

  bool isLooping() const;
  void setLooping(bool looping);
  // Plays by itself as soon as preparing completes, as a panel's player that runs when shown.
  bool playsWhenPrepared() const;
  void setPlaysWhenPrepared(bool plays);

  // Seconds into the video, index of the frame on the texture (-1 before the first), number
  // of frames and length in seconds (0 until prepared).
  double time() const;
  long long frame() const;
  long long frameCount() const;
  double length() const;

  // The texture the frames go to; made on first use when none was given.
  std::shared_ptr<Texture> targetTexture();
  void setTargetTexture(std::shared_ptr<Texture> texture);

  void addPreparedListener(std::function<void(VideoPlayer&)> listener);
  void addEndListener(std::function<void(VideoPlayer&)> listener);
  void addErrorListener(std::function<void(VideoPlayer&, const std::string&)> listener);

  // Moves playback on by `seconds`; the frame callback does this with the unscaled frame time.
  void advance(double seconds);
  void onFrame() override;

 private:
  std::unique_ptr<VideoPlayback> playback_;
  std::vector<std::function<void(VideoPlayer&)>> preparedListeners_;
  std::vector<std::function<void(VideoPlayer&)>> endListeners_;
  std::vector<std::function<void(VideoPlayer&, const std::string&)>> errorListeners_;
};

}  // namespace engine
