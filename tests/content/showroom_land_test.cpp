#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/showroom_land.h"

using namespace content::showroom;
using engine::Vec2;

// The land never pokes through the pad: it lies just under the slab's top all over it and a
// stride beyond its edge, corners included, and rises into hills only further out.
TEST(ShowroomLand, LiesUnderThePadAndRisesBeyondIt) {
  EXPECT_LT(outsidePad({0, 0}), 0);
  EXPECT_NEAR(outsidePad({kPadHalf.x + 1, 0}), 1, 1e-4f);
  EXPECT_GT(outsidePad(kPadHalf - Vec2{0.5f, 0.5f}), 0) << "the corners are rounded";
  for (float x = -kPadHalf.x - 2; x <= kPadHalf.x + 2; x += 0.5f)
    for (float z = -kPadHalf.y - 2; z <= kPadHalf.y + 2; z += 0.5f)
      if (outsidePad({x, z}) < 2) {
        EXPECT_LT(landHeight({x, z}), 0) << x << ", " << z;
      }
  float highest = 0;
  for (float angle = 0; angle < 6.28f; angle += 0.1f)
    highest = std::max(highest, landHeight(150.0f * Vec2{std::cos(angle), std::sin(angle)}));
  EXPECT_GT(highest, 8);
}
