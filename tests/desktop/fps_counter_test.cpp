/*
 * Feeds frame times by hand to check when a line is reported and what it says.
 */
#include "platform/desktop/fps_counter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FpsCounter, ReportsEachSecondWhileOnWithItsSlowestFrame) {
  std::vector<std::string> lines;
  desktop::FpsCounter fps([&](const std::string& line) { lines.push_back(line); });
  for (int i = 0; i < 120; ++i) fps.frame(1.0 / 60.0);
  EXPECT_TRUE(lines.empty()) << "off until asked";
  fps.toggle();
  // These 49 frames last 0.98 s; the stall makes it 50 frames in 1.03 s, or 48.5 a second.
  for (int i = 0; i < 49; ++i) fps.frame(0.02);
  fps.frame(0.05);  // a stall in the second
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "fps 48.5 (slowest frame 50.0 ms)");
  fps.toggle();
  for (int i = 0; i < 120; ++i) fps.frame(1.0 / 60.0);
  EXPECT_EQ(lines.size(), 1u) << "F3 again stops it";
}

}  // namespace
