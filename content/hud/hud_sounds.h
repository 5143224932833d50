#pragma once

#include <memory>

#include "engine/audio.h"

// The level HUDs' sounds, generated once and shared by every scene that plays them.
namespace content {

// A short wooden tick for buttons.
std::shared_ptr<engine::AudioClip> clickClip();
// A calm looping tune under the drive.
std::shared_ptr<engine::AudioClip> levelMusicClip();

}  // namespace content
