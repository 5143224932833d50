#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// Where the HUD's widgets sit on the screen. Each slot is pinned to a point of the screen given
// as fractions (0, 0 the bottom-left corner, 1, 1 the top-right), so on wider and taller
// screens the controls stay in the corners and the readouts at the top. The camera and recover
// slots are kept free for the buttons that switch the camera and put the vehicle back on its
// wheels.
namespace content::hud {

struct Slot {
  engine::Vec2 anchor;
  engine::Vec2 offset;  // of the widget's centre from the anchor, reference pixels
  engine::Vec2 size;
};

// Top right: a column of round buttons.
inline constexpr Slot kPause{{1, 1}, {-56, -56}, {72, 72}};
inline constexpr Slot kCamera{{1, 1}, {-56, -144}, {72, 72}};
inline constexpr Slot kRecover{{1, 1}, {-56, -232}, {72, 72}};
// Top centre: the readouts, the timer in the middle.
inline constexpr Slot kSpeed{{0.5f, 1}, {-224, -52}, {216, 80}};
inline constexpr Slot kTimer{{0.5f, 1}, {0, -52}, {192, 80}};
inline constexpr Slot kRoute{{0.5f, 1}, {264, -52}, {296, 80}};
// Top left: what the screen is (the open world's title).
inline constexpr Slot kTitle{{0, 1}, {152, -52}, {256, 56}};
// Bottom corners: steering on one side, pedals on the other with the hand brake over the brake
// pedal (the bottom middle stays free for a banner).
inline constexpr Slot kSteerOuterLeft{{0, 0}, {104, 120}, {144, 144}};
inline constexpr Slot kSteerInnerLeft{{0, 0}, {264, 120}, {144, 144}};
inline constexpr Slot kWheelLeft{{0, 0}, {184, 152}, {256, 256}};
inline constexpr Slot kPedalOuterLeft{{0, 0}, {96, 136}, {128, 208}};
inline constexpr Slot kPedalInnerLeft{{0, 0}, {248, 112}, {128, 160}};
inline constexpr Slot kHandBrakeLeft{{0, 0}, {248, 240}, {128, 64}};

// The same slot on the other side of the screen.
constexpr Slot mirrored(const Slot& slot) {
  return {{1 - slot.anchor.x, slot.anchor.y}, {-slot.offset.x, slot.offset.y}, slot.size};
}

engine::UiRect& place(engine::SceneObject& object, const Slot& slot);

}  // namespace content::hud
