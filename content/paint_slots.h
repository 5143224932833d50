#pragma once

// The names of a vehicle's paintable materials: every renderer of the body shares the one named
// after the body slot, every rim the one named after the rim slot.
namespace content {

inline constexpr const char* kBodyPaintSlot = "body";
inline constexpr const char* kRimPaintSlot = "rims";

}  // namespace content
