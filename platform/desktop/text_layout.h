#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "platform/desktop/font_atlas.h"

namespace desktop {

// A glyph placed in reference pixels (y up), with its atlas corners in atlas pixels.
struct PlacedGlyph {
  engine::Vec2 min{0, 0};  // bottom-left
  engine::Vec2 max{0, 0};  // top-right
  engine::Vec2 atlasMin{0, 0};
  engine::Vec2 atlasMax{0, 0};
};

std::u32string decodeUtf8(std::string_view text);

// Lines of a label: broken at line feeds, and between words where a line would run wider
// than the rectangle (a single word too long for it keeps its own line).
std::vector<std::u32string> breakLines(FontAtlas& font, const std::u32string& text, float size,
                                       float maxWidth);
float lineWidth(FontAtlas& font, const std::u32string& line, float size);

// The glyphs of a label laid out in its rectangle: aligned left, centred or right, and the
// block of lines centred vertically.
std::vector<PlacedGlyph> layoutText(FontAtlas& font, std::string_view text, float size,
                                    const engine::Vec4& area, engine::TextAlign align);

}  // namespace desktop
