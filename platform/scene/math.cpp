/*
 * Scalar, vector and quaternion helpers for blending, angles and rotations. Angles are in degrees
 * at the interface and radians inside. The functions hold no state; smoothDamp keeps its velocity
 * in a variable the caller owns. Many guard against near-zero lengths and rounding that would
 * otherwise produce NaN.
 */
#include "engine/math.h"

namespace engine {

float clamp(float value, float lo, float hi) {
  return std::min(std::max(value, lo), hi);
}
float clamp01(float value) {
  return clamp(value, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Equal ends would divide by zero, so they give 0. The ends may be reversed: from 20 to 10, the
// value 15 gives 0.5.
float inverseLerp(float a, float b, float value) {
  return a == b ? 0.0f : clamp01((value - a) / (b - a));
}

// Landing exactly on the target within the last step prevents jitter around it. A negative
// maxDelta moves away from the target.
float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

// Flooring makes negative input wrap upward: repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding just outside the range.
float repeat(float t, float length) {
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a sawtooth of twice the length into a triangle: with t = 5 and length 3, the result is 3 -
// |5 - 3| = 1.
float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Gives the shorter turn, above -180 and up to 180: from 350 to 10 is 20, and from 10 to 350 is
// 340 - 360 = -20.
float deltaAngle(float from, float to) {
  float delta = repeat(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
float lerpAngle(float a, float b, float t) {
  return a + deltaAngle(a, b) * clamp01(t);
}

float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Follows the target like a critically damped spring. Pass the same velocity variable on
// successive calls, since it carries the motion between them.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // If the step passed the target, it stops there with zero velocity instead of swinging back.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = dt > 0 ? (result - target) / dt : 0.0f;
  }
  return result;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToInt(float value) {
  return static_cast<int>(std::nearbyint(value));
}
float sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * clamp01(t);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 delta = target - current;
  const float distance = glm::length(delta);
  // The zero test matters for a negative maxDistance, which would otherwise reach the division
  // with a zero distance.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

Vec3 clampMagnitude(const Vec3& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

// Dividing by the squared length means the normal needn't be a unit vector; a near-zero one leaves
// v unchanged.
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
  const float lengthSquared = glm::dot(normal, normal);
  if (lengthSquared < 1e-12f) return v;
  return v - normal * (glm::dot(v, normal) / lengthSquared);
}

float angleBetween(const Vec3& a, const Vec3& b) {
  const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
  return std::acos(clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float angle = angleBetween(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

Quat angleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat fromEuler(const Vec3& degrees) {
  return fromEuler(degrees.x, degrees.y, degrees.z);
}

// Applies z first, then x, then y; toEuler relies on this order.
Quat fromEuler(float x, float y, float z) {
  return glm::normalize(angleAxis(y, kUp) * angleAxis(x, kRight) * angleAxis(z, kForward));
}

namespace {
float wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative number can round to exactly 360, which must become 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Vec3 toEuler(const Quat& q) {
  // Rotation matrix of Ry * Rx * Rz: m[1][2] (row 2, column 1 in GLM's column-major) is -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Within about 0.26 degrees of x = ±90, y and z turn about the same axis. Only their combination
  // is defined, so z is set to 0 and y takes the whole turn.
  if (std::fabs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrap360(x * kRadToDeg), wrap360(y * kRadToDeg), wrap360(z * kRadToDeg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return kIdentity;
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // An up vector that is zero or parallel to forward gives no right axis, so another axis not
  // parallel to forward replaces it.
  if (glm::dot(r, r) < 1e-12f) {
    r = glm::cross(std::fabs(f.y) < 0.99f ? kUp : kRight, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

// Blends direction and length separately: halfway from (2,0,0) to (0,4,0) is 45 degrees between
// them with length 3. Near-zero vectors have no direction and fall back to lerp.
Vec3 slerp(const Vec3& a, const Vec3& b, float t) {
  t = clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < 1e-6f || lengthB < 1e-6f) return lerp(a, b, t);
  const Vec3 from = a / lengthA;
  const Vec3 to = b / lengthB;
  const float cosine = clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float length = lengthA + (lengthB - lengthA) * t;
  if (cosine > 0.9999f) return glm::normalize(from + (to - from) * t) * length;
  Vec3 across = to - from * cosine;
  if (glm::length(across) < 1e-6f) {
    // Opposite directions: any perpendicular turns the shortest way.
    across = glm::cross(from, std::abs(from.y) < 0.99f ? kUp : kRight);
  }
  across = glm::normalize(across);
  const float angle = std::acos(cosine) * t;
  return (from * std::cos(angle) + across * std::sin(angle)) * length;
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, clamp01(t));
}

Quat lerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  // q and -q are the same rotation, so flipping the sign blends along the shorter arc.
  const Quat target = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(Quat(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t,
                             a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t));
}

float angleBetween(const Quat& a, const Quat& b) {
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // The dot product gives the cosine of half the angle, hence the doubling: 0.7071 means 90
  // degrees.
  return 2.0f * std::acos(d) * kRadToDeg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  if (angle == 0.0f) return to;
  // With the rotations 90 degrees apart and a limit of 30, this covers a third of the way.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat fromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 f = glm::normalize(from);
  const Vec3 t = glm::normalize(to);
  const float d = glm::dot(f, t);
  if (d >= 1.0f - 1e-6f) return kIdentity;
  // For opposite vectors s below would approach 0 and the cross product vanishes, so a half turn
  // about a perpendicular axis is used.
  if (d <= -1.0f + 1e-6f) {
    Vec3 axis = glm::cross(kRight, f);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, f);
    return angleAxis(180.0f, axis);
  }
  const Vec3 axis = glm::cross(f, t);
  // s is twice the cosine of half the angle, which yields the quaternion without trigonometry: for
  // a right angle s = 1.414 and w = 0.707.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  return glm::normalize(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

}  // namespace engine
