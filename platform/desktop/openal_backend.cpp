/*
 * Plays the engine's voices as OpenAL sources on the default device. Each voice number maps to a
 * state with one source, and clips are converted once into buffers that voices share.
 * setListener() is the heartbeat: it advances the frame count by which setPosition() tells steady
 * movement from a jump, stills the sources that were not moved, and now and then frees buffers of
 * gone clips. Calls for unknown voices, or for voices without a source, do nothing to the sound.
 */
#include "platform/desktop/openal_backend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

namespace desktop {

using engine::Vec3;

namespace {
constexpr float kLowestPitch = 0.01f;

// OpenAL is right-handed, so z changes sign: 1, 2, 3 becomes 1, 2, -3. Positions, velocities and
// directions must all pass through here, or sounds would end up mirrored front to back.
Vec3 toAl(const Vec3& v) {
  return {v.x, v.y, -v.z};
}

// Clamping comes first because a sample beyond 1 would not fit in 16 bits. 0.5 becomes 16384, and
// both ends reach 32767 in size.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return pcm;
}
}  // namespace

OpenAlBackend::OpenAlBackend() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) throw std::runtime_error("no audio device");
  context_ = alcCreateContext(device_, nullptr);
  // A constructor that throws never gets its destructor run, so what was already opened is closed
  // by hand.
  if (!context_ || !alcMakeContextCurrent(context_)) {
    if (context_) alcDestroyContext(context_);
    alcCloseDevice(device_);
    throw std::runtime_error("cannot start OpenAL on the audio device");
  }
  // Loud within the near distance, falling off inversely and no further beyond the far one.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  listenerAt_ = Clock::now();
}

OpenAlBackend::~OpenAlBackend() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  for (auto& [voice, state] : voices_) alDeleteSources(1, &state.source);
  for (auto& [clip, id] : buffers_) alDeleteBuffers(1, &id);
  // The context must be released before it is destroyed, and destroyed before its device is
  // closed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

OpenAlBackend::VoiceState* OpenAlBackend::find(Voice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

ALuint OpenAlBackend::source(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.source;
}

engine::AudioBackend::Voice OpenAlBackend::createVoice() {
  VoiceState state;
  alGenSources(1, &state.source);
  if (alGetError() != AL_NO_ERROR) state.source = 0;  // out of sources: the voice stays silent
  state.movedAt = Clock::now();
  // Numbers count upwards, so the number of a destroyed voice finds nothing instead of reaching a
  // newer voice.
  const Voice voice = ++next_;
  voices_.emplace(voice, state);
  return voice;
}

void OpenAlBackend::destroyVoice(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.source) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
  }
  voices_.erase(it);
}

// Converts a clip on first use and returns the same buffer afterwards. The result is 0 for a clip
// without samples, without a valid rate or with more than two channels; setClip() then attaches no
// buffer, and the voice is silent.
ALuint OpenAlBackend::buffer(const std::shared_ptr<const engine::AudioClip>& clip) {
  auto it = buffers_.find(clip);
  if (it != buffers_.end()) return it->second;
  if (clip->samples.empty() || clip->sampleRate <= 0 || clip->channels < 1 || clip->channels > 2)
    return 0;
  ALuint id = 0;
  alGenBuffers(1, &id);
  const auto pcm = toPcm16(clip->samples);
  // Rounds down to whole frames: 7 stereo samples make 3 frames, so 12 bytes are handed over and
  // the odd sample is left out.
  const std::size_t frames = pcm.size() / static_cast<std::size_t>(clip->channels);
  alBufferData(id, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(frames * static_cast<std::size_t>(clip->channels) * 2),
               clip->sampleRate);
  buffers_.emplace(clip, id);
  return id;
}

void OpenAlBackend::setClip(Voice voice, const std::shared_ptr<const engine::AudioClip>& clip) {
  VoiceState* v = find(voice);
  if (!v || !v->source) return;
  // OpenAL does not let the buffer of a playing source change. The source stays stopped afterwards
  // until play() is called.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, clip ? static_cast<ALint>(buffer(clip)) : 0);
}

void OpenAlBackend::setVolume(Voice voice, float volume) {
  if (VoiceState* v = find(voice); v && v->source)
    alSourcef(v->source, AL_GAIN, std::max(volume, 0.0f));
}

void OpenAlBackend::setPitch(Voice voice, float pitch) {
  // OpenAL cannot play backwards or stand still; a crawl is the nearest it gets.
  if (VoiceState* v = find(voice); v && v->source)
    alSourcef(v->source, AL_PITCH, std::max(pitch, kLowestPitch));
}

void OpenAlBackend::setLooping(Voice voice, bool loop) {
  if (VoiceState* v = find(voice); v && v->source)
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::setPosition(Voice voice, const Vec3& position, float spatialBlend) {
  VoiceState* v = find(voice);
  if (!v || !v->source) return;
  const auto now = Clock::now();
  // The blend acts as a switch at 0.5. A flat sound is placed at the origin relative to the
  // listener, so distance and direction do not affect it.
  const bool flat = spatialBlend < 0.5f;
  alSourcei(v->source, AL_SOURCE_RELATIVE, flat ? AL_TRUE : AL_FALSE);
  const Vec3 at = flat ? Vec3{0, 0, 0} : toAl(position);
  alSource3f(v->source, AL_POSITION, at.x, at.y, at.z);
  const float seconds = std::chrono::duration<float>(now - v->movedAt).count();
  Vec3 velocity{0, 0, 0};
  // Only a move from the frame before says how fast it goes; a jump after a pause is a jump.
  if (v->placed && !flat && v->movedFrame >= frame_ - 1 && seconds > 1e-4f)
    velocity = (toAl(position) - toAl(v->position)) / seconds * v->doppler;
  alSource3f(v->source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  v->position = position;
  v->placed = true;
  v->movedAt = now;
  v->movedFrame = frame_;
}

void OpenAlBackend::setDistances(Voice voice, float minDistance, float maxDistance) {
  if (VoiceState* v = find(voice); v && v->source) {
    // The reference distance is kept above zero because the inverse model scales by it, and the
    // maximum is never allowed below the given minimum.
    alSourcef(v->source, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
    alSourcef(v->source, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
  }
}

// Only stored here; it reaches the source with the velocity in the next setPosition().
void OpenAlBackend::setDoppler(Voice voice, float level) {
  if (VoiceState* v = find(voice)) v->doppler = std::max(level, 0.0f);
}

void OpenAlBackend::play(Voice voice, float offset) {
  VoiceState* v = find(voice);
  if (!v || !v->source) return;
  // Stopping first makes a playing voice start again, and an offset set on a stopped source takes
  // effect at the next play.
  alSourceStop(v->source);
  alSourcef(v->source, AL_SEC_OFFSET, std::max(offset, 0.0f));
  alSourcePlay(v->source);
}

void OpenAlBackend::stop(Voice voice) {
  if (VoiceState* v = find(voice); v && v->source) alSourceStop(v->source);
}

void OpenAlBackend::setListener(const Vec3& position, const engine::Quat& rotation) {
  // The model tells the listener once a frame; that is our frame clock too.
  ++frame_;
  const auto now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - listenerAt_).count();
  // A gap of a quarter second or more counts as a pause, so the listener's jump across it makes no
  // doppler effect.
  const Vec3 velocity = seconds > 1e-4f && seconds < 0.25f
                            ? (toAl(position) - toAl(listener_)) / seconds
                            : Vec3{0, 0, 0};
  listener_ = position;
  listenerAt_ = now;
  const Vec3 at = toAl(rotation * engine::kForward);
  const Vec3 up = toAl(rotation * engine::kUp);
  // OpenAL expects the forward vector followed by the up vector. Both are rotated in engine space
  // first and mirrored afterwards.
  const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
  const Vec3 p = toAl(position);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListener3f(AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  alListenerfv(AL_ORIENTATION, orientation);
  // Sources that stood still since the last frame have stopped moving.
  for (auto& [voice, state] : voices_)
    if (state.source && state.movedFrame < frame_ - 1)
      alSource3f(state.source, AL_VELOCITY, 0, 0, 0);
  // A sweep every 300 calls is enough, about five seconds at 60 frames a second.
  if (frame_ % 300 == 0) forgetUnusedBuffers();
}

void OpenAlBackend::setMasterVolume(float volume) {
  alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

// The cache holds clips weakly, so an entry expires once nothing else owns its clip.
void OpenAlBackend::forgetUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (!it->first.expired()) {
      ++it;
      continue;
    }
    alDeleteBuffers(1, &it->second);
    it = buffers_.erase(it);
  }
}

// Without a usable device the game gets the null backend and a warning, so callers need no special
// case for missing sound.
std::unique_ptr<engine::AudioBackend> makeDesktopAudioBackend() {
  try {
    return std::make_unique<OpenAlBackend>();
  } catch (const std::runtime_error& error) {
    engine::Log::warning(std::string("Sound is off: ") + error.what());
    return engine::makeNullAudioBackend();
  }
}

}  // namespace desktop
