#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Sound in memory: interleaved float samples in -1..1.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;
  // Length in seconds.
  float length() const;
  static std::shared_ptr<AudioClip> create(std::string name, std::vector<float> samples,
                                           int sampleRate = 44100, int channels = 1);
};

// Plays a clip from its object's position. A muted source keeps playing, silently.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  // Playback speed; a negative pitch plays backwards (backends without that clamp it).
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnStart = false;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  float dopplerLevel = 1.0f;
  // 0 plays flat (music, clicks), 1 fully positioned in the scene.
  float spatialBlend = 1.0f;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Playback position in seconds.
  float time() const { return time_; }
  void setTime(float seconds);

 protected:
  void onEnabled() override;
  void onStart() override;
  void onDisabled() override;

 private:
  friend class AudioSystem;
  bool playing_ = false;
  bool restart_ = false;
  float time_ = 0;
  std::uint32_t voice_ = 0;
  bool registered_ = false;
};

// Where the player hears from; without one the sound is heard from the main camera.
class AudioListener : public Component {
 protected:
  void onEnabled() override;
};

namespace Audio {

// Overall loudness, 0..1, of everything heard.
float masterVolume();
void setMasterVolume(float volume);
// Whether anyone can hear this run; headless runs cannot, and skip making sounds only a
// listener would notice.
bool audible();

}  // namespace Audio
}  // namespace engine
