/*
 * Supplies a backend that hands out voice numbers and ignores the rest, so the audio model runs
 * the same way without a sound device.
 */
#include "platform/audio/audio_backend.h"

namespace engine {

namespace {
class NullAudioBackend : public AudioBackend {
 public:
  // Numbers start at 1, because AudioSystem uses 0 for a source without a voice.
  Voice createVoice() override { return ++next_; }
  void destroyVoice(Voice) override {}
  void setClip(Voice, const std::shared_ptr<const AudioClip>&) override {}
  void setVolume(Voice, float) override {}
  void setPitch(Voice, float) override {}
  void setLooping(Voice, bool) override {}
  void setPosition(Voice, const Vec3&, float) override {}
  void setDistances(Voice, float, float) override {}
  void setDoppler(Voice, float) override {}
  void play(Voice, float) override {}
  void stop(Voice) override {}
  void setListener(const Vec3&, const Quat&) override {}
  void setMasterVolume(float) override {}
  // Audio::audible passes this answer on to its callers.
  bool audible() const override { return false; }

 private:
  Voice next_ = 0;
};
}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend() {
  return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
