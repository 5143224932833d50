#pragma once

#include <memory>
#include <vector>

#include "engine/audio.h"
#include "platform/audio/audio_backend.h"
#include "platform/runtime.h"

namespace engine {

// The audio model: advances every playing source's clock and hands changes to the backend
// once per frame.
class AudioSystem : public Service {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;

  static AudioSystem& get();
  static AudioSystem* find();

  void add(AudioSource& source);
  void remove(AudioSource& source);
  void endOfFrame() override;

  float masterVolume() const { return master_; }
  void setMasterVolume(float volume) { master_ = volume; }
  AudioBackend& backend() { return *backend_; }
  std::size_t sourceCount() const { return voices_.size(); }
  void setListener(AudioListener& listener) { listener_ = &listener; }

 private:
  struct Pushed {
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;
    float volume = -1;
    float pitch = 0;
    bool loop = false;
    bool playing = false;
    float minDistance = -1;
    float maxDistance = -1;
    float doppler = -1;
    Vec3 position{0, 0, 0};
    float spatialBlend = -1;  // never pushed yet: the first push places the voice
  };
  void advance(AudioSource& source, float dt);
  void push(Pushed& pushed);
  void pushListener();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Pushed> voices_;
  float master_ = 1.0f;
  float pushedMaster_ = -1.0f;
  Ref<AudioListener> listener_;
  Ref<SceneObject> camera_;
  long long nextCameraSearch_ = 0;
};

}  // namespace engine
