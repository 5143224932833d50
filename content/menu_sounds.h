#pragma once

#include <memory>

#include "engine/audio.h"

// The interface's sounds, made by our own code (no recordings ship with the game), kept in the
// data folder and shared.
namespace content {

// A 16 s loop at 120 beats per minute: bass, arpeggio, kick and hi-hat over four chords.
std::shared_ptr<engine::AudioClip> menuMusicClip();
// A short bright tick for button presses.
std::shared_ptr<engine::AudioClip> clickClip();
// An 8 s loop of waves rolling onto a shore.
std::shared_ptr<engine::AudioClip> oceanClip();
// Two soft falling notes for going back; the till's ring of a purchase; a rising chime for a
// reward. A run nobody hears gets none of these.
std::shared_ptr<engine::AudioClip> backClip();
std::shared_ptr<engine::AudioClip> purchaseClip();
std::shared_ptr<engine::AudioClip> rewardClip();

}  // namespace content
