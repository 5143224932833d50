#pragma once

#include <map>
#include <memory>
#include <span>

#include "platform/audio/audio_backend.h"

namespace engine {

// Mixes every playing voice into one mono stream in our own code, as heard standing at the
// sources: distance, direction and doppler are left out. It lets a test record what the game
// plays, sample by sample, without a sound card.
class MixingAudioBackend : public AudioBackend {
 public:
  explicit MixingAudioBackend(int sampleRate = 44100) : sampleRate_(sampleRate) {}

  Voice createVoice() override;
  void destroyVoice(Voice voice) override;
  void setClip(Voice voice, const std::shared_ptr<const AudioClip>& clip) override;
  void setVolume(Voice voice, float volume) override;
  void setPitch(Voice voice, float pitch) override;
  void setLooping(Voice voice, bool loop) override;
  void setPosition(Voice, const Vec3&, float) override {}
  void setDistances(Voice, float, float) override {}
  void setDoppler(Voice, float) override {}
  void play(Voice voice, float offset) override;
  void stop(Voice voice) override;
  void setListener(const Vec3&, const Quat&) override {}
  void setMasterVolume(float volume) override { master_ = volume; }

  int sampleRate() const { return sampleRate_; }
  // Fills `out` with the next samples of the mix and moves every playing voice on.
  void mix(std::span<float> out);

 private:
  struct VoiceState {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    double frame = 0;  // read position in the clip's frames
  };
  VoiceState* find(Voice voice);
  void mixVoice(VoiceState& voice, std::span<float> out) const;

  int sampleRate_;
  std::map<Voice, VoiceState> voices_;
  Voice next_ = 0;
  float master_ = 1;
};

}  // namespace engine
