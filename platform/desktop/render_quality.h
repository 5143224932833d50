#pragma once

namespace desktop {

// What each quality level (0 low, 1 default, 2 high) turns on.
struct RenderQuality {
  bool shadows = false;
  int shadowMapSize = 0;
  float shadowRange = 0;  // metres in front of the camera that receive shadows
  bool softShadows = false;
  bool specular = false;
  bool detailMaps = false;
  bool fog = true;
  // Pixels of the 3D view as a share of 1280 by 720, whatever the window's size; the view is
  // scaled up to the window (widgets are always drawn at the window's own resolution).
  float pixelBudget = 1;
  // Light and fog worked out per vertex instead of per pixel.
  bool vertexLighting = false;
};

// A software renderer (Mesa's llvmpipe) shades pixels slowly, so below the high level it lights
// per vertex and draws no shadows, and at the low level it draws the 3D view with a quarter of
// the pixels; a graphics card gets every feature of a level at the window's full resolution.
inline RenderQuality renderQuality(int level, bool softwareRenderer) {
  RenderQuality q;
  if (level <= 0) {
    q = {false, 0, 0, false, false, false, true, 1, false};
  } else if (level == 1) {
    q = {true, 1024, 40, false, true, true, true, 1, false};
  } else {
    q = {true, 2048, 70, true, true, true, true, 1, false};
  }
  if (softwareRenderer && level < 2) {
    // Shadows cost a second view of the scene and a lookup per pixel: high level only.
    q.shadows = false;
    q.pixelBudget = level <= 0 ? 0.25f : 1.0f;
    q.vertexLighting = true;
  }
  return q;
}

}  // namespace desktop
