#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui.h"

namespace engine {

// A 2D affine map in reference pixels (origin bottom-left, 1280 by 720).
struct Affine2 {
  glm::mat3 m{1.0f};
  Vec2 apply(Vec2 p) const;
  // False when the map squashes everything onto a line (a widget scaled to zero).
  bool invert(Vec2 p, Vec2& out) const;
};

// One widget object as the screen shows it: its rectangle, the transform chain that moves,
// rotates and scales it about its pivot, and the opacity of the groups above it.
struct UiElement {
  SceneObject* object = nullptr;
  UiRect* rect = nullptr;
  Vec4 area{0, 0, 0, 0};  // x, y of the bottom-left corner, width, height
  Affine2 toScreen;
  float alpha = 1;
  // Presses reach this element (no group above it lets them through).
  bool pressable = true;
  bool contains(Vec2 point) const;
  // Corners in drawing order: bottom-left, bottom-right, top-right, top-left.
  void corners(Vec2 out[4]) const;
};

inline constexpr Vec2 kReferenceSize{1280, 720};

// Where what the screen shows starts: the topmost widget that hides everything drawn before it,
// an opaque picture over the whole screen; 0 when there is none.
std::size_t firstShown(const std::vector<UiElement>& elements);
// Where what a player can reach starts: the topmost dialog's dimming layer (what lies under it
// shows, dimmed, but takes no press) or the first shown widget, whichever is drawn later.
std::size_t firstReachable(const std::vector<UiElement>& elements);

// The dimming layer of the topmost dialog on any canvas (drawn last), or null when no dialog is
// up: what lies under it is held still.
const SceneObject* topmostShade();

// Every active widget under every top-level canvas, in drawing order: canvases by sort order
// (hierarchy order between equals), then depth-first in child order.
std::vector<UiElement> layoutCanvases();

// How the 1280 by 720 reference fits a window: uniformly scaled and centred.
struct UiViewport {
  float scale = 1;
  Vec2 offset{0, 0};  // window pixels of the reference's top-left corner
  Vec2 window{1280, 720};
  static UiViewport fit(Vec2 windowPixels);
  Vec2 toWindow(Vec2 reference) const;
  Vec2 toReference(Vec2 windowPixel) const;
};

}  // namespace engine
