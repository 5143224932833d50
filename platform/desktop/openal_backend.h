#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <map>
#include <memory>

#include "platform/audio/audio_backend.h"

namespace desktop {

// The audio model's voices on OpenAL Soft sources. Our world is left-handed (z forward) and
// OpenAL's is right-handed, so z flips on the way in.
class OpenAlBackend : public engine::AudioBackend {
 public:
  // Throws std::runtime_error when no device opens.
  OpenAlBackend();
  ~OpenAlBackend() override;

  Voice createVoice() override;
  void destroyVoice(Voice voice) override;
  void setClip(Voice voice, const std::shared_ptr<const engine::AudioClip>& clip) override;
  void setVolume(Voice voice, float volume) override;
  void setPitch(Voice voice, float pitch) override;
  void setLooping(Voice voice, bool loop) override;
  void setPosition(Voice voice, const engine::Vec3& position, float spatialBlend) override;
  void setDistances(Voice voice, float minDistance, float maxDistance) override;
  void setDoppler(Voice voice, float level) override;
  void play(Voice voice, float offset) override;
  void stop(Voice voice) override;
  void setListener(const engine::Vec3& position, const engine::Quat& rotation) override;
  void setMasterVolume(float volume) override;

  // The OpenAL source behind a voice (0 when unknown), for tests.
  ALuint source(Voice voice) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct VoiceState {
    ALuint source = 0;
    engine::Vec3 position{0, 0, 0};
    bool placed = false;
    float doppler = 1;
    Clock::time_point movedAt;
    long long movedFrame = 0;
  };
  VoiceState* find(Voice voice);
  ALuint buffer(const std::shared_ptr<const engine::AudioClip>& clip);
  void forgetUnusedBuffers();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::map<Voice, VoiceState> voices_;
  Voice next_ = 0;
  using ClipKey = std::weak_ptr<const engine::AudioClip>;
  std::map<ClipKey, ALuint, std::owner_less<ClipKey>> buffers_;
  engine::Vec3 listener_{0, 0, 0};
  Clock::time_point listenerAt_;
  long long frame_ = 0;
};

// OpenAL when a device opens, else the null backend (no sound card, or a server without
// sound): the game runs the same either way.
std::unique_ptr<engine::AudioBackend> makeDesktopAudioBackend();

}  // namespace desktop
