#pragma once

#include <functional>
#include <memory>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class SceneObject;
class UiRect;
class Image;
class TextLabel;
class RawImage;
class GroupOpacity;

// Easing curves by number, as widgets author them: 0 the default (out-quad), 1 linear, then
// in, out and in-out of sine, quad, cubic, quart, quint, expo, circ, elastic, back and bounce.
namespace Easing {
inline constexpr int kDefault = 0;
inline constexpr int kLinear = 1;
inline constexpr int kInSine = 2;
inline constexpr int kOutQuad = 6;
inline constexpr int kInOutQuad = 7;
inline constexpr int kOutElastic = 24;
inline constexpr int kOutBack = 27;
inline constexpr int kOutBounce = 30;
inline constexpr int kInOutBounce = 31;
inline constexpr int kLast = 31;
// The eased fraction of progress t (0 to 1); elastic and back curves overshoot in between.
// Numbers outside 0 to 31 use the default curve.
float apply(int curve, float t);
}  // namespace Easing

struct TweenState;

// A running property animation. It interpolates from the property's value when it was started
// to a target, advanced once per frame before the physics steps; it stops by itself when the
// object it animates is destroyed. An empty handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& ease(int curve);
  // Unscaled time keeps it running while the game's time scale is 0.
  Tween& unscaled(bool on = true);
  Tween& onComplete(std::function<void()> action);
  bool isPlaying() const;
  // Stops it; with `complete` the property first jumps to its end and the completion runs.
  void kill(bool complete = false);

 private:
  std::shared_ptr<TweenState> state_;
};

namespace Tweens {

// The general form: `step` hears the eased fraction (0 at the start, 1 at the end) every frame
// while `owner` lives.
Tween custom(const Tracked& owner, float duration, std::function<void(float eased)> step);
Tween value(const Tracked& owner, float from, float to, float duration,
            std::function<void(float)> apply);

Tween anchoredPosition(UiRect& rect, Vec2 to, float duration);
Tween anchoredX(UiRect& rect, float to, float duration);
Tween anchoredY(UiRect& rect, float to, float duration);
Tween localScale(SceneObject& object, Vec3 to, float duration);
Tween color(Image& image, Color to, float duration);
Tween color(TextLabel& label, Color to, float duration);
Tween color(RawImage& image, Color to, float duration);
Tween fade(Image& image, float alpha, float duration);
Tween fade(GroupOpacity& group, float alpha, float duration);

// Stops every running animation of the game. With `complete`, each running one first jumps to
// its end and runs its completion action; animations those actions start are stopped too, so
// nothing runs afterwards either way.
void killAll(bool complete = false);
int playingCount();

}  // namespace Tweens
}  // namespace engine
