/*
 * Lays out the canvases and turns their widgets into quads for the batch, back to front. Positions
 * stay in the element's own reference pixels until corners() applies its transform and converts
 * them to window pixels, while the lengths the shape program reads are scaled by pixelScale().
 * draw() stores the viewport first because those helpers read it. Rounded shapes are cut into an
 * edge band and a cheap flat middle, labels sample a glyph atlas uploaded on demand, and a picture
 * held behind a dialog lets drawing start above its dimming layer.
 */
#include "platform/desktop/ui_renderer.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/pointer.h"
#include "engine/time.h"
#include "platform/desktop/text_layout.h"

namespace desktop {

using engine::Color;
using engine::UiElement;
using engine::Vec2;
using engine::Vec4;

namespace {

constexpr float kEdgeSoftness = 0.75f;  // window pixels of anti-aliasing on a shape's edge

Color withAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

// Moves each channel the given share of the way to white: 0.5 lightened by 0.12 becomes 0.56.
// Alpha is kept.
Color lighten(Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color darken(Color c, float amount) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

// How a button shows its state on its own image: dimmed and half transparent when it cannot
// be pressed, darker while held, lighter under the mouse.
Color buttonTint(const engine::SceneObject& object, const engine::SceneObject* hovered, Color c) {
  auto* button = object.component<engine::Button>();
  if (!button) return c;
  // The first match wins, so a disabled button shows neither the held nor the hover tint.
  if (!button->interactable || !engine::Ui::interactableInHierarchy(object))
    return withAlpha(darken(c, 0.3f), 0.5f);
  if (engine::Pointer::holds(object)) return darken(c, 0.15f);
  if (hovered == &object) return lighten(c, 0.12f);
  return c;
}

}  // namespace

UiRenderer::UiRenderer(GpuCache& cache) : cache_(cache), font_(FontAtlas::loadSystemFont()) {
  if (!font_)
    engine::Log::warning("No font found (install fonts-dejavu-core); labels are not drawn");
}

UiRenderer::~UiRenderer() {
  // GL ignores texture 0, so this also holds when no label was ever drawn.
  glDeleteTextures(1, &fontTexture_);
}

void UiRenderer::draw(const engine::UiViewport& viewport, const engine::SceneObject* hovered,
                      HeldView held) {
  viewport_ = viewport;
  engine::Ui::setScreenSize(viewport.window);
  if (font_) font_->trimIfFull();
  auto elements = engine::layoutCanvases();
  feedback_.apply(elements, engine::Time::unscaledFrameDuration());
  glViewport(0, 0, static_cast<GLsizei>(viewport.window.x),
             static_cast<GLsizei>(viewport.window.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha is added with a factor of one so that an opaque target stays opaque: a half transparent
  // quad gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Must come before the batch begins for the screen, since it may run a begin and end of its own
  // into the held picture.
  const std::size_t first = firstDrawn(elements, engine::firstShown(elements), hovered, held);
  batch_.begin(viewport.window.x, viewport.window.y);
  for (std::size_t i = first; i < elements.size(); ++i) drawElement(elements[i], hovered);
  drawCover(engine::Runtime::current().service<SceneFade>().cover());
  batch_.end();
  glDisable(GL_BLEND);
}

// Looks for the topmost enabled dimming layer. If the held picture already contains it, drawing
// starts just above it; if it is fully faded in but not yet in the picture, everything up to and
// including it is drawn there now. In all other cases drawing starts at `from`.
std::size_t UiRenderer::firstDrawn(const std::vector<UiElement>& elements, std::size_t from,
                                   const engine::SceneObject* hovered, const HeldView& held) {
  if (!held.picture) {
    inPicture_ = {};
    return from;
  }
  std::size_t shade = elements.size();
  // Counts down from the top element; the second condition ends the loop at the first layer found.
  for (std::size_t i = elements.size(); i-- > from && shade == elements.size();)
    if (auto* mark = elements[i].object->component<engine::ModalShade>(); mark && mark->enabled())
      shade = i;
  // A layer still fading in changes every frame, so putting it into the picture now would freeze
  // it half faded.
  if (shade == elements.size() || elements[shade].alpha < 1) return from;
  // Both must match: another dialog's layer or a newly taken picture needs the backdrop drawn
  // again.
  if (inPicture_.shade == elements[shade].object && inPicture_.taken == held.taken)
    return shade + 1;
  // Into the picture for the frames to come; this frame draws them on screen as well.
  GLint screen = 0;
  // The screen's framebuffer need not be 0, so the current binding is read and put back
  // afterwards.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
  held.picture->bind();
  batch_.begin(viewport_.window.x, viewport_.window.y);
  for (std::size_t i = from; i <= shade; ++i) drawElement(elements[i], hovered);
  batch_.end();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
  inPicture_ = {elements[shade].object, held.taken};
  return from;
}

void UiRenderer::drawElement(const UiElement& element, const engine::SceneObject* hovered) {
  const engine::SceneObject& object = *element.object;
  if (auto* image = object.component<engine::Image>(); image && image->enabled())
    drawImage(element, *image, buttonTint(object, hovered, image->color));
  if (auto* raw = object.component<engine::RawImage>(); raw && raw->enabled())
    drawRawImage(element, *raw);
  // A slider that has children is not drawn here; its child elements are drawn as elements of
  // their own.
  if (auto* slider = object.component<engine::Slider>(); slider && object.childCount() == 0)
    drawSlider(element, *slider);
  if (auto* label = object.component<engine::TextLabel>(); label && label->enabled())
    drawLabel(element, *label);
}

// Fades the whole window to black: the vertices start zeroed and only alpha is set. The points are
// already window pixels with y pointing down, so the bottom-left corner is {0, w.y} and corners()
// is not needed.
void UiRenderer::drawCover(float opacity) {
  if (opacity <= 0) return;
  std::array<UiVertex, 4> v{};
  const Vec2 w = viewport_.window;
  const Vec2 points[4] = {{0, w.y}, {w.x, w.y}, {w.x, 0}, {0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    v[i].x = points[i].x;
    v[i].y = points[i].y;
    v[i].a = opacity;
  }
  batch_.add(UiProgram::Flat, 0, v);
}

// A partial fill crops from the right and does not squeeze: at 0.25 a 200 wide image covers 50,
// and its texture coordinates stop at a quarter of the sprite.
void UiRenderer::drawImage(const UiElement& element, const engine::Image& image, Color color) {
  const float fill = engine::clamp01(image.fillAmount);
  if (fill <= 0) return;
  Quad quad{element.area};
  quad.area.z *= fill;
  color = withAlpha(color, element.alpha);
  // Drawn before the image so that it lies beneath, and sized to the filled part only.
  if (image.style.shadowBlur > 0) drawShadow(element, quad.area, image.style, color.a);
  if (image.sprite && image.sprite->texture) {
    const auto& sprite = *image.sprite;
    const Vec2 size{static_cast<float>(sprite.texture->width()),
                    static_cast<float>(sprite.texture->height())};
    Vec4 r = sprite.rect;
    // An empty rectangle stands for the whole texture.
    if (r.z <= 0 || r.w <= 0) r = {0, 0, size.x, size.y};
    // Sprite rectangles count rows from the top, the way the pixels are stored.
    quad.uv0 = {r.x / size.x, (r.y + r.w) / size.y};
    quad.uv1 = {(r.x + r.z * fill) / size.x, r.y / size.y};
    quad.bottom = quad.top = color;
    if (color.a <= 0) return;
    batch_.add(UiProgram::Image, cache_.texture(sprite.texture, true), corners(element, quad),
               true);
    return;
  }
  // Without styling the flat program is enough and spares the per-pixel distance work.
  if (image.style.isPlain()) {
    quad.bottom = quad.top = color;
    flat(element, quad);
    return;
  }
  quad.top = lighten(color, image.style.gradient);
  quad.bottom = darken(color, image.style.gradient);
  shape(element, quad, image.style.cornerRadius, kEdgeSoftness, image.style);
}

void UiRenderer::drawShadow(const UiElement& element, const Vec4& area,
                            const engine::ImageStyle& style, float alpha) {
  Quad quad{{area.x + style.shadowOffset.x, area.y + style.shadowOffset.y, area.z, area.w}};
  // Alpha counts twice, so a shadow fades faster than its caster: at alpha 0.5 it has a quarter of
  // its full opacity.
  quad.bottom = quad.top = {0, 0, 0, style.shadowOpacity * alpha * alpha};
  // Seen from the shadow, the caster lies the opposite way: a shadow moved by {0, -4} has its
  // caster at {0, 4}.
  const Caster caster{-style.shadowOffset, std::min({style.cornerRadius, area.z / 2, area.w / 2})};
  // The radius is passed in reference pixels but the softness in window pixels, which is why only
  // the latter is scaled. A blur of 12 at scale 1.5 adds 6 to the radius and gives a softness of
  // 9.
  shape(element, quad, style.cornerRadius + style.shadowBlur * 0.5f,
        style.shadowBlur * 0.5f * pixelScale(element), engine::ImageStyle{}, &caster);
}

void UiRenderer::drawRawImage(const UiElement& element, const engine::RawImage& raw) {
  // The uv rectangle's origin is the image's bottom-left; stored rows start at the top.
  const Vec4& r = raw.uvRect;
  Quad quad{element.area, {r.x, 1 - r.y}, {r.x + r.z, 1 - (r.y + r.w)}};
  quad.bottom = quad.top = withAlpha(raw.color, element.alpha);
  // The white texture leaves just the tint, so an image without a texture is a plain coloured
  // rectangle.
  const GLuint texture = raw.texture ? cache_.texture(raw.texture, false) : cache_.white();
  textured(element, quad, texture, UiProgram::Image);
}

void UiRenderer::drawSlider(const UiElement& element, const engine::Slider& slider) {
  const float span = slider.maxValue - slider.minValue;
  // Equal limits would divide by zero and count as empty. Reversed limits work: from 10 down to 0,
  // a value of 5 gives -5 / -10 = 0.5.
  const float t = span != 0 ? engine::clamp01((slider.value() - slider.minValue) / span) : 0;
  const Vec4& a = element.area;
  const float alpha = element.alpha * (slider.interactable ? 1.0f : 0.5f);
  const float thickness = a.w * 0.3f;
  const Vec4 track{a.x, a.y + (a.w - thickness) / 2, a.z, thickness};
  const engine::ImageStyle plain;
  Quad quad{track};
  quad.bottom = quad.top = withAlpha(slider.trackColor, alpha);
  shape(element, quad, thickness / 2, kEdgeSoftness, plain);
  // Never narrower than it is thick, so the rounded ends stay whole. In a slider 20 high the bar
  // is 6 thick, and at zero the 16 wide knob covers the dot that remains.
  quad.area.z = std::max(track.z * t, thickness);
  quad.bottom = quad.top = withAlpha(slider.fillColor, alpha);
  shape(element, quad, thickness / 2, kEdgeSoftness, plain);
  const float knob = a.w * 0.8f;
  const Vec4 knobArea{a.x + a.z * t - knob / 2, a.y + (a.w - knob) / 2, knob, knob};
  engine::ImageStyle lifted;
  lifted.cornerRadius = knob / 2;
  lifted.shadowBlur = knob * 0.3f;
  // Element space has y pointing up, so a negative offset drops the shadow below the knob.
  lifted.shadowOffset = {0, -knob * 0.08f};
  drawShadow(element, knobArea, lifted, alpha);
  quad.area = knobArea;
  quad.bottom = quad.top = withAlpha(slider.knobColor, alpha);
  shape(element, quad, knob / 2, kEdgeSoftness, plain);
}

void UiRenderer::drawLabel(const UiElement& element, const engine::TextLabel& label) {
  if (!font_ || label.text.empty()) return;
  // Layout comes first because it may rasterise new glyphs; the texture upload and the atlas size
  // read below must see the result.
  const auto glyphs = layoutText(*font_, label.text, label.fontSize, element.area, label.align);
  const GLuint texture = fontTexture();
  const Vec2 atlas{static_cast<float>(font_->width()), static_cast<float>(font_->height())};
  const Color color = withAlpha(label.color, element.alpha);
  const Color halo = withAlpha(label.haloColor, element.alpha);
  const float reach = haloReach(label);
  for (const PlacedGlyph& g : glyphs) {
    // Atlas rows run downwards, so the quad's bottom edge takes atlasMax.y.
    Quad quad{{g.min.x, g.min.y, g.max.x - g.min.x, g.max.y - g.min.y},
              {g.atlasMin.x / atlas.x, g.atlasMax.y / atlas.y},
              {g.atlasMax.x / atlas.x, g.atlasMin.y / atlas.y},
              color,
              color};
    auto v = corners(element, quad);
    for (UiVertex& corner : v) {
      // The text shader reads these shape fields as the halo's reach and colour.
      corner.softness = reach;
      corner.outlineR = halo.r;
      corner.outlineG = halo.g;
      corner.outlineB = halo.b;
      corner.outlineA = halo.a;
    }
    batch_.add(UiProgram::Text, texture, v);
  }
}

// Converts the halo from label units to atlas pixels, then to distance units: a width of 2 at font
// size 24 with glyphs baked at 48 reaches 4 atlas pixels, if the padding allows it.
float UiRenderer::haloReach(const engine::TextLabel& label) const {
  if (label.haloWidth <= 0 || label.haloColor.a <= 0) return 0;
  // The atlas holds distances only a few pixels past the outline; a wider halo would show the
  // glyph's box.
  const float bakePixels = std::min(label.haloWidth * font_->bakeSize() / label.fontSize,
                                    static_cast<float>(FontAtlas::kPadding - 1));
  return bakePixels * FontAtlas::kDistancePerPixel;
}

// Places any rectangle of the element's space by lending its area to a copy of the element, so
// parts such as a slider's knob follow the same transform. Corners run bottom-left, bottom-right,
// top-right, top-left; the first two take the bottom colour.
std::array<UiVertex, 4> UiRenderer::corners(const UiElement& element, const Quad& quad) const {
  UiElement placed = element;
  placed.area = quad.area;
  Vec2 points[4];
  placed.corners(points);
  const Vec2 uvs[4] = {quad.uv0, {quad.uv1.x, quad.uv0.y}, quad.uv1, {quad.uv0.x, quad.uv1.y}};
  std::array<UiVertex, 4> v{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Vec2 p = viewport_.toWindow(points[i]);
    const Color& c = i < 2 ? quad.bottom : quad.top;
    v[i].x = p.x;
    v[i].y = p.y;
    v[i].u = uvs[i].x;
    v[i].v = uvs[i].y;
    v[i].r = c.r;
    v[i].g = c.g;
    v[i].b = c.b;
    v[i].a = c.a;
  }
  return v;
}

float UiRenderer::pixelScale(const UiElement& element) const {
  const glm::mat3& m = element.toScreen.m;
  // The root of the determinant is the mean scale of both axes and ignores rotation; the absolute
  // value allows for mirroring. A scale of 2 by 2 has determinant 4 and gives 2, which a viewport
  // scale of 1.5 makes 3.
  return viewport_.scale * std::sqrt(std::abs(glm::determinant(glm::mat2(m))));
}

void UiRenderer::flat(const UiElement& element, const Quad& quad) {
  if (quad.bottom.a <= 0 && quad.top.a <= 0) return;
  batch_.add(UiProgram::Flat, 0, corners(element, quad));
}

void UiRenderer::textured(const UiElement& element, const Quad& quad, GLuint texture,
                          UiProgram program) {
  if (quad.bottom.a <= 0 && quad.top.a <= 0) return;
  batch_.add(program, texture, corners(element, quad));
}

// Draws the shape as four strips around a middle when there is room for one, otherwise as a single
// quad. The middle is a flat quad for a filled shape and stays empty for a shadow.
void UiRenderer::shape(const UiElement& element, const Quad& quad, float radius, float softness,
                       const engine::ImageStyle& style, const Caster* caster) {
  // The fill's colours already carry the element's alpha; the outline's does not. A clear fill
  // with a visible outline is still drawn, as a ring.
  const float outlineAlpha = style.outlineWidth > 0 ? style.outlineColor.a * element.alpha : 0;
  if (quad.bottom.a <= 0 && quad.top.a <= 0 && outlineAlpha <= 0) return;
  // The floor keeps the divisions below finite for an element scaled down to nothing.
  const float scale = std::max(pixelScale(element), 1e-3f);
  ShapeOutline edge{quad,
                    {quad.area.x + quad.area.z / 2, quad.area.y + quad.area.w / 2},
                    std::min({radius, quad.area.z / 2, quad.area.w / 2}) * scale,
                    softness,
                    style.outlineWidth * scale,
                    style.outlineColor,
                    outlineAlpha,
                    scale,
                    caster};
  // The quad reaches past the shape by its soft edge, so the edge is not cut off.
  const float reach = softness / scale + 1;
  const Vec4 a{quad.area.x - reach, quad.area.y - reach, quad.area.z + 2 * reach,
               quad.area.w + 2 * reach};
  // Only a band along the edge needs the shape worked out per pixel: the middle is one colour,
  // and a shadow's middle is hidden by what casts it (but for its rounded corners).
  const float band = (std::max(edge.radius, edge.outlineWidth) + softness) / scale + 2;
  Vec4 middle{a.x + band, a.y + band, a.z - 2 * band, a.w - 2 * band};
  if (caster) {
    // The caster has the shadow's own size, so the offset alone places it. Insetting by its radius
    // keeps the cut-out clear of the rounded corners, where the shadow shows.
    const float corner = caster->radius + 1;
    middle = {quad.area.x + caster->offset.x + corner, quad.area.y + caster->offset.y + corner,
              quad.area.z - 2 * corner, quad.area.w - 2 * corner};
  }
  // Small shapes leave no middle, and a far offset can push the caster's outside the quad; strips
  // cut around it would then have negative sizes.
  const bool inside = middle.z > 0 && middle.w > 0 && middle.x >= a.x && middle.y >= a.y &&
                      middle.x + middle.z <= a.x + a.z && middle.y + middle.w <= a.y + a.w;
  if (!inside) {
    shapePiece(element, edge, a);
    return;
  }
  const float top = middle.y + middle.w, right = middle.x + middle.z;
  // Bottom and top strips span the full width and the side strips fit between them. They must not
  // overlap, or translucent pixels would blend twice.
  shapePiece(element, edge, {a.x, a.y, a.z, middle.y - a.y});
  shapePiece(element, edge, {a.x, top, a.z, a.y + a.w - top});
  shapePiece(element, edge, {a.x, middle.y, middle.x - a.x, middle.w});
  shapePiece(element, edge, {right, middle.y, a.x + a.z - right, middle.w});
  if (caster) return;
  Quad fill{middle};
  // Taking the gradient at the middle's own edges lets its colours meet those of the strips beside
  // it.
  fill.bottom = edge.colourAt(middle.y);
  fill.top = edge.colourAt(top);
  flat(element, fill);
}

engine::Color UiRenderer::ShapeOutline::colourAt(float y) const {
  // Runs from 0 at the bottom edge of the whole shape to 1 at its top, whichever piece asks.
  return engine::lerp(quad.bottom, quad.top, (y - quad.area.y) / quad.area.w);
}

// Each piece carries the centre distances and half extents of the whole shape, so the shader
// computes the same outline on both sides of a cut and no seam shows.
void UiRenderer::shapePiece(const UiElement& element, const ShapeOutline& edge, const Vec4& piece) {
  Quad part{piece};
  part.bottom = edge.colourAt(piece.y);
  part.top = edge.colourAt(piece.y + piece.w);
  auto v = corners(element, part);
  // The local points below must keep the same corner order as these vertices.
  const Vec2 local[4] = {{piece.x, piece.y},
                         {piece.x + piece.z, piece.y},
                         {piece.x + piece.z, piece.y + piece.w},
                         {piece.x, piece.y + piece.w}};
  for (std::size_t i = 0; i < 4; ++i) {
    v[i].localX = (local[i].x - edge.centre.x) * edge.scale;
    v[i].localY = (local[i].y - edge.centre.y) * edge.scale;
    v[i].halfWidth = edge.quad.area.z / 2 * edge.scale;
    v[i].halfHeight = edge.quad.area.w / 2 * edge.scale;
    v[i].radius = edge.radius;
    v[i].softness = edge.softness;
    v[i].outlineWidth = edge.outlineWidth;
    v[i].outlineR = edge.outline.r;
    v[i].outlineG = edge.outline.g;
    v[i].outlineB = edge.outline.b;
    v[i].outlineA = edge.outlineAlpha;
    // Without a caster hasHole stays 0 and the shader skips the cut-out.
    if (edge.caster) {
      v[i].holeX = edge.caster->offset.x * edge.scale;
      v[i].holeY = edge.caster->offset.y * edge.scale;
      v[i].holeRadius = edge.caster->radius * edge.scale;
      v[i].hasHole = 1;
    }
  }
  batch_.add(UiProgram::Shape, 0, v);
}

GLuint UiRenderer::fontTexture() {
  if (!fontTexture_) {
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Quads already waiting were built for the atlas as it was. If its height doubled from 256 to
  // 512, their row 128 at v = 0.5 would point at row 256, so they go out before the upload.
  if (fontRevision_ != font_->revision()) {
    // Glyphs rasterised for this label must be in the texture before its quads are drawn.
    batch_.flush();
    // Bound after the flush, which may have bound another texture.
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // Rows are one byte per pixel without padding; the default alignment of 4 would misread widths
    // that are not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage is reused while the height is unchanged. fontHeight_ starts at 0, so the first
    // upload allocates it; a change of width alone would go unnoticed.
    if (fontHeight_ == font_->height())
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, font_->width(), font_->height(), GL_RED,
                      GL_UNSIGNED_BYTE, font_->pixels().data());
    else
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_->width(), font_->height(), 0, GL_RED,
                   GL_UNSIGNED_BYTE, font_->pixels().data());
    fontHeight_ = font_->height();
    fontRevision_ = font_->revision();
  }
  return fontTexture_;
}

}  // namespace desktop
