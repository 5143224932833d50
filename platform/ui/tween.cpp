/*
 * Animates values over time by calling a step function with eased progress. The animations made
 * here go through Tweens::custom, which creates a TweenState shared by the returned Tween and the
 * current runtime's TweenService. The service advances it at the start of each frame until its
 * duration is used up, then gives it a last step and runs its completion action. Since the Tween
 * shares the state, its setters still take effect after the animation has been added.
 */
#include "engine/tween.h"

#include <vector>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "platform/runtime.h"

namespace engine {

struct TweenState {
  // Watches the owner without keeping it alive; once it has expired, the animation ends with no
  // further step and no completion.
  std::weak_ptr<const void> owner;
  float duration = 0;
  double elapsed = 0;
  int curve = Easing::kDefault;
  bool unscaled = false;
  bool playing = true;
  std::function<void(float)> step;
  std::function<void()> completion;
};

namespace {

// Runs game code handed to an animation; what it throws is logged, never passed on.
template <class F>
void guardedCall(const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::error(std::string("Exception in ") + what + ": " + error.what());
  } catch (...) {
    Log::error(std::string("Exception in ") + what);
  }
}

void finish(TweenState& tween, bool runCompletion) {
  // Cleared before game code runs, so a kill from inside the step or the completion finds nothing
  // playing and cannot finish it twice.
  tween.playing = false;
  if (!runCompletion || tween.owner.expired()) return;
  // The last step gets exactly 1, whatever the curve or the time overshot, so the value lands on
  // its target.
  guardedCall("animation step", [&] { tween.step(1.0f); });
  if (tween.completion) guardedCall("animation completion", [&] { tween.completion(); });
}

// The running animations of one runtime, advanced at the start of every frame.
class TweenService : public Service {
 public:
  explicit TweenService(Runtime& runtime) : runtime_(runtime) {}

  Tween add(std::shared_ptr<TweenState> tween) {
    running_.push_back(tween);
    return Tween(std::move(tween));
  }

  void beginFrame() override {
    const float scaled = runtime_.clock().frameDuration;
    const float real = runtime_.clock().unscaledFrameDuration;
    // Animations started by completion actions wait for the next frame; a completion action
    // may also stop them all, so walk a copy.
    const auto snapshot = running_;
    for (const auto& tween : snapshot)
      if (tween->playing) advance(*tween, tween->unscaled ? real : scaled);
    prune();
  }

  void killAll(bool complete) {
    // Completion actions may start new animations while this loop runs, hence the copy.
    const auto snapshot = running_;
    for (const auto& tween : snapshot)
      if (tween->playing) finish(*tween, complete);
    // Stops the animations started by those completion actions as well, without a step or
    // completion, so none outlives the call.
    for (const auto& tween : running_) tween->playing = false;
    running_.clear();
  }

  int playingCount() {
    // Entries stopped since the last frame are still in the list until pruned and would be
    // counted.
    prune();
    return static_cast<int>(running_.size());
  }

 private:
  void advance(TweenState& tween, float dt) {
    if (tween.owner.expired()) {
      tween.playing = false;
      return;
    }
    tween.elapsed += dt;
    // Frame durations add up with rounding; an animation as long as a whole number of frames
    // must land in that frame, not one later, so back-to-back animations never overlap.
    if (tween.elapsed + 1e-6 >= tween.duration) {
      finish(tween, true);
      return;
    }
    const auto progress = static_cast<float>(tween.elapsed / tween.duration);
    // A quarter of the way along an out-quad curve, progress 0.25 becomes 0.4375.
    const float eased = Easing::apply(tween.curve, progress);
    guardedCall("animation step", [&] { tween.step(eased); });
  }

  void prune() {
    std::erase_if(running_, [](const auto& t) { return !t->playing || t->owner.expired(); });
  }

  Runtime& runtime_;
  std::vector<std::shared_ptr<TweenState>> running_;
};

TweenService& service() {
  return Runtime::current().service<TweenService>();
}

// A linear mix: from 10 to 20 at 0.25 gives 12.5. t is not clamped, so a curve that overshoots 1
// carries the value past its end for a while.
template <class T>
T blend(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
Color blend(const Color& a, const Color& b, float t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

// Animates one field reached through `field` from its value now to `to`.
template <class Owner, class T, class Field>
Tween animate(Owner& owner, T to, float duration, Field field) {
  // Read once, when the animation is created. A change made to the field before the first step is
  // overwritten by that step.
  const T from = field(owner);
  Ref<Owner> target(owner);
  return Tweens::custom(owner, duration, [target, from, to, field](float t) {
    if (Owner* o = target.get()) field(*o) = blend(from, to, t);
  });
}

}  // namespace

Tween& Tween::ease(int curve) {
  if (state_) state_->curve = curve;
  return *this;
}
Tween& Tween::unscaled(bool on) {
  if (state_) state_->unscaled = on;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> action) {
  if (state_) state_->completion = std::move(action);
  return *this;
}
bool Tween::isPlaying() const {
  return state_ && state_->playing && !state_->owner.expired();
}
// With complete set, the value jumps to its end and the completion runs before this returns;
// otherwise the value stays where the last step left it.
void Tween::kill(bool complete) {
  if (isPlaying()) finish(*state_, complete);
}

namespace Tweens {

Tween custom(const Tracked& owner, float duration, std::function<void(float eased)> step) {
  auto tween = std::make_shared<TweenState>();
  // The step is not called here, so the value stays as it is until the service next advances the
  // animation.
  tween->owner = owner.liveToken();
  tween->duration = duration;
  tween->step = std::move(step);
  return service().add(std::move(tween));
}

Tween value(const Tracked& owner, float from, float to, float duration,
            std::function<void(float)> apply) {
  return custom(owner, duration,
                [from, to, apply = std::move(apply)](float t) { apply(blend(from, to, t)); });
}

Tween anchoredPosition(UiRect& rect, Vec2 to, float duration) {
  return animate(rect, to, duration, [](UiRect& r) -> Vec2& { return r.anchoredPosition; });
}
Tween anchoredX(UiRect& rect, float to, float duration) {
  // Writes x alone, so it can run beside anchoredY on the same rect without either undoing the
  // other.
  return animate(rect, to, duration, [](UiRect& r) -> float& { return r.anchoredPosition.x; });
}
Tween anchoredY(UiRect& rect, float to, float duration) {
  return animate(rect, to, duration, [](UiRect& r) -> float& { return r.anchoredPosition.y; });
}

Tween localScale(SceneObject& object, Vec3 to, float duration) {
  // The scale is written through a setter, so animate, which needs a reference to the field, does
  // not fit here.
  const Vec3 from = object.transform().localScale();
  Ref<SceneObject> target(object);
  return custom(object, duration, [target, from, to](float t) {
    if (SceneObject* o = target.get()) o->transform().setLocalScale(blend(from, to, t));
  });
}

Tween color(Image& image, Color to, float duration) {
  return animate(image, to, duration, [](Image& i) -> Color& { return i.color; });
}
Tween color(TextLabel& label, Color to, float duration) {
  return animate(label, to, duration, [](TextLabel& l) -> Color& { return l.color; });
}
Tween color(RawImage& image, Color to, float duration) {
  return animate(image, to, duration, [](RawImage& i) -> Color& { return i.color; });
}
Tween fade(Image& image, float alpha, float duration) {
  return animate(image, alpha, duration, [](Image& i) -> float& { return i.color.a; });
}
Tween fade(GroupOpacity& group, float alpha, float duration) {
  return animate(group, alpha, duration, [](GroupOpacity& g) -> float& { return g.alpha; });
}

void killAll(bool complete) {
  service().killAll(complete);
}
int playingCount() {
  return service().playingCount();
}

}  // namespace Tweens
}  // namespace engine
