/*
 * Keeps the current runtime's axes, held keys, back flag and last used device, which one side
 * writes through setAxis, setKey, pressBack and noteDevice and the game reads back. A key change
 * is recorded twice: as held state for key, and as an entry in the went-down or went-up list that
 * keyDown and keyUp search.
 */
#include "engine/input.h"

#include <algorithm>

#include "platform/runtime.h"

namespace engine::Input {

namespace {
Runtime::InputState& state() {
  return Runtime::current().mutableInput();
}

struct LastDevice : Service {
  explicit LastDevice(Runtime&) {}
  InputDevice device = InputDevice::None;
};
}  // namespace

InputDevice lastDevice() {
  return Runtime::current().service<LastDevice>().device;
}

void noteDevice(InputDevice device) {
  Runtime::current().service<LastDevice>().device = device;
}

float axis(const std::string& name) {
  auto it = state().axes.find(name);
  return it == state().axes.end() ? 0.0f : it->second;
}

void setAxis(const std::string& name, float value) {
  state().axes[name] = value;
}

bool key(int code) {
  auto it = state().held.find(code);
  return it != state().held.end() && it->second;
}

bool keyDown(int code) {
  const auto& down = state().wentDown;
  return std::find(down.begin(), down.end(), code) != down.end();
}

bool keyUp(int code) {
  const auto& up = state().wentUp;
  return std::find(up.begin(), up.end(), code) != up.end();
}

// A repeated report of the same state adds no second edge, and releasing a key that was not held
// is ignored.
void setKey(int code, bool down) {
  if (key(code) == down) return;
  state().held[code] = down;
  (down ? state().wentDown : state().wentUp).push_back(code);
}

bool backPressed() {
  return state().back || keyDown(Keys::kEscape);
}
void pressBack() {
  state().back = true;
}

}  // namespace engine::Input
