#include "platform/desktop/ui_renderer.h"

#include "engine/log.h"
#include "engine/pointer.h"
#include "platform/desktop/text_layout.h"
#include "platform/desktop/ui_shaders.h"
#include "platform/desktop/vertex_layout.h"

namespace desktop {

using engine::Color;
using engine::UiElement;
using engine::UiViewport;
using engine::Vec2;
using engine::Vec4;

namespace {

Color times(Color c, float r, float a) {
  return {c.r * r, c.g * r, c.b * r, c.a * a};
}

// How a button shows its state on its own image.
Color buttonTint(const engine::SceneObject& object, const engine::SceneObject* hovered) {
  auto* button = object.component<engine::Button>();
  if (!button) return Color::white();
  if (!button->interactable || !engine::Ui::interactableInHierarchy(object))
    return {0.78f, 0.78f, 0.78f, 0.5f};
  if (engine::Pointer::holds(object)) return {0.78f, 0.78f, 0.78f, 1};
  if (hovered == &object) return {0.96f, 0.96f, 0.96f, 1};
  return Color::white();
}

}  // namespace

UiRenderer::UiRenderer(GpuCache& cache)
    : cache_(cache),
      program_(shaders::kSpriteVertex, shaders::kSpriteFragment, "sprite"),
      font_(FontAtlas::loadSystemFont()) {
  if (!font_)
    engine::Log::warning("No font found (install fonts-dejavu-core); labels are not drawn");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeFloatAttributes({2, 2, 4});
  glBindVertexArray(0);
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() {
  glDeleteSamplers(1, &sampler_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &fontTexture_);
}

void UiRenderer::draw(const UiViewport& viewport, const engine::SceneObject* hovered) {
  if (font_) font_->trimIfFull();
  const auto elements = engine::layoutCanvases();
  glViewport(0, 0, static_cast<GLsizei>(viewport.window.x),
             static_cast<GLsizei>(viewport.window.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  program_.set("uViewport", viewport.window);
  program_.set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);
  glBindVertexArray(vertexArray_);
  for (const UiElement& element : elements) drawElement(element, viewport, hovered);
  flush();
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glDisable(GL_BLEND);
}

void UiRenderer::drawElement(const UiElement& element, const UiViewport& viewport,
                             const engine::SceneObject* hovered) {
  const engine::SceneObject& object = *element.object;
  if (auto* image = object.component<engine::Image>(); image && image->enabled())
    drawImage(element, *image, buttonTint(object, hovered), viewport);
  if (auto* raw = object.component<engine::RawImage>(); raw && raw->enabled())
    drawRawImage(element, *raw, viewport);
  if (auto* slider = object.component<engine::Slider>(); slider && object.childCount() == 0)
    drawSlider(element, *slider, viewport);
  if (auto* label = object.component<engine::TextLabel>(); label && label->enabled())
    drawLabel(element, *label, viewport);
}

void UiRenderer::drawImage(const UiElement& element, const engine::Image& image, Color tint,
                           const UiViewport& viewport) {
  const float fill = engine::clamp01(image.fillAmount);
  if (fill <= 0) return;
  Vec4 area = element.area;
  area.z *= fill;
  Color color{image.color.r * tint.r, image.color.g * tint.g, image.color.b * tint.b,
              image.color.a * tint.a * element.alpha};
  GLuint texture = cache_.white();
  Vec2 uv0{0, 1}, uv1{fill, 0};
  if (image.sprite && image.sprite->texture) {
    const auto& sprite = *image.sprite;
    texture = cache_.texture(sprite.texture, false);
    const Vec2 size{static_cast<float>(sprite.texture->width()),
                    static_cast<float>(sprite.texture->height())};
    Vec4 r = sprite.rect;
    if (r.z <= 0 || r.w <= 0) r = {0, 0, size.x, size.y};
    // Sprite rectangles count rows from the top, the way the pixels are stored.
    uv0 = {r.x / size.x, (r.y + r.w) / size.y};
    uv1 = {(r.x + r.z * fill) / size.x, r.y / size.y};
  }
  quad(element, area, uv0, uv1, color, texture, 0, viewport);
}

void UiRenderer::drawRawImage(const UiElement& element, const engine::RawImage& raw,
                              const UiViewport& viewport) {
  const Color color = times(raw.color, 1, element.alpha);
  const GLuint texture = raw.texture ? cache_.texture(raw.texture, false) : cache_.white();
  // The uv rectangle's origin is the image's bottom-left; stored rows start at the top.
  const Vec4& r = raw.uvRect;
  quad(element, element.area, {r.x, 1 - r.y}, {r.x + r.z, 1 - (r.y + r.w)}, color, texture, 0,
       viewport);
}

void UiRenderer::drawSlider(const UiElement& element, const engine::Slider& slider,
                            const UiViewport& viewport) {
  const float span = slider.maxValue - slider.minValue;
  const float t = span != 0 ? engine::clamp01((slider.value() - slider.minValue) / span) : 0;
  const Vec4& a = element.area;
  const float alpha = element.alpha * (slider.interactable ? 1.0f : 0.5f);
  const Vec4 track{a.x, a.y + a.w * 0.35f, a.z, a.w * 0.3f};
  quad(element, track, {0, 1}, {1, 0}, {0.2f, 0.2f, 0.22f, 0.9f * alpha}, cache_.white(), 0,
       viewport);
  quad(element, {track.x, track.y, track.z * t, track.w}, {0, 1}, {1, 0},
       {0.95f, 0.6f, 0.1f, alpha}, cache_.white(), 0, viewport);
  const float knob = a.w;
  quad(element, {a.x + a.z * t - knob * 0.5f, a.y, knob, knob}, {0, 1}, {1, 0}, {1, 1, 1, alpha},
       cache_.white(), 0, viewport);
}

void UiRenderer::drawLabel(const UiElement& element, const engine::TextLabel& label,
                           const UiViewport& viewport) {
  if (!font_ || label.text.empty()) return;
  const auto glyphs = layoutText(*font_, label.text, label.fontSize, element.area, label.align);
  const GLuint texture = fontTexture();
  const Vec2 atlas{static_cast<float>(font_->width()), static_cast<float>(font_->height())};
  const Color color = times(label.color, 1, element.alpha);
  for (const PlacedGlyph& g : glyphs)
    quad(element, {g.min.x, g.min.y, g.max.x - g.min.x, g.max.y - g.min.y},
         {g.atlasMin.x / atlas.x, g.atlasMax.y / atlas.y},
         {g.atlasMax.x / atlas.x, g.atlasMin.y / atlas.y}, color, texture, 1, viewport);
}

void UiRenderer::quad(const UiElement& element, const Vec4& area, Vec2 uv0, Vec2 uv1, Color color,
                      GLuint texture, int mode, const UiViewport& viewport) {
  if (color.a <= 0) return;
  if (texture != batchTexture_ || mode != batchMode_) {
    flush();
    batchTexture_ = texture;
    batchMode_ = mode;
  }
  UiElement placed = element;
  placed.area = area;
  Vec2 corners[4];
  placed.corners(corners);
  const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = viewport.toWindow(corners[i]);
    v[i] = {p.x, p.y, uvs[i].x, uvs[i].y, color.r, color.g, color.b, color.a};
  }
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiRenderer::flush() {
  if (vertices_.empty()) return;
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  program_.set("uMode", batchMode_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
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
  if (fontRevision_ != font_->revision()) {
    // Glyphs rasterised for this label must be in the texture before its quads are drawn.
    flush();
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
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
