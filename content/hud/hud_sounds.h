#pragma once

#include <memory>

#include "engine/audio.h"

// The level HUDs' music, generated once and shared by every scene that plays it; the button
// click is the menu's.
namespace content {

// A calm looping tune under the drive.
std::shared_ptr<engine::AudioClip> levelMusicClip();

}  // namespace content
