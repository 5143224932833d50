#pragma once

#include <SDL.h>

#include <bitset>
#include <functional>
#include <map>
#include <utility>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/ramped_axis.h"

namespace desktop {

// SDL's events into the engine's input: keyboard and gamepad to the named axes and keys,
// mouse and touches to the pointer (and so to buttons, sliders and on-screen controls).
class SdlInput {
 public:
  explicit SdlInput(GlWindow& window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Drains the events of this frame; false once the window was closed.
  bool poll(float frameSeconds);
  // While this says so (a developer panel is under the mouse), the game's widgets do not get
  // the mouse.
  void setPointerTaken(std::function<bool()> taken) { pointerTaken_ = std::move(taken); }
  // F12 was pressed since the last call.
  bool screenshotWanted() { return std::exchange(screenshot_, false); }
  // F3 was pressed since the last call.
  bool fpsToggled() { return std::exchange(fps_, false); }
  // The widget object under the mouse, for hover tints.
  const engine::SceneObject* hovered() const { return hovered_.get(); }

 private:
  void handle(const SDL_Event& event);
  void onKey(const SDL_KeyboardEvent& key, bool down);
  void onMouseButton(const SDL_MouseButtonEvent& button, bool down);
  void onFinger(const SDL_TouchFingerEvent& finger);
  void onPadButton(const SDL_ControllerButtonEvent& button, bool down);
  void onFocus(bool gained);
  void releaseEverything();
  void writeAxes(float frameSeconds);
  void writeLookKey();
  engine::Vec2 toReference(engine::Vec2 windowPoint) const;
  float padAxis(SDL_GameControllerAxis axis) const;

  GlWindow& window_;
  bool open_ = true;
  // A window without the focus hears no key going up, so keys are held as their events said
  // and all let go when the focus goes; meanwhile the pads count as at rest.
  bool focused_ = true;
  std::bitset<SDL_NUM_SCANCODES> heldKeys_;
  bool mouseLooking_ = false;
  bool lookKeyHeld_ = false;
  RampedAxis horizontal_;
  RampedAxis vertical_;
  AxisWriter horizontalWriter_, verticalWriter_, mouseXWriter_, mouseYWriter_, wheelWriter_;
  engine::Vec2 mouseDelta_{0, 0};
  float wheel_ = 0;
  bool mouseMoved_ = false;
  engine::Vec2 mouse_{0, 0};
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  engine::Ref<engine::SceneObject> hovered_;
  std::function<bool()> pointerTaken_;
  bool screenshot_ = false;
  bool fps_ = false;
};

// SDL's key to the engine's code, or 0 for keys the game has no code for.
int engineKeyCode(SDL_Keycode key);

}  // namespace desktop
