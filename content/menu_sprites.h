#pragma once

#include <memory>

#include "engine/texture.h"

// The interface's icons, drawn as vector shapes by our own code into one shared picture.
namespace content {

enum class Icon {
  Coin,
  Gem,
  Lock,
  Star,
  StarEmpty,
  Gear,
  Pause,
  Play,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  SteeringWheel,
  GasPedal,
  BrakePedal,
  Camera,
  Recover,
  Home,
  Replay,
  Close,
  Check,
  Paint,
  Clock,
  Flag,
  Wrench,
  Dial,
};
inline constexpr int kIconCount = static_cast<int>(Icon::Dial) + 1;

// White icons take the colour of the image that shows them; coin, gem and stars carry their
// own colours.
std::shared_ptr<engine::Sprite> iconSprite(Icon icon);

// A five-pointed star: filled gold, or an empty outline.
std::shared_ptr<engine::Sprite> starSprite(bool filled);

}  // namespace content
