/*
 * Feeds made-up keyboard, mouse, focus and gamepad input through SDL and checks what the game's
 * input layer reports. Keyboard, mouse and focus events go into SDL's queue, while the pad is a
 * virtual joystick whose state is set directly. Neither has an effect until frames() polls the
 * input and then runs a game frame, so each test changes something, runs frames, and reads the
 * result. Most cases end by letting go and checking that everything is back at rest, so that one
 * case cannot leak into the next.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/touch_controls.h"
#include "engine/ui.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/sdl_input.h"
#include "tests/support/test_world.h"

// From SDL's events, as the window hands them over, to the axes and keys the vehicle reads.
namespace {

constexpr float kFrame = 1.0f / 60;
// 30 frames of 1/60 s. Keys are held and released for this long because the tests then compare
// with exactly 1, -1 or 0, which gives an axis that eases towards its value time to arrive.
constexpr int kHalfSecond = 30;

// A gamepad SDL makes up, with every button and axis of a standard one.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each axis, starting at bit 0: SDL's six controller axes give (1 << 6) - 1 = 63.
    // The button mask is built the same way.
    pad.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    pad.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    pad.name = "Test pad";
    // Gives the device index, or a negative number on failure. Opening a negative index yields
    // null, which attached() then reports.
    index_ = SDL_JoystickAttachVirtualEx(&pad);
    joystick_ = SDL_JoystickOpen(index_);
    // A raw value of 0 is the middle of a trigger's range and would read as half pulled, so both
    // triggers are moved to their rest before the first poll.
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
  // The joystick is closed while its device still exists, and only then is the device detached.
  ~VirtualPad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }
  // A copy would close the same joystick and detach the same device a second time.
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  bool attached() const { return joystick_ != nullptr; }
  // Sticks from -1 to 1, triggers from 0 (at rest) to 1. The made-up pad's triggers span the
  // whole range of a joystick axis, so their rest is its lowest value.
  void setAxis(SDL_GameControllerAxis axis, float deflection) {
    const bool trigger =
        axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // Stretches a trigger's 0 to 1 over -1 to 1: 0 becomes -1 and is sent as -32767, 0.5 becomes
    // 0, and 1 is sent as 32767. A stick passes unchanged, so -0.5 is sent as -16384 after
    // rounding.
    const float raw = trigger ? deflection * 2 - 1 : deflection;
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(std::lround(raw * 32767)));
  }
  void setButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// One moment's input, as far as driving and looking go. The hand brake is the space key and
// looking is the secondary mouse button, so a pad shows up in these two only by holding those
// keys.
struct Reading {
  float horizontal, vertical, lookX, lookY;
  bool handBrake, looking;
};

Reading read() {
  using engine::Input::axis;
  using engine::Input::key;
  return {axis("Horizontal"), axis("Vertical"),          axis("Mouse X"),
          axis("Mouse Y"),    key(engine::Keys::kSpace), key(engine::Keys::kMouseSecondary)};
}

// Compares with exactly zero, since even a small leftover would go on steering the car or turning
// the camera.
void expectAtRest(const Reading& r, const std::string& after) {
  EXPECT_EQ(r.horizontal, 0) << after;
  EXPECT_EQ(r.vertical, 0) << after;
  EXPECT_EQ(r.lookX, 0) << after;
  EXPECT_EQ(r.lookY, 0) << after;
  EXPECT_FALSE(r.handBrake) << after;
  EXPECT_FALSE(r.looking) << after;
}

// SDL copies the event into its queue, so the local one may go out of scope. It takes effect at
// the next poll.
void push(SDL_Event event) {
  SDL_PushEvent(&event);
}

// Fills in both the physical key and its symbol, as a real key event does, so the result does not
// hinge on which of them is read.
void pushKey(SDL_Scancode scancode, SDL_Keycode sym, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  push(event);
}

void pushFocus(bool gained) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  push(event);
}

void pushMouseButton(int x, int y, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  push(event);
}

class DesktopInput : public testing::Test {
 protected:
  void SetUp() override {
    // SDL hands pad events only to a window with the keyboard's focus, which a window that is
    // never shown does not get.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    world_.startWithObject("Canvas");
    window_ = std::make_unique<desktop::GlWindow>(desktop::WindowOptions{.offscreen = true});
    input_ = std::make_unique<desktop::SdlInput>(*window_);
    // The pad is made after the input, so the input meets it as a device plugged in while running.
    // The poll in frames(1) has to come before any test moves the pad.
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad_->attached()) << SDL_GetError();
    frames(1);  // the pad is plugged in
  }
  // Takes things down in the reverse order of SetUp: the input was built on the window, so the
  // window goes last.
  void TearDown() override {
    pad_.reset();
    input_.reset();
    window_.reset();
  }
  // The window's loop: this frame's events into the input, then the game's frame.
  void frames(int count) {
    // Polling comes first so that the game's frame sees the input of the same frame. A failed
    // ASSERT here leaves only this helper; the calling test carries on.
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(input_->poll(kFrame));
      world_.runFrames(1);
    }
  }
  // A steering control on the window's centre, as the HUD shows them on the desktop.
  engine::TouchAxisButton& steeringControlOnTheCentre() {
    engine::SceneObject& canvas = *world_.find("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& area = canvas.addComponent<engine::UiRect>();
    // Anchors from 0 to 1 with no extra size stretch the area over the whole canvas, so the
    // control's position is measured from the canvas corner.
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.size = {0, 0};
    engine::SceneObject& control = canvas.createChild("SteerLeft");
    auto& rect = control.addComponent<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    // The same numbers as the mouse press in the focus test; the press has to land on this control
    // for it to be held.
    rect.anchoredPosition = {640, 360};
    rect.size = {200, 200};
    control.addComponent<engine::Image>();
    auto& steer = control.addComponent<engine::TouchAxisButton>();
    // What the Horizontal axis reads while the control is held: full left.
    steer.value = -1;
    steer.rampPerSecond = 0;
    return steer;
  }

  TestWorld world_;
  std::unique_ptr<desktop::GlWindow> window_;
  std::unique_ptr<desktop::SdlInput> input_;
  std::unique_ptr<VirtualPad> pad_;
};

TEST_F(DesktopInput, ArrowsAndLettersDriveTheirAxisWithTheirSignAndSpaceHoldsTheHandBrake) {
  struct Case {
    const char* key;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    float horizontal, vertical;
    bool handBrake;
  };
  const Case cases[] = {
      {"right arrow", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 1, 0, false},
      {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, -1, 0, false},
      {"up arrow", SDL_SCANCODE_UP, SDLK_UP, 0, 1, false},
      {"down arrow", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, -1, false},
      {"D", SDL_SCANCODE_D, SDLK_d, 1, 0, false},
      {"A", SDL_SCANCODE_A, SDLK_a, -1, 0, false},
      {"W", SDL_SCANCODE_W, SDLK_w, 0, 1, false},
      {"S", SDL_SCANCODE_S, SDLK_s, 0, -1, false},
      {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, 0, true},
  };
  // Keys are tried one at a time and released before the next, so a wrong sign or a key that
  // sticks is reported under its own name. Both axes and the hand brake are checked each time,
  // which also catches a key that moves something it should not.
  for (const Case& c : cases) {
    pushKey(c.scancode, c.sym, true);
    frames(kHalfSecond);
    const Reading held = read();
    EXPECT_EQ(held.horizontal, c.horizontal) << c.key;
    EXPECT_EQ(held.vertical, c.vertical) << c.key;
    EXPECT_EQ(held.handBrake, c.handBrake) << c.key;
    EXPECT_EQ(engine::Input::lastDevice(), engine::InputDevice::Keyboard) << c.key;
    pushKey(c.scancode, c.sym, false);
    frames(kHalfSecond);
    expectAtRest(read(), std::string("after letting go of ") + c.key);
  }
}

TEST_F(DesktopInput, PadSticksAndTriggersDriveTheirAxisBeyondTheDeadZone) {
  struct Case {
    const char* what;
    SDL_GameControllerAxis axis;
    float deflection;
    const char* moves;  // the one axis that moves, within [least, most]
    float least, most;
  };
  // SDL's stick Y grows downwards, so -1 is up and has to come out as a positive Vertical or Mouse
  // Y. Half a stick gets a range because a dead zone may take something off: with one of 0.2 and
  // the rest rescaled, -0.5 becomes -(0.5 - 0.2) / 0.8 = -0.375, which passes, as does a plain
  // -0.5.
  const Case cases[] = {
      {"left stick right", SDL_CONTROLLER_AXIS_LEFTX, 1, "Horizontal", 1, 1},
      {"left stick half left", SDL_CONTROLLER_AXIS_LEFTX, -0.5f, "Horizontal", -0.5f, -0.3f},
      {"left stick up", SDL_CONTROLLER_AXIS_LEFTY, -1, "Vertical", 1, 1},
      {"left stick down", SDL_CONTROLLER_AXIS_LEFTY, 1, "Vertical", -1, -1},
      {"right trigger", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, "Vertical", 1, 1},
      {"left trigger", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, "Vertical", -1, -1},
      {"right stick right", SDL_CONTROLLER_AXIS_RIGHTX, 1, "Mouse X", 0.05f, 0.2f},
      {"right stick up", SDL_CONTROLLER_AXIS_RIGHTY, -1, "Mouse Y", 0.05f, 0.2f},
  };
  for (const Case& c : cases) {
    pad_->setAxis(c.axis, c.deflection);
    // Two frames against the keys' thirty: a fully deflected stick or trigger has to reach its
    // full value almost at once.
    frames(2);
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"}) {
      const float value = engine::Input::axis(axis);
      // The conversion to std::string makes this compare the text; two const char* would compare
      // addresses.
      if (std::string(axis) == c.moves) {
        EXPECT_GE(value, c.least) << c.what << " moves " << axis;
        EXPECT_LE(value, c.most) << c.what << " moves " << axis;
      } else {
        EXPECT_EQ(value, 0) << c.what << " leaves " << axis;
      }
    }
    // The rows that move a Mouse axis are the right stick's, and those alone must hold the looking
    // key as well.
    const bool looks = std::string(c.moves).starts_with("Mouse");
    EXPECT_EQ(read().looking, looks) << c.what << ": the camera looks round with the right stick";
    EXPECT_FALSE(read().handBrake) << c.what;
    pad_->setAxis(c.axis, 0);
    frames(2);
    expectAtRest(read(), std::string("after letting go of the ") + c.what);
  }
  // A worn stick that rests a little off centre moves nothing.
  pad_->setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f);
  pad_->setAxis(SDL_CONTROLLER_AXIS_RIGHTY, -0.1f);
  frames(2);
  expectAtRest(read(), "sticks inside their dead zone");
}

TEST_F(DesktopInput, PadButtonsHoldTheirKeyOrGoBackAndEscapeGoesBack) {
  struct Case {
    const char* what;
    SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: the Escape key
    int holds;                        // the key held while the button is, or 0
    bool back;
  };
  const Case cases[] = {
      {"A", SDL_CONTROLLER_BUTTON_A, engine::Keys::kSpace, false},
      {"X", SDL_CONTROLLER_BUTTON_X, engine::Keys::kSpace, false},
      {"Y", SDL_CONTROLLER_BUTTON_Y, 'r', false},  // back on the road, as R
      {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 'c', false},  // the next camera
      {"B", SDL_CONTROLLER_BUTTON_B, 0, true},
      {"Back", SDL_CONTROLLER_BUTTON_BACK, 0, true},
      {"Start", SDL_CONTROLLER_BUTTON_START, 0, true},
      {"Escape", SDL_CONTROLLER_BUTTON_INVALID, 0, true},
  };
  // Lets the Escape row share the loop with the pad's buttons, using the invalid button as its
  // mark.
  const auto press = [this](const Case& c, bool down) {
    if (c.button == SDL_CONTROLLER_BUTTON_INVALID)
      pushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, down);
    else
      pad_->setButton(c.button, down);
  };
  for (const Case& c : cases) {
    press(c, true);
    // Polls by hand instead of calling frames(), because backPressed() has to be read right after
    // the poll that brought the press. By the next poll it must be false again, although the
    // button is still down.
    ASSERT_TRUE(input_->poll(kFrame));
    EXPECT_EQ(engine::Input::backPressed(), c.back) << c.what;
    world_.runFrames(1);
    frames(1);
    EXPECT_FALSE(engine::Input::backPressed()) << c.what << ": back is pressed once, not held";
    // Each of the three keys must be down exactly when it is the one the row names. In the rows
    // that go back, holds is 0, so none of them may be down.
    for (int key :
         {static_cast<int>(engine::Keys::kSpace), static_cast<int>('r'), static_cast<int>('c')})
      EXPECT_EQ(engine::Input::key(key), key == c.holds) << c.what << " key " << key;
    press(c, false);
    frames(1);
    EXPECT_FALSE(engine::Input::key(c.holds)) << "after letting go of " << c.what;
    expectAtRest(read(), std::string("after letting go of ") + c.what);
  }
}

// Alt-tab away mid-drive: the game must not drive on with keys, a pointer or a pad it no longer
// hears, and the pad drives again once the window is back.
TEST_F(DesktopInput, LosingTheFocusLetsGoOfEveryInput) {
  engine::TouchAxisButton& steer = steeringControlOnTheCentre();
  // Holds something on each device at once: two keys, the mouse on the steering control, and the
  // pad's right stick. Steering comes from the control alone, so a Horizontal of -1 proves that
  // the press reached it.
  pushKey(SDL_SCANCODE_UP, SDLK_UP, true);
  pushKey(SDL_SCANCODE_SPACE, SDLK_SPACE, true);
  pushMouseButton(640, 360, true);
  pad_->setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1);
  frames(kHalfSecond);
  const Reading held = read();
  ASSERT_TRUE(steer.held());
  EXPECT_EQ(held.horizontal, -1) << "the on-screen control under the mouse";
  EXPECT_EQ(held.vertical, 1);
  EXPECT_TRUE(held.handBrake);
  EXPECT_TRUE(held.looking);

  // No key or button release is pushed, so whatever lets go below does so because of the focus
  // event alone.
  pushFocus(false);
  frames(kHalfSecond);
  EXPECT_FALSE(steer.held());
  // Reading does not cover these two keys, so they are checked separately.
  EXPECT_FALSE(engine::Input::key(engine::Keys::kUpArrow));
  EXPECT_FALSE(engine::Input::key(engine::Keys::kMousePrimary));
  expectAtRest(read(), "with the focus gone");

  // The pad changes while the window is away. The hint set in SetUp still lets its events through,
  // so it is the input itself that has to ignore them.
  pad_->setAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  pad_->setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  frames(2);
  expectAtRest(read(), "a pad pressed while the window is away");
  pushFocus(true);
  frames(2);
  // The trigger has not moved since the focus came back, so its present position must be picked up
  // without waiting for a new movement.
  EXPECT_EQ(read().vertical, 1) << "the pad drives again once the window is back";
}

}  // namespace
