#pragma once

#include <memory>

#include "engine/texture.h"
#include "engine/video.h"

// The maker's own promotion, shown when no other game is cached: a short clip of a little
// truck crossing a dune and an icon, both drawn by our code (made once, then shared).
namespace content {

std::shared_ptr<engine::VideoClip> housePromotionClip();
std::shared_ptr<engine::Texture> housePromotionIcon();

}  // namespace content
