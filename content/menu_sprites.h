#pragma once

#include <memory>

#include "engine/texture.h"

// Sprites the menu draws with our own code.
namespace content {

// A five-pointed star: filled gold, or an empty outline.
std::shared_ptr<engine::Sprite> starSprite(bool filled);

}  // namespace content
