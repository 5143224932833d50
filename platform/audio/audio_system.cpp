/*
 * Keeps the playback state of the enabled sources and mirrors it to one backend voice per source.
 * Sources register when enabled and leave when disabled; in between, play, stop and setTime change
 * only flags and the clock. Once per frame endOfFrame advances each clock and then sends the
 * backend whatever differs from the values last pushed.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/scenes.h"
#include "engine/time.h"

namespace engine {

namespace {
std::unique_ptr<AudioBackend> (*g_factory)() = &makeNullAudioBackend;
}

void setAudioBackendFactory(std::unique_ptr<AudioBackend> (*factory)()) {
  // Null brings back the null backend, so the constructor never calls through an empty pointer.
  g_factory = factory ? factory : &makeNullAudioBackend;
}

AudioSystem::AudioSystem(Runtime& /*runtime*/) : backend_(g_factory()) {}

// Resets the sources as well as the voices, so that a source disabled afterwards does not hand
// back a voice that is already destroyed.
AudioSystem::~AudioSystem() {
  for (auto& v : voices_) {
    backend_->destroyVoice(v.source->voice_);
    v.source->voice_ = 0;
    v.source->registered_ = false;
  }
}

AudioSystem& AudioSystem::get() {
  return Runtime::current().service<AudioSystem>();
}

// Gives null when there is no runtime, so onDisabled can also run for a source that outlives it.
AudioSystem* AudioSystem::find() {
  return Runtime::exists() ? Runtime::current().findService<AudioSystem>() : nullptr;
}

void AudioSystem::add(AudioSource& source) {
  // A second call would otherwise create another voice and lose the number of the first.
  if (source.registered_) return;
  source.registered_ = true;
  source.voice_ = backend_->createVoice();
  Pushed pushed;
  pushed.source = &source;
  voices_.push_back(pushed);
}

void AudioSystem::remove(AudioSource& source) {
  if (!source.registered_) return;
  backend_->destroyVoice(source.voice_);
  source.voice_ = 0;
  source.registered_ = false;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](const Pushed& p) { return p.source == &source; }),
                voices_.end());
}

void AudioSystem::advance(AudioSource& source, float dt) {
  if (!source.playing_ || !source.clip) return;
  const float length = source.clip->length();
  source.time_ += dt * source.pitch;
  // A clip without samples stays playing with its clock at 0, and its zero length never reaches
  // fmod.
  if (length <= 0) {
    source.time_ = 0;
    return;
  }
  // In a 2 second clip, 2.5 wraps to 0.5. Played backwards, -0.5 is still -0.5 after fmod, and
  // adding the length makes it 1.5.
  if (source.loop) {
    source.time_ = std::fmod(source.time_, length);
    if (source.time_ < 0) source.time_ += length;
  } else if (source.time_ >= length || source.time_ < 0) {
    // Running off either end finishes a clip that does not loop. The push that follows in the same
    // frame sees playing_ changed and stops the voice.
    source.time_ = 0;
    source.playing_ = false;
  }
}

void AudioSystem::push(Pushed& p) {
  AudioSource& s = *p.source;
  const AudioBackend::Voice voice = s.voice_;
  // The clip goes first and play comes last: MixingAudioBackend::setClip stops and rewinds the
  // voice, which would undo a play sent before it.
  if (p.clip != s.clip) {
    p.clip = s.clip;
    backend_->setClip(voice, p.clip);
  }
  const float volume = s.mute ? 0.0f : s.volume;
  if (volume != p.volume) backend_->setVolume(voice, p.volume = volume);
  if (s.pitch != p.pitch) backend_->setPitch(voice, p.pitch = s.pitch);
  if (s.loop != p.loop) backend_->setLooping(voice, p.loop = s.loop);
  if (s.minDistance != p.minDistance || s.maxDistance != p.maxDistance)
    backend_->setDistances(voice, p.minDistance = s.minDistance, p.maxDistance = s.maxDistance);
  if (s.dopplerLevel != p.doppler) backend_->setDoppler(voice, p.doppler = s.dopplerLevel);
  const Vec3 position = s.transform().position();
  if (position != p.position || s.spatialBlend != p.spatialBlend) {
    p.spatialBlend = s.spatialBlend;
    backend_->setPosition(voice, p.position = position, s.spatialBlend);
  }
  // Comparing playing_ is not enough: a seek on a playing source leaves it true, yet the voice
  // must start again from the new time. restart_ carries that request until it has been pushed.
  if (s.restart_ || s.playing_ != p.playing) {
    if (s.playing_)
      backend_->play(voice, s.time_);
    else
      backend_->stop(voice);
    p.playing = s.playing_;
    s.restart_ = false;
  }
}

// An enabled listener component wins over the camera. With neither, no position is sent.
void AudioSystem::pushListener() {
  SceneObject* hearing =
      listener_ && listener_->isActiveAndEnabled() ? &listener_->object() : nullptr;
  // A search that fails at frame 100 is not repeated before frame 130.
  if (!hearing && !camera_ && Time::frameCount() >= nextCameraSearch_) {
    // Searching the scene is not free: without a camera, look again only now and then.
    camera_ = findWithTag("MainCamera");
    nextCameraSearch_ = Time::frameCount() + 30;
  }
  if (!hearing) hearing = camera_.get();
  if (hearing)
    backend_->setListener(hearing->transform().position(), hearing->transform().rotation());
}

void AudioSystem::endOfFrame() {
  const float dt = Time::unscaledFrameDuration();
  for (auto& p : voices_) {
    advance(*p.source, dt);
    push(p);
  }
  // pushedMaster_ starts at -1, outside the 0 to 1 that Audio::setMasterVolume lets through, so
  // the first frame sends the volume.
  if (master_ != pushedMaster_) backend_->setMasterVolume(pushedMaster_ = master_);
  if (!voices_.empty()) pushListener();
}

// Samples are interleaved, so 88200 of them at 44100 Hz in 2 channels last 88200 / 88200 = 1
// second. A channel count below 1 is taken as 1, and a sample rate of 0 gives length 0 instead of
// a division by zero.
float AudioClip::length() const {
  const int frames = sampleRate * std::max(channels, 1);
  return frames > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frames) : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, std::vector<float> samples,
                                             int sampleRate, int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->sampleRate = sampleRate;
  clip->channels = channels;
  return clip;
}

void AudioSource::play() {
  playing_ = true;
  restart_ = true;
}

void AudioSource::stop() {
  playing_ = false;
  time_ = 0;
}

void AudioSource::setTime(float seconds) {
  // Without a clip the length is 0, so the clamp puts the clock at 0. On a source that is not
  // playing, the new time waits for the next play.
  const float length = clip ? clip->length() : 0.0f;
  time_ = std::clamp(seconds, 0.0f, length);
  if (playing_) restart_ = true;
}

void AudioSource::onEnabled() {
  AudioSystem::get().add(*this);
}

void AudioListener::onEnabled() {
  AudioSystem::get().setListener(*this);
}

void AudioSource::onStart() {
  if (playOnStart) play();
}

void AudioSource::onDisabled() {
  playing_ = false;
  if (auto* system = AudioSystem::find()) system->remove(*this);
}

namespace Audio {

float masterVolume() {
  return AudioSystem::get().masterVolume();
}

void setMasterVolume(float volume) {
  AudioSystem::get().setMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

bool audible() {
  // The runtime is checked first because get needs a current one.
  return Runtime::exists() && AudioSystem::get().backend().audible();
}

}  // namespace Audio
}  // namespace engine
