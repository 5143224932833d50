/*
 * Keeps made sounds as WAV files whose names carry a hash of the recipe, so a changed recipe looks
 * for another file. cachedClip drives the rest: it reads and decodes the file, and where either
 * yields nothing it makes the samples, writes them out and clears files of the same sound under
 * other hashes. encodeWav and decodeWav share one fixed header layout.
 */
#include "content/audio/sound_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/audio/synth.h"
#include "engine/files.h"

namespace content {

namespace {
// Raised whenever the way sounds are made changes in a way the recipes do not show.
constexpr const char* kSoundMaker = "sounds 1";
constexpr std::size_t kHeaderSize = 44;

// Lowest byte first, as WAV wants; only the low `bytes` bytes of the value are kept, and get reads
// them back in the same order.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t get(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return value;
}

// The result is 16 digits long, leading zeros included: removeOlder relies on files of one sound
// having names of equal length.
std::string hexHash(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) out += digits[(hash >> (60 - 4 * i)) & 15];
  return out;
}

// Files an older recipe of the same sound left behind.
void removeOlder(const std::string& prefix, const std::string& keep) {
  for (const std::string& file : engine::Files::list())
    if (file != keep && file.starts_with(prefix) && file.size() == keep.size() &&
        file.ends_with(".wav"))
      engine::Files::remove(file);
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(static_cast<std::uint8_t>(c));
  put(out, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
  put(out, 16, 4);        // format chunk size
  put(out, 1, 2);         // PCM
  put(out, 1, 2);         // mono
  put(out, rate, 4);      // frames per second
  put(out, rate * 2, 4);  // bytes per second
  put(out, 2, 2);         // bytes per frame
  put(out, 16, 2);        // bits per sample
  for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
  put(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping first keeps the value inside 16 bits: ±1 becomes ±32767. decodeWav divides by the
    // same 32767, so 0.5 is stored as 16384 and read back as about 0.500015.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

std::optional<std::vector<float>> decodeWav(std::span<const std::uint8_t> in, int sampleRate) {
  // This comes first because the header checks below read up to byte 44.
  if (in.size() < kHeaderSize) return std::nullopt;
  const std::vector<std::uint8_t> header = encodeWav({}, sampleRate);
  const std::uint32_t dataBytes = get(in, 40, 4);
  // Everything but the two sizes must be what we write; the sizes must agree with the file.
  const bool sameFormat = std::equal(header.begin() + 8, header.begin() + 40, in.begin() + 8);
  // One second at 22050 Hz is 44100 data bytes, so the first size field must hold 44136 and the
  // file be 44144 bytes long. A file cut short is refused here, and cachedClip then makes the
  // sound again.
  if (!sameFormat || std::memcmp(in.data(), "RIFF", 4) != 0 || get(in, 4, 4) != 36 + dataBytes ||
      in.size() != kHeaderSize + dataBytes || dataBytes % 2 != 0)
    return std::nullopt;
  std::vector<float> samples(dataBytes / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] =
        static_cast<float>(static_cast<std::int16_t>(get(in, kHeaderSize + 2 * i, 2))) / 32767.0f;
  return samples;
}

std::shared_ptr<engine::AudioClip> cachedClip(const std::string& name, const std::string& recipe,
                                              const std::function<std::vector<float>()>& make) {
  if (!engine::Audio::audible()) return engine::AudioClip::create(name, make(), synth::kRate);
  const std::string prefix = "Sound_" + name + "_";
  const std::string file = prefix + hexHash(std::string(kSoundMaker) + "\n" + recipe) + ".wav";
  if (auto bytes = engine::Files::readBytes(file))
    if (auto samples = decodeWav(*bytes, synth::kRate))
      return engine::AudioClip::create(name, std::move(*samples), synth::kRate);
  std::vector<float> samples = make();
  engine::Files::writeAtomically(file, encodeWav(samples, synth::kRate));
  // Runs after the write, so the older file is still there while the new one is made and stored.
  removeOlder(prefix, file);
  return engine::AudioClip::create(name, std::move(samples), synth::kRate);
}

}  // namespace content
