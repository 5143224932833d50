#pragma once

namespace desktop {

// What each quality level (0 low, 1 default, 2 high) turns on.
struct RenderQuality {
  bool shadows = false;
  int shadowMapSize = 0;
  float shadowRange = 0;  // metres in front of the camera that receive shadows
  bool specular = false;
  bool detailMaps = false;
  bool fog = true;
};

inline RenderQuality renderQuality(int level) {
  if (level <= 0) return {false, 0, 0, false, false, true};
  if (level == 1) return {true, 1024, 40, true, true, true};
  return {true, 2048, 70, true, true, true};
}

}  // namespace desktop
