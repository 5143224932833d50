/*
 * Turns characters into distance-field bitmaps the first time they are asked for and packs them
 * into one growing greyscale image. glyph() answers from its map or calls rasterise(), which asks
 * reserve() for room and copies the bitmap in. When the image can grow no further, full_ is set
 * but nothing is cleared until trimIfFull() runs, so glyph references already handed out stay good
 * while a frame is drawn.
 */
#include "platform/desktop/font_atlas.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace desktop {

FontAtlas::FontAtlas(std::vector<std::uint8_t> fontFile)
    : file_(std::move(fontFile)), info_(std::make_unique<stbtt_fontinfo>()) {
  // stb_truetype keeps pointing into file_ rather than copying it, so those bytes must stay put as
  // long as info_ is used.
  if (file_.empty() || !stbtt_InitFont(info_.get(), file_.data(), 0))
    throw std::runtime_error("not a TrueType font");
  scale_ = stbtt_ScaleForMappingEmToPixels(info_.get(), kBakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(gap) * scale_;
  reset();
}

FontAtlas::~FontAtlas() = default;

std::vector<std::filesystem::path> FontAtlas::candidatePaths() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
          "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
          "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"};
}

std::unique_ptr<FontAtlas> FontAtlas::loadSystemFont() {
  for (const auto& path : candidatePaths()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) continue;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that opens but does not parse counts as missing, and the search goes on.
    try {
      return std::make_unique<FontAtlas>(std::move(bytes));
    } catch (const std::runtime_error&) {
      continue;
    }
  }
  return nullptr;
}

void FontAtlas::reset() {
  glyphs_.clear();
  // height_ is kept, so an atlas that has grown does not start again at 512 rows.
  pixels_.assign(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height_), 0);
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  full_ = false;
  ++revision_;
}

void FontAtlas::trimIfFull() {
  if (full_) reset();
}

// Packs left to right on shelves, each as tall as its tallest glyph, with one empty pixel between
// neighbours. A 40-wide glyph at shelfX_ 1000 would end at 1040, past 1024, so it opens a new
// shelf.
bool FontAtlas::reserve(int w, int h, int& x, int& y) {
  if (shelfX_ + w > kWidth) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Doubling goes 512, 1024, 2048, 4096; the next step would pass kMaxHeight and fails. The width
  // is fixed, so resize() only adds rows below and placed glyphs keep their coordinates.
  while (shelfY_ + h > height_) {
    if (height_ * 2 > kMaxHeight) return false;
    height_ *= 2;
    pixels_.resize(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(height_), 0);
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

Glyph FontAtlas::rasterise(char32_t codepoint) {
  Glyph g;
  const int index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * scale_;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // 128 on the outline, falling by 128 / padding per pixel away from it (kDistancePerPixel).
  unsigned char* sdf = stbtt_GetGlyphSDF(info_.get(), scale_, index, kPadding, 128,
                                         128.0f / kPadding, &w, &h, &xoff, &yoff);
  int x = 0, y = 0;
  // Glyphs with no outline, such as a space, keep their advance with a zero size.
  if (!sdf) return g;
  if (!reserve(w, h, x, y)) {
    // The glyph is cached without a picture but with its advance, so text keeps its spacing until
    // a reset lets it be tried again.
    full_ = true;
    stbtt_FreeSDF(sdf, nullptr);
    return g;
  }
  for (int row = 0; row < h; ++row)
    std::copy_n(sdf + row * w, w, pixels_.begin() + (y + row) * kWidth + x);
  stbtt_FreeSDF(sdf, nullptr);
  g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
  g.size = {static_cast<float>(w), static_cast<float>(h)};
  g.atlasMin = {static_cast<float>(x), static_cast<float>(y)};
  g.atlasMax = {static_cast<float>(x + w), static_cast<float>(y + h)};
  ++revision_;
  return g;
}

const Glyph& FontAtlas::glyph(char32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, rasterise(codepoint)).first;
  return it->second;
}

float FontAtlas::kerning(char32_t left, char32_t right) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale_;
}

}  // namespace desktop
