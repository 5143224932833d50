#pragma once

#include <epoxy/gl.h>

#include "engine/gui.h"
#include "platform/desktop/gl_program.h"
#include "platform/ui/ui_layout.h"

struct ImGuiContext;
struct ImDrawData;

namespace desktop {

// The developer panels of the immediate-mode GUI, drawn with Dear ImGui where the game's GUI
// pass asked for them. What the player changes goes back as the next pass's values, the way
// tests inject them. Rectangles are reference pixels from the top left, scaled like widgets.
class GuiOverlay {
 public:
  GuiOverlay();
  ~GuiOverlay();
  GuiOverlay(const GuiOverlay&) = delete;
  GuiOverlay& operator=(const GuiOverlay&) = delete;

  // The mouse in window pixels, before draw().
  void setPointer(engine::Vec2 pixels, bool down);
  void draw(const std::vector<engine::Gui::Call>& calls, const engine::UiViewport& viewport,
            float seconds);
  // The mouse is over a panel: the game's widgets should not get it.
  bool wantsPointer() const { return wantsPointer_; }

 private:
  void build(const std::vector<engine::Gui::Call>& calls, const engine::UiViewport& viewport);
  void render(const ImDrawData& data, engine::Vec2 window);

  ImGuiContext* context_ = nullptr;
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint fontTexture_ = 0;
  engine::Vec2 pointer_{-1, -1};
  bool pointerDown_ = false;
  bool wantsPointer_ = false;
};

}  // namespace desktop
