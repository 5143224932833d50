/*
 * Mixes voices in software: each voice holds a clip, its settings and a fractional read position,
 * and mix adds the playing ones into a single buffer. The setters, play and stop only change that
 * state, so they are heard from the next mix call on. Calls that name an unknown voice do nothing.
 */
#include "platform/audio/mixing_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// An incomplete last frame is dropped: 5 samples in 2 channels make 2 frames. No channels gives 0
// frames, which makes mix skip the clip and keeps frameAt from dividing by zero.
std::size_t frameCount(const AudioClip& clip) {
  return clip.channels > 0 ? clip.samples.size() / static_cast<std::size_t>(clip.channels) : 0;
}

// One frame of the clip, its channels averaged.
float frameAt(const AudioClip& clip, std::size_t frame) {
  const auto channels = static_cast<std::size_t>(clip.channels);
  float sum = 0;
  for (std::size_t c = 0; c < channels; ++c) sum += clip.samples[frame * channels + c];
  return sum / static_cast<float>(channels);
}
}  // namespace

AudioBackend::Voice MixingAudioBackend::createVoice() {
  // Counting up before use keeps 0 free, which AudioSystem uses for a source without a voice.
  const Voice voice = ++next_;
  voices_.emplace(voice, VoiceState{});
  return voice;
}

void MixingAudioBackend::destroyVoice(Voice voice) {
  voices_.erase(voice);
}

MixingAudioBackend::VoiceState* MixingAudioBackend::find(Voice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

void MixingAudioBackend::setClip(Voice voice, const std::shared_ptr<const AudioClip>& clip) {
  if (VoiceState* v = find(voice)) {
    v->clip = clip;
    // The old read position means nothing in another clip, so the voice stops, rewinds and waits
    // for a new play.
    v->playing = false;
    v->frame = 0;
  }
}

void MixingAudioBackend::setVolume(Voice voice, float volume) {
  if (VoiceState* v = find(voice)) v->volume = volume;
}

void MixingAudioBackend::setPitch(Voice voice, float pitch) {
  if (VoiceState* v = find(voice)) v->pitch = pitch;
}

void MixingAudioBackend::setLooping(Voice voice, bool loop) {
  if (VoiceState* v = find(voice)) v->loop = loop;
}

void MixingAudioBackend::play(Voice voice, float offset) {
  VoiceState* v = find(voice);
  if (!v || !v->clip) return;
  v->playing = true;
  // Seconds become frames at the clip's own rate: 0.5 seconds at 22050 Hz is frame 11025. An
  // offset beyond the end is left to mixVoice, which wraps it or ends the voice.
  v->frame = static_cast<double>(std::max(offset, 0.0f)) * v->clip->sampleRate;
}

void MixingAudioBackend::stop(Voice voice) {
  if (VoiceState* v = find(voice)) v->playing = false;
}

void MixingAudioBackend::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (auto& [id, voice] : voices_)
    if (voice.playing && voice.clip && frameCount(*voice.clip) > 0) mixVoice(voice, out);
  for (float& s : out) s *= master_;
}

void MixingAudioBackend::mixVoice(VoiceState& v, std::span<float> out) const {
  const AudioClip& clip = *v.clip;
  const auto frames = static_cast<double>(frameCount(clip));
  // Clip frames per output sample: a 22050 Hz clip at pitch 1 in a 44100 Hz mix moves 0.5 frames
  // each time. A negative pitch reads backwards.
  const double step = static_cast<double>(v.pitch) * clip.sampleRate / sampleRate_;
  for (float& sample : out) {
    // The position is checked before each read, since a step can carry it past either end.
    if (v.loop) {
      v.frame = std::fmod(v.frame, frames);
      if (v.frame < 0) v.frame += frames;
    } else if (v.frame < 0 || v.frame >= frames) {
      v.playing = false;
      return;
    }
    // Linear interpolation between neighbouring frames; a loop reads across its seam.
    const auto first = static_cast<std::size_t>(v.frame);
    // After frame 99 of a 100-frame clip comes frame 0 in a loop; otherwise frame 99 is used
    // twice, so nothing is read past the end.
    const std::size_t second = first + 1 < frameCount(clip) ? first + 1 : (v.loop ? 0 : first);
    const auto blend = static_cast<float>(v.frame - static_cast<double>(first));
    sample += v.volume * ((1 - blend) * frameAt(clip, first) + blend * frameAt(clip, second));
    v.frame += step;
  }
}

}  // namespace engine
