#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio.h"
#include "engine/math.h"

namespace engine {

// What an audio device must do for the audio model: voices that play clips, a listener and a
// master volume. The model calls these only when something changed. Headless runs use the
// null backend; the desktop one plays through OpenAL.
class AudioBackend {
 public:
  using Voice = std::uint32_t;  // never 0
  virtual ~AudioBackend() = default;

  virtual Voice createVoice() = 0;
  virtual void destroyVoice(Voice voice) = 0;
  virtual void setClip(Voice voice, const std::shared_ptr<const AudioClip>& clip) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;
  // May be negative (backwards) or zero; a device that cannot do that clamps to a small
  // positive pitch.
  virtual void setPitch(Voice voice, float pitch) = 0;
  virtual void setLooping(Voice voice, bool loop) = 0;
  // Position in the world, and how flat (0) or positioned (1) the voice is heard.
  virtual void setPosition(Voice voice, const Vec3& position, float spatialBlend) = 0;
  virtual void setDistances(Voice voice, float minDistance, float maxDistance) = 0;
  virtual void setDoppler(Voice voice, float level) = 0;
  // Starts from `offset` seconds into the clip.
  virtual void play(Voice voice, float offset) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setListener(const Vec3& position, const Quat& rotation) = 0;
  virtual void setMasterVolume(float volume) = 0;
  // False for a device nobody hears (headless), so sounds need not be made for it.
  virtual bool audible() const { return true; }
};

// Accepts everything and plays nothing.
std::unique_ptr<AudioBackend> makeNullAudioBackend();

// Chooses the backend of audio systems created from now on (the desktop start-up sets one).
void setAudioBackendFactory(std::unique_ptr<AudioBackend> (*factory)());

}  // namespace engine
