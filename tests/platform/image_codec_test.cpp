#include "platform/video/image_codec.h"

#include <gtest/gtest.h>

#include "engine/texture.h"
#include "tests/support/picture.h"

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

// Offset of the first marker `code` (the byte after 0xFF) in a JPEG stream.
std::size_t markerAt(const std::vector<std::uint8_t>& jpeg, std::uint8_t code) {
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
  ADD_FAILURE() << "no marker " << int{code};
  return 0;
}

// Pictures from a server are hostile: sizes are judged from the header before any pixel memory
// is reserved, and a damaged stream is refused with the decoder's reason, never read past.
TEST(ImageCodecTest, HostilePicturesAreRefusedForTheirSizeOrTheirDamage) {
  const Texture source = checkerboard(16, 16);
  const std::vector<std::uint8_t> widePng = pngClaimingSize(encodePng(source), 16385, 16);
  std::vector<std::uint8_t> hugeJpeg = encodeJpeg(source, 90);
  const std::size_t frame = markerAt(hugeJpeg, 0xC0);     // height and width follow length, depth
  const std::uint8_t sides[] = {0xEA, 0x60, 0xEA, 0x60};  // 60000 by 60000
  std::copy(sides, sides + 4, hugeJpeg.begin() + static_cast<long>(frame) + 5);
  std::vector<std::uint8_t> longHuffman = encodeJpeg(source, 90);
  const std::size_t table = markerAt(longHuffman, 0xC4);
  // The sixteen code-length counts: claim far more codes than a table may hold.
  std::fill_n(longHuffman.begin() + static_cast<long>(table) + 5, 16, 0xFF);

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"PNG over the side cap", widePng, "image too large: 16385x16"},
      {"JPEG over both caps", hugeJpeg, "image too large: 60000x60000"},
      {"JPEG with an over-long Huffman table", longHuffman, "image does not decode: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(decodeImage(c.bytes, &why).has_value());
    EXPECT_TRUE(why.starts_with(c.reason)) << why;
  }
}

}  // namespace
}  // namespace engine
