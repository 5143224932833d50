/*
 * Checks the steps from bytes to placed glyphs: decoding UTF-8, breaking text into lines and
 * aligning those lines in a rectangle. The layout tests use whatever font the system has, so they
 * measure with that font or allow a few units of slack instead of expecting exact positions.
 */
#include <gtest/gtest.h>

#include "platform/desktop/text_layout.h"

namespace {

using desktop::decodeUtf8;

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
  struct Case {
    std::string bytes;
    std::u32string decoded;
  };
  // After valid sequences of one to four bytes come the broken ones. In the case with the bracket,
  // the lead byte lacks its continuation and is replaced, the bracket survives, and the stray last
  // byte gets a replacement of its own.
  const Case cases[] = {{"Ab", U"Ab"},
                        {"\xc3\xa9t\xc3\xa9", U"\u00e9t\u00e9"},
                        {"\xd0\x9f\xd1\x80", U"\u041f\u0440"},
                        {"\xe2\x82\xac", U"\u20ac"},
                        {"\xf0\x9f\x9a\x97", U"\U0001F697"},
                        {"a\xc3", U"a\uFFFD"},
                        {"\xe2\x28\xa1", U"\uFFFD(\uFFFD"},
                        {"\xff", U"\uFFFD"}};
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.decoded) << c.bytes;
}

class TextLayout : public testing::Test {
 protected:
  void SetUp() override {
    font_ = desktop::FontAtlas::loadSystemFont();
    // A skip in SetUp also keeps the test body from running, so the tests can use the font without
    // checking it.
    if (!font_) GTEST_SKIP() << "no font installed";
  }
  std::unique_ptr<desktop::FontAtlas> font_;
};

TEST_F(TextLayout, BreaksAtLineFeedsAndBetweenWordsThatOverflow) {
  const float oneWord = desktop::lineWidth(*font_, U"Garage", 30);
  // Two words and a space fit into 2.5 word widths, a third word does not; the line feed then
  // forces a break of its own.
  const auto lines = desktop::breakLines(*font_, U"Garage Garage Garage\nShop", 30, oneWord * 2.5f);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], U"Garage Garage");
  EXPECT_EQ(lines[1], U"Garage");
  EXPECT_EQ(lines[2], U"Shop");
  // A word wider than the limit stays whole on its line.
  EXPECT_EQ(desktop::breakLines(*font_, U"Unbreakable", 30, 5).size(), 1u);
}

TEST_F(TextLayout, AlignsWithinTheRectangleAndCentresTheBlock) {
  // Left, bottom, width and height: the area runs from 100 to 500 across and 100 to 300 up, so its
  // middle is (300, 200).
  const engine::Vec4 area{100, 100, 400, 200};
  for (auto align :
       {engine::TextAlign::Left, engine::TextAlign::Center, engine::TextAlign::Right}) {
    const auto glyphs = desktop::layoutText(*font_, "HI", 40, area, align);
    ASSERT_EQ(glyphs.size(), 2u);
    const float left = glyphs.front().min.x, right = glyphs.back().max.x;
    const float top = glyphs.front().max.y, bottom = glyphs.front().min.y;
    EXPECT_GT(left, area.x - 8);
    EXPECT_LT(right, area.x + area.z + 8);
    EXPECT_NEAR((top + bottom) / 2, 200, 8) << "one line sits in the middle";
    if (align == engine::TextAlign::Left) {
      EXPECT_LT(left, 110);
    } else if (align == engine::TextAlign::Right) {
      EXPECT_GT(right, 490);
    } else {
      EXPECT_NEAR((left + right) / 2, 300, 6);
    }
  }
}

}  // namespace
