#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Our conventions on GLM: y up, z forward, x right; angles in degrees at the API.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kRpmToRadPerSecond = 2.0f * kPi / 60.0f;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};
inline const Quat kIdentity{1, 0, 0, 0};

float clamp(float value, float lo, float hi);
float clamp01(float value);
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float value);
float moveTowards(float current, float target, float maxDelta);
// Shortest signed difference from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);
// Interpolates angles in degrees along the shorter arc.
float lerpAngle(float a, float b, float t);
float repeat(float t, float length);
float pingPong(float t, float length);
float smoothStep(float from, float to, float t);
// Critically damped spring towards a target; velocity is carried between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
int roundToInt(float value);
float sign(float value);

Vec3 lerp(const Vec3& a, const Vec3& b, float t);
// Turns a towards b as directions about the origin while their lengths blend linearly.
Vec3 slerp(const Vec3& a, const Vec3& b, float t);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 clampMagnitude(const Vec3& v, float maxLength);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);
float angleBetween(const Vec3& a, const Vec3& b);
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

// Euler angles (x, y, z) in degrees compose as rotation about z first, then x, then y.
Quat fromEuler(const Vec3& degrees);
Quat fromEuler(float x, float y, float z);
// Angles in [0, 360) whose fromEuler gives back the rotation.
Vec3 toEuler(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose +z points along forward, with up as close as possible to the hint.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat slerp(const Quat& a, const Quat& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angleBetween(const Quat& a, const Quat& b);
Quat fromToRotation(const Vec3& from, const Vec3& to);

}  // namespace engine
