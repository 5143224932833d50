#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace content {

// A mono clip made by `make` at the sounds' rate, kept in the data folder as a WAV file so that
// later starts read it rather than make it again. `recipe` spells out everything the sound is
// made from: when it changes the sound is made anew and the old file goes. Runs nobody hears
// keep no file. `name` is letters and digits only.
std::shared_ptr<engine::AudioClip> cachedClip(const std::string& name, const std::string& recipe,
                                              const std::function<std::vector<float>()>& make);

// 16-bit mono PCM WAV.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);
// The samples of a file `encodeWav` wrote at `sampleRate`; nothing for any other file.
std::optional<std::vector<float>> decodeWav(std::span<const std::uint8_t> bytes, int sampleRate);

}  // namespace content
