/*
 * Chooses between one engine clip and four crossfaded ones.
 */
#pragma once

#include <cstdint>

enum class EngineAudioOptions : std::int32_t { Simple = 0, FourChannel = 1 };
