/*
 * Checks that a procedural texture is painted on demand and then kept as a file in the data
 * folder. Each later texture reuses the same name with a different grey, so the pixel value tells
 * whether the recipe ran or the cached file was read.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/texture.h"
#include "tests/support/test_world.h"

namespace {

// A recipe that paints every pixel one grey and counts how often it ran.
engine::Texture::Generator grey(std::uint8_t value, int& runs) {
  // Holds `runs` by reference, so the counter must outlive every texture made with this recipe.
  return [value, &runs](engine::Texture& texture) {
    ++runs;
    std::fill(texture.pixels().begin(), texture.pixels().end(), value);
  };
}

TEST(ProceduralTexture, MadeOnlyWhenAskedThenReadFromTheDataFolder) {
  TestWorld world;
  world.startWithObject();
  int runs = 0;
  auto first = engine::Texture::procedural("test-grey-1", 8, 4, grey(90, runs));
  EXPECT_EQ(runs, 0) << "nothing is made until a renderer needs it";
  EXPECT_TRUE(first->pixels().empty());
  EXPECT_FALSE(first->made());
  const auto revision = first->revision();
  first->make();
  first->make();
  EXPECT_EQ(runs, 1);
  // 8 by 4 pixels of 4 bytes each, 128 bytes.
  ASSERT_EQ(first->pixels().size(), 8u * 4 * 4);
  EXPECT_EQ(first->pixels()[5], 90);
  EXPECT_NE(first->revision(), revision) << "renderers upload the made pixels";
  EXPECT_TRUE(engine::Files::exists("test-grey-1.rgba"));

  // A later start reads the cache; a changed size or a torn file is made afresh.
  auto again = engine::Texture::procedural("test-grey-1", 8, 4, grey(200, runs));
  again->make();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(again->pixels()[5], 90);
  auto bigger = engine::Texture::procedural("test-grey-1", 16, 4, grey(200, runs));
  bigger->make();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(bigger->pixels()[5], 200);
  const auto bytes = engine::Files::readBytes("test-grey-1.rgba");
  ASSERT_TRUE(bytes);
  engine::Files::writeAtomically("test-grey-1.rgba", std::span(bytes->data(), bytes->size() / 2));
  // Same size as the file just cut in half, so only the missing bytes can force a new run.
  auto torn = engine::Texture::procedural("test-grey-1", 16, 4, grey(40, runs));
  torn->make();
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(torn->pixels()[5], 40);
}

}  // namespace
