#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A widget that follows a pointer held on it (on-screen steering wheels, pedals). Points are
// reference pixels: 1280 by 720, origin at the bottom-left.
class PointerHandler : public Component {
 public:
  virtual void onPointerDown(Vec2 /*point*/) {}
  virtual void onPointerDrag(Vec2 /*point*/) {}
  virtual void onPointerUp() {}
};

// Pointers on the screen: the desktop's mouse and touches, or a test. A pointer pressed on a
// button presses it when let go over the same button; on a slider it drags the value; on a
// pointer handler it delivers down, drag and up. Topmost widget first; a widget without any
// of these swallows the pointer, so panels block what lies under them.
namespace Pointer {

void down(int id, Vec2 point);
void move(int id, Vec2 point);
void up(int id, Vec2 point);
// Lets go of every pointer without pressing anything (window lost focus).
void cancelAll();
// True while some pointer that went down on this object is held.
bool holds(const SceneObject& object);
// The object whose widget a pointer at this point would reach first, or null.
SceneObject* hit(Vec2 point);
// Where a pointer would press this button now: the centre of its widget as the screen shows
// it, when nothing covers that point and the button would take the press; else nothing.
std::optional<Vec2> pressPoint(const SceneObject& button);

}  // namespace Pointer
}  // namespace engine
