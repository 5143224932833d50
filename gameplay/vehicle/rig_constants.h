#pragma once

// Numbers the rig's code and the vehicles' authored parts must agree on (the wheel model's size
// is in wheel_scale.h).
namespace rig {

// A spring model is authored this long at z scale 1 ...
inline constexpr float kSpringModelLength = 0.4953054f;
// ... and covers an absorber but for this much of the distance between the absorber's ends, so a
// spring whose ends are kSpringModelLength + kAbsorberUncoveredLength apart shows at its length.
inline constexpr float kAbsorberUncoveredLength = 0.1f;

// A wheel turning at 1 rpm turns this many degrees in a second.
inline constexpr float kDegreesPerSecondPerRpm = 360.0f / 60.0f;

// The lower steering column piece lies along the body (pitched 90 degrees) and, with the
// steering straight, faces back (turned 270 degrees) towards the steering wheel.
inline constexpr float kSteeringColumnPitch = 90.0f;
inline constexpr float kSteeringColumnYaw = 270.0f;

}  // namespace rig
