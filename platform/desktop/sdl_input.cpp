/*
 * Translates SDL events into the engine's keys, pointers and axes. poll() is meant to run once a
 * frame: it clears the mouse and wheel sums, lets handle() deal with each waiting event, and then
 * calls writeAxes(), which merges the held keys, pads and mouse into axis values. Key and pointer
 * changes reach the engine while the queue is being read, but axes are written after it is empty.
 * Losing focus lets go of what is held, and the pads count for nothing until it returns.
 */
#include "platform/desktop/sdl_input.h"

#include "engine/input.h"
#include "engine/pointer.h"
#include "platform/ui/ui_layout.h"

namespace desktop {

namespace Keys = engine::Keys;
using engine::Input::setAxis;
using engine::Input::setKey;

namespace {
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kStickDeadZone = 0.15f;
// Mouse-look from the right stick, in "Mouse X" units per second at full deflection.
constexpr float kStickLookRate = 6.0f;
constexpr int kRecoverKey = 'r';
constexpr int kCameraKey = 'c';

// Picks the input pushed further rather than adding the two up: 0.3 and -0.8 give -0.8. On a tie
// the first one wins.
float dominant(float a, float b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}
}  // namespace

// Keys below 128 keep their ASCII value. Anything else but the arrows gives 0, which onKey() takes
// as no engine key.
int engineKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return Keys::kUpArrow;
    case SDLK_DOWN:
      return Keys::kDownArrow;
    case SDLK_RIGHT:
      return Keys::kRightArrow;
    case SDLK_LEFT:
      return Keys::kLeftArrow;
    default:
      return key > 0 && key < 128 ? static_cast<int>(key) : 0;
  }
}

SdlInput::SdlInput(GlWindow& window) : window_(window) {
  // Touches are handled as touches; SDL's copies of them as mouse events would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

engine::Vec2 SdlInput::toReference(engine::Vec2 windowPoint) const {
  const auto viewport = engine::UiViewport::fit(window_.drawableSize());
  return viewport.toReference(window_.toPixels(windowPoint));
}

bool SdlInput::poll(float frameSeconds) {
  mouseDelta_ = {0, 0};
  wheel_ = 0;
  mouseMoved_ = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  if (mouseMoved_) hovered_ = engine::Pointer::hit(toReference(mouse_));
  writeAxes(frameSeconds);
  return open_;
}

void SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        onFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      onKey(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      // SDL counts y downwards, so it is negated to make upward motion positive.
      mouseDelta_ += engine::Vec2{static_cast<float>(event.motion.xrel),
                                  -static_cast<float>(event.motion.yrel)};
      mouseMoved_ = true;
      if (event.motion.state & SDL_BUTTON_LMASK) engine::Pointer::move(0, toReference(mouse_));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID)
        onMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      wheel_ += event.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      onFinger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id, so the pads are
      // stored by instance id.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      onPadButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

void SdlInput::onKey(const SDL_KeyboardEvent& key, bool down) {
  const SDL_Keycode sym = key.keysym.sym;
  const bool altEnter = sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
  if (down && !key.repeat && (sym == SDLK_F11 || altEnter)) {
    window_.toggleFullscreen();
    return;
  }
  if (down && sym == SDLK_F12) screenshot_ = true;
  if (down && !key.repeat && sym == SDLK_F3) fps_ = true;
  // A repeat changes nothing that is held, so only real presses and releases go on.
  if (key.repeat) return;
  // The key code follows the layout and the driving keys below follow the place: on a French
  // layout the key at W sends z to the engine yet still drives ahead.
  if (const int code = engineKeyCode(sym)) setKey(code, down);
  // Each key is tracked by itself, so letting go of A while Left is down keeps steering left.
  if (key.keysym.scancode < SDL_NUM_SCANCODES) heldKeys_.set(key.keysym.scancode, down);
  // By place on the keyboard, so that the letter keys under the same fingers drive on any layout.
  const auto held = [this](SDL_Scancode arrow, SDL_Scancode letter) {
    return heldKeys_.test(arrow) || heldKeys_.test(letter);
  };
  const bool left = held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
  const bool right = held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D);
  const bool back = held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
  const bool ahead = held(SDL_SCANCODE_UP, SDL_SCANCODE_W);
  if (down && (left || right || back || ahead || sym == SDLK_SPACE))
    engine::Input::noteDevice(engine::InputDevice::Keyboard);
  horizontal_.setKeys(left, right);
  vertical_.setKeys(back, ahead);
}

// A left press is first offered to pointerTaken_, and when that claims it Pointer::down() is
// skipped, though the key is set all the same. A release is always passed on, so Pointer::up() can
// come without a matching down.
void SdlInput::onMouseButton(const SDL_MouseButtonEvent& button, bool down) {
  mouse_ = {static_cast<float>(button.x), static_cast<float>(button.y)};
  const engine::Vec2 point = toReference(mouse_);
  if (button.button == SDL_BUTTON_LEFT) {
    setKey(Keys::kMousePrimary, down);
    if (!down)
      engine::Pointer::up(0, point);
    else if (!pointerTaken_ || !pointerTaken_())
      engine::Pointer::down(0, point);
  } else if (button.button == SDL_BUTTON_RIGHT) {
    // Not sent as a key here, since writeLookKey() combines it with the right stick.
    mouseLooking_ = down;
  } else if (button.button == SDL_BUTTON_MIDDLE) {
    setKey(Keys::kMouseMiddle, down);
  }
}

void SdlInput::onFinger(const SDL_TouchFingerEvent& finger) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.handle(), &w, &h);
  // SDL gives fingers as fractions of the window: 0.5 across an 800 wide window is 400.
  const engine::Vec2 point =
      toReference({finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)});
  if (finger.type == SDL_FINGERDOWN) {
    fingers_[finger.fingerId] = nextFinger_++;
    engine::Pointer::down(fingers_[finger.fingerId], point);
    return;
  }
  auto it = fingers_.find(finger.fingerId);
  if (it == fingers_.end()) return;
  if (finger.type == SDL_FINGERMOTION) {
    engine::Pointer::move(it->second, point);
  } else {
    engine::Pointer::up(it->second, point);
    fingers_.erase(it);
  }
}

void SdlInput::onPadButton(const SDL_ControllerButtonEvent& button, bool down) {
  // Ignoring a release here leaves no key stuck, as losing focus has already let go of it.
  if (!focused_) return;
  if (down) engine::Input::noteDevice(engine::InputDevice::Gamepad);
  switch (button.button) {
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_X:
      setKey(Keys::kSpace, down);  // the hand brake
      break;
    case SDL_CONTROLLER_BUTTON_Y:
      setKey(kRecoverKey, down);  // as R on the keyboard: back on the road after a spill
      break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      setKey(kCameraKey, down);  // as C on the keyboard: the next camera
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
    case SDL_CONTROLLER_BUTTON_START:
      if (down) engine::Input::pressBack();
      break;
    default:
      break;
  }
}

void SdlInput::onFocus(bool gained) {
  focused_ = gained;
  if (!gained) releaseEverything();
}

// A release that happens while another window has the focus may not arrive here, and the key would
// stay down. Only keys the engine holds as down are released, which spares it key-up calls for the
// rest.
void SdlInput::releaseEverything() {
  engine::Pointer::cancelAll();
  horizontal_.reset();
  vertical_.reset();
  heldKeys_.reset();
  mouseLooking_ = false;
  for (int code : {Keys::kSpace, Keys::kMousePrimary, Keys::kMouseSecondary, Keys::kMouseMiddle,
                   Keys::kUpArrow, Keys::kDownArrow, Keys::kLeftArrow, Keys::kRightArrow,
                   static_cast<int>('w'), static_cast<int>('a'), static_cast<int>('s'),
                   static_cast<int>('d'), kRecoverKey, kCameraKey})
    if (engine::Input::key(code)) setKey(code, false);
}

// Takes the strongest reading of all pads and rescales what lies beyond the dead zone, so that
// movement starts from 0 without a jump: 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The raw minimum
// of -32768 comes out just past -1, which the min() caps.
float SdlInput::padAxis(SDL_GameControllerAxis axis) const {
  if (!focused_) return 0;
  float strongest = 0;
  for (const auto& [id, pad] : pads_)
    strongest = dominant(strongest, SDL_GameControllerGetAxis(pad, axis) / 32767.0f);
  const float magnitude = std::abs(strongest);
  if (magnitude < kStickDeadZone) return 0;
  return std::copysign(std::min((magnitude - kStickDeadZone) / (1 - kStickDeadZone), 1.0f),
                       strongest);
}

void SdlInput::writeAxes(float frameSeconds) {
  horizontal_.update(frameSeconds);
  vertical_.update(frameSeconds);
  const float steer = dominant(horizontal_.value(), padAxis(SDL_CONTROLLER_AXIS_LEFTX));
  // Both triggers pressed fully cancel out.
  const float pedals =
      padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) - padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  // SDL's stick y is positive downwards, hence the minus for ahead.
  const float stick = dominant(padAxis(SDL_CONTROLLER_AXIS_LEFTX),
                               dominant(pedals, -padAxis(SDL_CONTROLLER_AXIS_LEFTY)));
  if (stick != 0) engine::Input::noteDevice(engine::InputDevice::Gamepad);
  const float drive =
      dominant(vertical_.value(), dominant(pedals, -padAxis(SDL_CONTROLLER_AXIS_LEFTY)));
  if (horizontalWriter_.shouldWrite(horizontal_.active() || steer != 0))
    setAxis("Horizontal", steer);
  if (verticalWriter_.shouldWrite(vertical_.active() || drive != 0)) setAxis("Vertical", drive);
  // Mouse motion is already a distance per frame, but the stick is a speed and needs the frame
  // time. At 60 frames a second full deflection gives 6 / 60 = 0.1, as much as one pixel of mouse.
  const float lookRate = kStickLookRate * frameSeconds;
  const engine::Vec2 look{
      dominant(mouseDelta_.x * kMouseAxisPerPixel, padAxis(SDL_CONTROLLER_AXIS_RIGHTX) * lookRate),
      dominant(mouseDelta_.y * kMouseAxisPerPixel,
               -padAxis(SDL_CONTROLLER_AXIS_RIGHTY) * lookRate)};
  if (mouseXWriter_.shouldWrite(look.x != 0)) setAxis("Mouse X", look.x);
  if (mouseYWriter_.shouldWrite(look.y != 0)) setAxis("Mouse Y", look.y);
  if (wheelWriter_.shouldWrite(wheel_ != 0))
    setAxis("Mouse ScrollWheel", wheel_ * kMouseAxisPerPixel);
  writeLookKey();
}

// The chase camera looks around while the secondary key is held: the right mouse button, or the
// right stick out of its dead zone. Written only when that changes, so a scenario typed into the
// console can hold the key too.
void SdlInput::writeLookKey() {
  const bool stickLooking =
      padAxis(SDL_CONTROLLER_AXIS_RIGHTX) != 0 || padAxis(SDL_CONTROLLER_AXIS_RIGHTY) != 0;
  // Either one keeps the key down, so releasing the button with the stick still out changes
  // nothing.
  const bool held = mouseLooking_ || stickLooking;
  if (held == lookKeyHeld_) return;
  lookKeyHeld_ = held;
  setKey(Keys::kMouseSecondary, held);
}

}  // namespace desktop
