#include "uifx/bubble_fast.h"

#include "engine/tween.h"

void BubbleFast::onEnabled() {
  _thisRect = object().component<engine::UiRect>();
  restScale_ = transform().localScale();
  StartBubbleEffect();
}

void BubbleFast::onDisabled() {
  StopBubbleEffect();
}

void BubbleFast::StartBubbleEffect() {
  callRepeating("RepeatMethod", BubbleSpeed, BubbleSpeed, [this] { RepeatMethod(); });
}

void BubbleFast::StopBubbleEffect() {
  cancelCall("RepeatMethod");
  // Every animation of the game, not only this widget's: a pulse cut short must not leave any
  // widget half-scaled.
  engine::Tweens::killAll(true);
  // Completing a shrink leaves the widget 5 % small; shown again, it would start from there.
  transform().setLocalScale(restScale_);
}

// Growing back to the rest scale, not by 5 % of the shrunk one, so that pulses never add up: a
// widget pulsing for minutes keeps its size.
void BubbleFast::RepeatMethod() {
  const float half = BubbleSpeed * 0.5f;
  engine::Ref<engine::SceneObject> self(object());
  const engine::Vec3 rest = restScale_;
  engine::Tweens::localScale(object(), rest * 0.95f, half)
      .unscaled()
      .onComplete([self, rest, half] {
        if (engine::SceneObject* o = self.get())
          engine::Tweens::localScale(*o, rest, half).unscaled();
      });
}
