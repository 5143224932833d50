#pragma once

// A wheel model at scale 1 is 0.4 m in radius and 0.3 m wide; the rig's `WheelsRadius` and
// `WheelsWidth` scale it, and the physics wheel's radius follows the model's.
inline constexpr float kWheelRadiusPerScale = 0.4f;
inline constexpr float kWheelWidthPerScale = 0.3f;
