/*
 * Turns a UTF-8 label into glyph rectangles. layoutText decodes the text, breaks it into lines
 * with breakLines, measures each with lineWidth and walks a pen along it. Measuring and placing
 * add up the same advances and kerning, so they must change together or aligned text drifts.
 */
#include "platform/desktop/text_layout.h"

namespace desktop {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = lead;
    if ((lead & 0xe0) == 0xc0) {
      extra = 1;
      cp = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
      extra = 2;
      cp = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
      extra = 3;
      cp = lead & 0x07;
    }
    // A stray continuation byte has extra 0 and is not ASCII, so it fails here, as does a sequence
    // cut off by the end of the text. C3 A9 passes: 3 shifted by 6 bits, plus 0x29, gives U+00E9.
    bool ok = lead < 0x80 || (extra > 0 && i + extra < text.size());
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xc0) == 0x80;
      cp = (cp << 6) | (next & 0x3f);
    }
    // A broken sequence shows as one replacement mark and the text goes on after its lead.
    out.push_back(ok ? cp : U'\uFFFD');
    i += ok ? extra + 1 : 1;
  }
  return out;
}

float lineWidth(FontAtlas& font, const std::u32string& line, float size) {
  const float scale = size / font.bakeSize();
  float width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    width += font.glyph(line[i]).advance;
    if (i + 1 < line.size()) width += font.kerning(line[i], line[i + 1]);
  }
  return width * scale;
}

namespace {

void breakParagraph(FontAtlas& font, const std::u32string& paragraph, float size, float maxWidth,
                    std::vector<std::u32string>& lines) {
  std::u32string line;
  std::size_t start = 0;
  // The <= lets an empty paragraph run once and end as one empty line, so blank lines keep their
  // height.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == std::u32string::npos) end = paragraph.size();
    const std::u32string word = paragraph.substr(start, end - start);
    std::u32string candidate = line.empty() ? word : line + U' ' + word;
    // The whole candidate is measured again so that kerning around the space counts. A maxWidth of
    // 0 or less turns wrapping off.
    if (!line.empty() && maxWidth > 0 && lineWidth(font, candidate, size) > maxWidth) {
      lines.push_back(line);
      candidate = word;
    }
    line = std::move(candidate);
    start = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::u32string> breakLines(FontAtlas& font, const std::u32string& text, float size,
                                       float maxWidth) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(U'\n', start);
    // At the last line `end` is npos, and substr cuts the oversized count down to the rest of the
    // text.
    breakParagraph(font, text.substr(start, end - start), size, maxWidth, lines);
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<PlacedGlyph> layoutText(FontAtlas& font, std::string_view text, float size,
                                    const engine::Vec4& area, engine::TextAlign align) {
  std::vector<PlacedGlyph> placed;
  if (text.empty() || size <= 0) return placed;
  const float scale = size / font.bakeSize();
  const auto lines = breakLines(font, decodeUtf8(text), size, area.z);
  const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines.size()) - font.lineGap() * scale;
  // With ascent 8, descent -2, gap 2, scale 1 and two lines, the block is 22 high; in an area 40
  // high from y 0, the baselines fall at 23 and 11, leaving 9 free above and below.
  float baseline = area.y + area.w * 0.5f + blockHeight * 0.5f - font.ascent() * scale;
  for (const auto& line : lines) {
    const float width = lineWidth(font, line, size);
    float pen = align == engine::TextAlign::Left    ? area.x
                : align == engine::TextAlign::Right ? area.x + area.z - width
                                                    : area.x + (area.z - width) * 0.5f;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& g = font.glyph(line[i]);
      // Glyphs without width, such as spaces, place nothing but still move the pen.
      if (g.size.x > 0) {
        const engine::Vec2 topLeft{pen + g.offset.x * scale, baseline - g.offset.y * scale};
        placed.push_back({{topLeft.x, topLeft.y - g.size.y * scale},
                          {topLeft.x + g.size.x * scale, topLeft.y},
                          g.atlasMin,
                          g.atlasMax});
      }
      pen += g.advance * scale;
      if (i + 1 < line.size()) pen += font.kerning(line[i], line[i + 1]) * scale;
    }
    baseline -= lineHeight;
  }
  return placed;
}

}  // namespace desktop
