#include "platform/desktop/render_quality.h"

#include <string>

#include "engine/settings.h"

namespace desktop {
namespace {

struct Reader {
  std::string level;
  bool software;

  float number(const char* key, float fallback) const {
    const std::string own = "quality." + level + ".software." + key;
    if (software && engine::Settings::has(own)) return engine::Settings::getFloat(own, fallback);
    return engine::Settings::getFloat("quality." + level + "." + key, fallback);
  }
  bool flag(const char* key, bool fallback) const { return number(key, fallback ? 1 : 0) != 0; }
};

}  // namespace

RenderQuality renderQuality(int level, bool softwareRenderer) {
  const int clamped = level < 0 ? 0 : (level > 2 ? 2 : level);
  const Reader read{std::to_string(clamped), softwareRenderer};
  // Below the high level the software renderer lights per vertex and draws no shadow maps;
  // at the low level it draws a quarter of the pixels (as the shipped quality table says).
  const bool slow = softwareRenderer && clamped < 2;
  RenderQuality q;
  q.shadowMapSize =
      static_cast<int>(read.number("shadowMap", clamped == 0 || slow ? 0 : 1024 * clamped));
  q.shadows = q.shadowMapSize > 0;
  q.shadowRange = read.number("shadowRange", clamped == 2 ? 70.0f : 40.0f);
  q.softShadows = read.flag("softShadows", clamped == 2);
  q.specular = read.flag("specular", clamped > 0);
  q.detailMaps = read.flag("detailMaps", clamped > 0);
  q.normalMaps = read.flag("normalMaps", clamped > 0);
  q.fog = read.flag("fog", true);
  q.clouds = read.flag("clouds", clamped > 0);
  q.trilinear = read.flag("trilinear", !slow);
  q.packedTerrain = read.flag("packedTerrain", slow);
  q.pixelBudget = read.number("pixelBudget", softwareRenderer && clamped == 0 ? 0.25f : 1.0f);
  q.vertexLighting = read.flag("vertexLighting", clamped == 0 || slow);
  q.smoothScaling = read.flag("smoothScaling", !slow);
  return q;
}

}  // namespace desktop
