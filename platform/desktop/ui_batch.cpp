/*
 * Gathers widget quads as triangles on the CPU and hands them to OpenGL in runs, so neighbours in
 * drawing order with the same state share one draw call. A frame goes begin, then add for each
 * quad, then end. While quads keep the same state, add only appends; a change makes it flush the
 * old run first. flush relies on the vertex array, buffer and window size that begin set, so other
 * code must not rebind them in between.
 */
#include "platform/desktop/ui_batch.h"

#include "platform/desktop/gl_sampler.h"
#include "platform/desktop/ui_shaders.h"
#include "platform/desktop/vertex_layout.h"

namespace desktop {

namespace {
std::unique_ptr<GlProgram> compile(UiProgram program) {
  switch (program) {
    case UiProgram::Flat:
      return std::make_unique<GlProgram>(shaders::kWidgetVertex, shaders::kFlatFragment,
                                         "widget flat");
    case UiProgram::Image:
      return std::make_unique<GlProgram>(shaders::kWidgetVertex, shaders::kImageFragment,
                                         "widget image");
    case UiProgram::Text:
      return std::make_unique<GlProgram>(shaders::kWidgetVertex, shaders::kTextFragment,
                                         "widget text");
    case UiProgram::Shape:
      break;
  }
  return std::make_unique<GlProgram>(shaders::kWidgetVertex, shaders::kShapeFragment,
                                     "widget shape");
}
}  // namespace

UiBatch::UiBatch() {
  for (int i = 0; i < kUiProgramCount; ++i)
    programs_[static_cast<std::size_t>(i)] = compile(static_cast<UiProgram>(i));
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The list below sums to the same 23 floats (2+2+4+2+2+3+4+4), and its order follows locations 0
  // to 7 in kWidgetVertex; a new field has to change all three.
  static_assert(sizeof(UiVertex) == 23 * sizeof(float));
  describeFloatAttributes({2, 2, 4, 2, 2, 3, 4, 4});
  glBindVertexArray(0);
  sampler_ = makeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  mipSampler_ = makeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

UiBatch::~UiBatch() {
  glDeleteSamplers(1, &sampler_);
  glDeleteSamplers(1, &mipSampler_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void UiBatch::begin(float windowWidth, float windowHeight) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
}

void UiBatch::add(UiProgram program, GLuint texture, const std::array<UiVertex, 4>& c,
                  bool mipmapped) {
  // Flat and Shape sample no texture, so a differing texture argument doesn't split their runs.
  const bool textured = program == UiProgram::Image || program == UiProgram::Text;
  if (program != program_ || (textured && (texture != texture_ || mipmapped != mipmapped_))) {
    // Must precede the assignments, because flush draws with the stored program and texture.
    flush();
    program_ = program;
    texture_ = texture;
    mipmapped_ = mipmapped;
  }
  // Two triangles sharing the bottom-left to top-right diagonal: ten quads give 60 vertices.
  vertices_.insert(vertices_.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void UiBatch::flush() {
  if (vertices_.empty()) return;
  GlProgram& program = *programs_[static_cast<std::size_t>(program_)];
  program.use();
  program.set("uViewport", engine::Vec2{windowWidth_, windowHeight_});
  if (program_ == UiProgram::Image || program_ == UiProgram::Text) {
    program.set("uTexture", 0);
    glBindSampler(0, mipmapped_ ? mipSampler_ : sampler_);
    glBindTexture(GL_TEXTURE_2D, texture_);
  }
  // Fresh storage, then the vertices: Mesa's software renderer would otherwise wait for the
  // batches already drawn from this buffer to be rasterized before overwriting it.
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void UiBatch::end() {
  flush();
  glBindVertexArray(0);
  // A bound sampler overrides the texture's own filtering and wrapping, so leaving it would affect
  // later draws on unit 0.
  glBindSampler(0, 0);
}

}  // namespace desktop
