#pragma once

namespace engine::Time {

// Duration of the current frame, scaled by the time scale, and unscaled.
float frameDuration();
float unscaledFrameDuration();
// Length of one physics step (0.02 s unless configured); inside a physics-step callback the
// frame duration reads this value too.
float physicsStep();
float timeScale();
void setTimeScale(float scale);
// Time since start, scaled and unscaled.
double sinceStart();
double unscaledSinceStart();
long long frameCount();

}  // namespace engine::Time
