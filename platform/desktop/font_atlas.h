#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

struct stbtt_fontinfo;

namespace desktop {

// A glyph in the atlas, measured in pixels at the atlas's bake size.
struct Glyph {
  // Corners in atlas pixels; the atlas can grow taller, so the renderer divides at draw time.
  engine::Vec2 atlasMin{0, 0};
  engine::Vec2 atlasMax{0, 0};
  engine::Vec2 offset{0, 0};  // from the pen on the baseline to the bitmap's top-left, y down
  engine::Vec2 size{0, 0};
  float advance = 0;
};

// Glyphs of one TrueType font rasterised on demand as signed distances into a single-channel
// atlas, so one bake size draws sharp text at every size.
class FontAtlas {
 public:
  explicit FontAtlas(std::vector<std::uint8_t> fontFile);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The first of Debian's fonts found (DejaVu Sans Bold first), or null when none is there.
  static std::unique_ptr<FontAtlas> loadSystemFont();
  static std::vector<std::filesystem::path> candidatePaths();

  const Glyph& glyph(char32_t codepoint);
  float kerning(char32_t left, char32_t right) const;
  float bakeSize() const { return kBakeSize; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }

  int width() const { return kWidth; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Bumped whenever pixels change; the renderer uploads again when it moved on.
  std::uint64_t revision() const { return revision_; }
  // Drops every glyph once the atlas is full; call between frames, never while drawing.
  void trimIfFull();

  static constexpr float kBakeSize = 48;
  static constexpr int kPadding = 6;
  // Stored distances are 0.5 on the outline and fall by this much per bake pixel outside it.
  static constexpr float kDistancePerPixel = 128.0f / kPadding / 255.0f;

 private:
  Glyph rasterise(char32_t codepoint);
  bool reserve(int w, int h, int& x, int& y);
  void reset();

  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 4096;
  std::vector<std::uint8_t> file_;
  std::unique_ptr<stbtt_fontinfo> info_;
  float scale_ = 1;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int height_ = 512;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
  std::uint64_t revision_ = 1;
};

}  // namespace desktop
