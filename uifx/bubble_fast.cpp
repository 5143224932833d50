#include "uifx/bubble_fast.h"

#include "engine/tween.h"

void BubbleFast::onEnabled() {
  _thisRect = object().component<engine::UiRect>();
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
}

void BubbleFast::RepeatMethod() {
  const float half = BubbleSpeed * 0.5f;
  engine::Ref<engine::SceneObject> self(object());
  engine::Tweens::localScale(object(), transform().localScale() * 0.95f, half)
      .unscaled()
      .onComplete([self, half] {
        if (engine::SceneObject* o = self.get())
          engine::Tweens::localScale(*o, o->transform().localScale() * 1.05f, half).unscaled();
      });
}
