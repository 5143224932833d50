#include <gtest/gtest.h>

#include "tests/support/test_world.h"

TEST(Placeholder, Boots) {
  TestWorld world;
  world.startWithObject();
  world.runFrames(1);
}
