#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

// Immediate-mode GUI for developer panels, called from a component's GUI pass. Every call of
// a frame is recorded: tests read them, and the desktop draws them with Dear ImGui and feeds
// the user's edits back the way tests inject them.
namespace engine::Gui {

// x, y, width, height in screen pixels from the top left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Style {
  Color normalTextColor = Color::white();
};
struct Skin {
  Style box;
  Style label;
  Style slider;
  Style toggle;
};
Skin& skin();

struct Call {
  enum class Kind { Box, Label, HorizontalSlider, Toggle };
  Kind kind = Kind::Box;
  Rect rect;
  std::string text;
  float value = 0;  // slider: the value shown; toggle: 1 or 0
  float min = 0;
  float max = 0;
  float result = 0;  // what the control returned
  Color textColor = Color::white();
};

void box(const Rect& rect, std::string_view text);
void label(const Rect& rect, std::string_view text);
// Returns the value, or the new one when the user (or a test) moved the slider; clamped.
float horizontalSlider(const Rect& rect, float value, float min, float max);
bool toggle(const Rect& rect, bool value, std::string_view text);
// True once any control changed its value in this frame's GUI pass.
bool changed();
void setChanged(bool changed);

// The calls of the current frame's pass (after a frame: that frame's).
const std::vector<Call>& recorded();
// The next pass's slider (or toggle) at `rect` returns this value once.
void injectSlider(const Rect& rect, float value);
void injectToggle(const Rect& rect, bool value);

}  // namespace engine::Gui
