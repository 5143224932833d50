#pragma once

#include <string>

namespace engine {

// Key codes the game uses.
namespace Keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
// Letters and digits are their lower-case ASCII codes ('a' is 97).
inline constexpr int kUpArrow = 273;
inline constexpr int kDownArrow = 274;
inline constexpr int kRightArrow = 275;
inline constexpr int kLeftArrow = 276;
inline constexpr int kMousePrimary = 323;
inline constexpr int kMouseSecondary = 324;
inline constexpr int kMouseMiddle = 325;
}  // namespace Keys

// The kinds of device a player drives with.
enum class InputDevice { None, Keyboard, Gamepad, Pointer };

// The touch-controls package: named axes and held keys fed by on-screen controls, keyboard,
// gamepad, mouse, scenarios and the autopilot.
namespace Input {

// The kind of device the player used last (scenarios and the autopilot leave it as it is).
InputDevice lastDevice();
void noteDevice(InputDevice device);

float axis(const std::string& name);
void setAxis(const std::string& name, float value);
bool key(int code);
// True only in the frame the key went down.
bool keyDown(int code);
bool keyUp(int code);
void setKey(int code, bool down);
// The device back key, pressed this frame.
bool backPressed();
void pressBack();

}  // namespace Input
}  // namespace engine
