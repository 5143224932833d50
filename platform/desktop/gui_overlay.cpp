/*
 * Replays a list of recorded GUI calls as Dear ImGui windows and draws the result through its own
 * GL program. The constructor prepares the ImGui context, the font texture and one vertex array;
 * after that each non-empty draw() runs a whole ImGui frame, from input through build() to
 * render(). The pointer given to setPointer() is only stored until that frame reads it. Changed
 * sliders and checkboxes leave through the inject functions of engine::Gui, not through a return
 * value. Construction, drawing and destruction all make GL calls, so the GL context must be
 * current for each.
 */
#include "platform/desktop/gui_overlay.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/desktop/ui_shaders.h"

namespace desktop {

using engine::Gui::Call;

namespace {
// The position and size of a panel come from its call on every frame, so ImGui must neither let
// the user move it nor remember where it was.
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

ImVec4 imColour(const engine::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

void loadFont(ImGuiIO& io) {
  const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (std::filesystem::exists(path))
    io.Fonts->AddFontFromFileTTF(path, 18.0f);
  else
    io.Fonts->AddFontDefault();
}
}  // namespace

GuiOverlay::GuiOverlay() : program_(shaders::kWidgetVertex, shaders::kImageFragment, "gui") {
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // A null name stops ImGui from reading and writing its settings file in the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Lets ImGui put more than 65536 vertices in one list even with 16-bit indices. It holds only
  // because render() passes each command's VtxOffset on as the base vertex.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  loadFont(io);
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // This builds the atlas, which has to happen after the font is added and before the first
  // NewFrame(). The pixels stay the property of the atlas, so they are not freed here.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // ImGui hands this id back in the draw commands that use the font, and render() casts it back to
  // the GL texture name.
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_)));
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array records the attribute layout together with the buffer bound at this moment,
  // so render() can refill the buffers without describing them again.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr GLsizei kStride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // The colour is four packed bytes; GL_TRUE scales them so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

GuiOverlay::~GuiOverlay() {
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  ImGui::DestroyContext(context_);
}

void GuiOverlay::setPointer(engine::Vec2 pixels, bool down) {
  pointer_ = pixels;
  pointerDown_ = down;
}

void GuiOverlay::draw(const std::vector<Call>& calls, const engine::UiViewport& viewport,
                      float seconds) {
  // No ImGui frame runs without calls, so the flag is cleared by hand; otherwise the last panel
  // shown would go on claiming the mouse.
  if (calls.empty()) {
    wantsPointer_ = false;
    return;
  }
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {viewport.window.x, viewport.window.y};
  // ImGui requires a positive time step, so a zero or negative one is taken as a sixtieth of a
  // second.
  io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60.0f;
  io.MousePos = {pointer_.x, pointer_.y};
  io.MouseDown[0] = pointerDown_;
  // The atlas keeps one size and the text is stretched instead: a font loaded at 18 pixels is
  // drawn 36 high at a scale of 2.
  io.FontGlobalScale = viewport.scale;
  ImGui::NewFrame();
  build(calls, viewport);
  ImGui::Render();
  wantsPointer_ = io.WantCaptureMouse;
  render(*ImGui::GetDrawData(), viewport.window);
}

// Opens one window for each call, named by its index, as in "##gui3". ImGui tracks a drag by these
// names, so a slider keeps its grip only while the calls come in the same order from frame to
// frame.
void GuiOverlay::build(const std::vector<Call>& calls, const engine::UiViewport& viewport) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    // The rectangle counts down from the top while toWindow() is given a height above the bottom,
    // so a rect.y of 0 becomes the full reference height.
    const engine::Vec2 topLeft =
        viewport.toWindow({call.rect.x, engine::kReferenceSize.y - call.rect.y});
    // ImGui reads a window size of 0 as a request to fit the content, hence the floor of one
    // pixel.
    const ImVec2 size{std::max(call.rect.width * viewport.scale, 1.0f),
                      std::max(call.rect.height * viewport.scale, 1.0f)};
    ImGui::SetNextWindowPos({topLeft.x, topLeft.y});
    ImGui::SetNextWindowSize(size);
    const bool isBox = call.kind == Call::Kind::Box;
    // Begin() reads the padding and the border, so both are pushed before it. The count in
    // PopStyleVar(2) has to match the pushes made here.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {2, 2});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, isBox ? 1.0f : 0.0f);
    ImGui::SetNextWindowBgAlpha(isBox ? 0.6f : 0.0f);
    ImGui::Begin(("##gui" + std::to_string(i)).c_str(), nullptr, kPanelFlags);
    ImGui::PushStyleColor(ImGuiCol_Text, imColour(call.textColor));
    if (isBox) {
      // A box's title sits centred along its top edge.
      const float width = ImGui::CalcTextSize(call.text.c_str()).x;
      // A title 80 wide in a box 200 wide starts at 60. One wider than the box would start at a
      // negative place, so it is held at the padding of 2.
      ImGui::SetCursorPosX(std::max((size.x - width) * 0.5f, 2.0f));
      ImGui::TextUnformatted(call.text.c_str());
    } else if (call.kind == Call::Kind::Label) {
      ImGui::TextUnformatted(call.text.c_str());
    } else if (call.kind == Call::Kind::HorizontalSlider) {
      float value = call.result;
      ImGui::SetNextItemWidth(-1);
      if (ImGui::SliderFloat("##slider", &value, call.min, call.max, "%.2f"))
        engine::Gui::injectSlider(call.rect, value);
    } else {
      // Whatever is not a box, label or horizontal slider is shown as a checkbox, with any nonzero
      // result counting as on.
      bool on = call.result != 0;
      if (ImGui::Checkbox(call.text.c_str(), &on)) engine::Gui::injectToggle(call.rect, on);
    }
    ImGui::PopStyleColor();
    ImGui::End();
    ImGui::PopStyleVar(2);
  }
}

// Blending and the scissor test are switched off again at the end, but depth testing and face
// culling stay off, so a later pass that needs them must enable them itself.
void GuiOverlay::render(const ImDrawData& data, engine::Vec2 window) {
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.6 drawn over an opaque 1.0 gives 0.6 +
  // 0.4 = 1.0, where the colour factors would leave 0.76.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  program_.use();
  program_.set("uViewport", window);
  program_.set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // Each list overwrites the one before it in the same two buffers, so its commands must be
    // issued before the next upload.
    glBufferData(GL_ARRAY_BUFFER, list.VtxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                 list.VtxBuffer.Data, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 list.IdxBuffer.Size * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                 list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      const ImVec4& clip = cmd.ClipRect;
      // ClipRect holds two corners measured from the top, while glScissor wants a bottom-left
      // corner and a size. In a window 720 high, a clip from y 100 to 300 becomes y 420 with
      // height 200.
      glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(window.y - clip.w),
                static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
      glBindTexture(GL_TEXTURE_2D,
                    static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.TextureId)));
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                               sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                               static_cast<GLint>(cmd.VtxOffset));
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace desktop
