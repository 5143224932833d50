#pragma once

namespace desktop {

// What a quality level (0 low, 1 default, 2 high) draws. The figures are data: settings named
// "quality.LEVEL.KEY", with "quality.LEVEL.software.KEY" where Mesa's software renderer (which
// shades pixels slowly) does with less; these fields' defaults stand where neither is set.
struct RenderQuality {
  bool shadows = false;  // shadow maps; vehicles get a soft shadow below them at every level
  int shadowMapSize = 0;
  float shadowRange = 0;  // metres in front of the camera that receive shadows
  bool softShadows = false;
  bool specular = false;
  bool detailMaps = false;
  bool normalMaps = false;
  bool fog = true;
  bool clouds = true;
  // Blends between a texture's two nearest mip levels; without, takes the nearer one (half
  // the texel reads, for the software renderer).
  bool trilinear = true;
  // A terrain's layers read from one packed texture instead of one each (see PackedLayers).
  bool packedTerrain = false;
  // Pixels of the 3D view as a share of 1280 by 720, whatever the window's size; the view is
  // scaled up to the window (widgets are always drawn at the window's own resolution).
  float pixelBudget = 1;
  // The reduced view reaches the window blended between its four nearest pixels; without, each
  // window pixel takes the nearest one (a third of the scaling's cost on the software renderer).
  bool smoothScaling = true;
  // Ambient light, highlights and fog worked out per vertex instead of per pixel.
  bool vertexLighting = false;
};

RenderQuality renderQuality(int level, bool softwareRenderer);

}  // namespace desktop
