#pragma once

#include <memory>

#include "engine/audio.h"

// The menu's sounds, made by our own code (no recordings ship with the game). Each clip is
// made once per run and shared.
namespace content {

// A 16 s loop at 120 beats per minute: bass, arpeggio, kick and hi-hat over four chords.
std::shared_ptr<engine::AudioClip> menuMusicClip();
// A short bright tick for button presses.
std::shared_ptr<engine::AudioClip> clickClip();
// An 8 s loop of waves rolling onto a shore.
std::shared_ptr<engine::AudioClip> oceanClip();

}  // namespace content
