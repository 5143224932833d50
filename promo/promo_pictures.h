#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

// Picture loading shared by the promotion utilities: cached files are what a server sent, so
// anything that is not a PNG or JPEG is reported and gives nothing rather than a blank texture.
namespace PromoPictures {

// A new texture (made 2 by 2, then resized by the decoder) holding the decoded file; nothing
// when the file is missing or not a picture. `logPrefix` starts the line that says why.
std::shared_ptr<engine::Texture> load(const std::string& filePath, const std::string& logPrefix);
// A copy of the texture as a sprite over all of it, pivot at the centre, 40 pixels per unit.
std::shared_ptr<engine::Sprite> toSprite(const std::shared_ptr<engine::Texture>& texture);

}  // namespace PromoPictures
