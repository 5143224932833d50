/*
 * Checks the keyboard steering ramp, the rule for when an axis value is written, and the mapping
 * from SDL keys to engine key codes.
 */
#include <gtest/gtest.h>

#include "platform/desktop/ramped_axis.h"
#include "platform/desktop/sdl_input.h"

namespace {

TEST(RampedAxis, RampsUpFallsBackAndSnapsThroughZeroOnReversing) {
  // Rises by 4 and falls by 8 per second: 0.1 s gives 0.4, and another 0.5 s would give 2.4 but
  // stops at 1.
  desktop::RampedAxis axis(4, 8);
  axis.setKeys(false, true);
  EXPECT_FLOAT_EQ(axis.update(0.1f), 0.4f);  // a tap steers a little
  EXPECT_FLOAT_EQ(axis.update(0.5f), 1.0f);
  axis.setKeys(true, false);
  EXPECT_FLOAT_EQ(axis.update(0.05f), -0.2f);  // from zero, not from +1
  axis.setKeys(true, true);                    // both held cancel out
  // Falls by 8 * 0.01 = 0.08 towards zero, from -0.2 to -0.12.
  EXPECT_FLOAT_EQ(axis.update(0.01f), -0.12f);
  EXPECT_TRUE(axis.active());
  // A whole second could fall by 8, but the axis stops at zero without crossing it.
  EXPECT_FLOAT_EQ(axis.update(1), 0);
  EXPECT_FALSE(axis.active());
}

TEST(AxisWriter, WritesWhileDrivenAndOnceMoreAtRest) {
  desktop::AxisWriter writer;
  EXPECT_FALSE(writer.shouldWrite(false));
  EXPECT_TRUE(writer.shouldWrite(true));
  EXPECT_TRUE(writer.shouldWrite(false));
  EXPECT_FALSE(writer.shouldWrite(false));
}

TEST(EngineKeyCode, MapsLettersArrowsAndControlKeys) {
  EXPECT_EQ(desktop::engineKeyCode(SDLK_ESCAPE), 27);
  EXPECT_EQ(desktop::engineKeyCode(SDLK_SPACE), 32);
  EXPECT_EQ(desktop::engineKeyCode(SDLK_w), 'w');
  EXPECT_EQ(desktop::engineKeyCode(SDLK_LEFT), 276);
  // A key without a mapping gives 0.
  EXPECT_EQ(desktop::engineKeyCode(SDLK_F5), 0);
}

}  // namespace
