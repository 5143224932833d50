#include "platform/video/image_codec.h"

#include <gtest/gtest.h>

#include "engine/texture.h"

namespace engine {
namespace {

Texture checkerboard(int width, int height) {
  Texture texture(width, height);
  auto& p = texture.pixels();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
      const std::uint8_t v = ((x / 4 + y / 4) % 2) ? 255 : 0;
      p[i] = v;
      p[i + 1] = static_cast<std::uint8_t>(255 - v);
      p[i + 2] = 128;
      p[i + 3] = static_cast<std::uint8_t>(x * 255 / width);
    }
  return texture;
}

TEST(ImageCodecTest, PngAndJpegDecodeIntoATextureThatTakesTheirSize) {
  const Texture source = checkerboard(24, 16);
  Texture png(2, 2);
  const auto before = png.revision();
  ASSERT_TRUE(png.loadImage(encodePng(source)));
  EXPECT_EQ(png.width(), 24);
  EXPECT_EQ(png.height(), 16);
  EXPECT_EQ(png.pixels(), source.pixels());  // lossless, alpha kept
  EXPECT_GT(png.revision(), before);

  Texture jpeg(2, 2);
  ASSERT_TRUE(jpeg.loadImage(encodeJpeg(source, 95)));
  ASSERT_EQ(jpeg.pixels().size(), source.pixels().size());
  EXPECT_EQ(jpeg.pixels()[3], 255);  // JPEG has no alpha: opaque
  EXPECT_NEAR(jpeg.pixels()[2], 128, 12);
}

TEST(ImageCodecTest, AnythingElseLeavesTheTextureAsItWas) {
  const auto png = encodePng(checkerboard(8, 8));
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  std::vector<std::uint8_t> bigHeader = png;  // claims 100000 x 100000 pixels
  const std::uint8_t huge[] = {0x00, 0x01, 0x86, 0xA0};
  std::copy(huge, huge + 4, bigHeader.begin() + 16);
  std::copy(huge, huge + 4, bigHeader.begin() + 20);
  const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
  const std::vector<std::vector<std::uint8_t>> inputs = {
      {},
      {'h', 'e', 'l', 'l', 'o'},
      truncated,
      bigHeader,
      std::vector<std::uint8_t>(gif.begin(), gif.end()),
      std::vector<std::uint8_t>(4096, 0xff)};
  for (const auto& bytes : inputs) {
    Texture texture(2, 2);
    texture.pixels().assign(16, 7);
    std::string why;
    EXPECT_FALSE(decodeImage(bytes, &why).has_value());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(texture.loadImage(bytes));
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.pixels(), std::vector<std::uint8_t>(16, 7));
    EXPECT_EQ(texture.revision(), 0u);
  }
}

}  // namespace
}  // namespace engine
