/*
 * Gives game code the current runtime's clock and lets it set the time scale; the runtime is
 * looked up on every call.
 */
#include "engine/time.h"

#include "platform/runtime.h"

namespace engine::Time {

namespace {
const Runtime::Clock& clock() {
  return Runtime::current().clock();
}
}  // namespace

float frameDuration() {
  // Inside a physics step this is the fixed step length, so code multiplying by it suits both
  // kinds of update.
  return clock().inPhysicsStep ? Runtime::current().config().physicsStep : clock().frameDuration;
}
float unscaledFrameDuration() {
  return clock().unscaledFrameDuration;
}
float physicsStep() {
  return Runtime::current().config().physicsStep;
}
float timeScale() {
  return clock().timeScale;
}
void setTimeScale(float scale) {
  Runtime::current().mutableClock().timeScale = scale < 0 ? 0 : scale;
}
double sinceStart() {
  return clock().scaledTime;
}
double unscaledSinceStart() {
  return clock().realTime;
}
long long frameCount() {
  return clock().frameCount;
}

}  // namespace engine::Time
