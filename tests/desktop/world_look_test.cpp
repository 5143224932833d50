#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/picture.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

float luminance(const Rgb& c) {
  return 0.3f * static_cast<float>(c.r) + 0.59f * static_cast<float>(c.g) +
         0.11f * static_cast<float>(c.b);
}

// How much the brightness varies from pixel to pixel over a rectangle (its standard deviation).
float roughness(const Picture& p, int x0, int y0, int w, int h) {
  double sum = 0, squares = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const double l = luminance(p.at(x, y));
      sum += l;
      squares += l * l;
    }
  const double n = static_cast<double>(w) * h;
  return static_cast<float>(std::sqrt(std::max(squares / n - (sum / n) * (sum / n), 0.0)));
}

// The widest spread of brightness along any of a band's rows: a gradient sky is the same all
// along a row, clouds are not.
float spreadAlongRows(const Picture& p, int x0, int y0, int w, int h) {
  float widest = 0;
  for (int y = y0; y < y0 + h; ++y) {
    float lo = 255, hi = 0;
    for (int x = x0; x < x0 + w; ++x) {
      const float l = luminance(p.at(x, y));
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    widest = std::max(widest, hi - lo);
  }
  return widest;
}

// Level 1 as the player first sees it: the vehicle on the start pad, the course beyond it,
// the sky above the hills.
TEST(WorldLook, LevelOneHasTexturedGroundACloudySkyAndTheVehiclesShadow) {
  TemporaryFolder folder;
  const auto shot = (folder.path() / "level.png").string();
  const GameRun run = runScenario(
      "wait 5.5\npress //AcceptButton\npress //DoneButton\nset-pref LevelNo 1\n"
      "load-scene TrackGamePlay\nwait 2\nscreenshot " +
      shot + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const Picture level = Picture::load(shot);
  // Ground on the start pad to the left of the vehicle, clear of the controls: gravel packed
  // with dirt varies by 7 or so, a flat colour by under 1.
  EXPECT_GT(roughness(level, 380, 400, 140, 60), 4) << "the ground is textured";
  // Sky between the pause button and the timer, above the hills.
  EXPECT_GT(spreadAlongRows(level, 0, 0, 540, 60), 12) << "clouds in the sky";
  // The sun is behind and to the right: the vehicle's shadow falls to its left.
  const float shade = luminance(level.mean(515, 440, 40, 60));
  const float open = luminance(level.mean(400, 440, 60, 60));
  EXPECT_LT(shade, open * 0.85f) << "the vehicle's shadow beside it";
}

}  // namespace
