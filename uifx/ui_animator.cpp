/*
 * Plays a widget's entrance. Enabling looks up the parts and starts a round at once, on a period,
 * or both; a round puts the widget in its start pose, waits, then launches move, fade, colour and
 * scale side by side. Disabling stops waiting rounds and the repeat call.
 */
#include "uifx/ui_animator.h"

#include "engine/tween.h"

namespace tw = engine::Tweens;

void UIAnimator::onEnabled() {
  _image = isImage ? object().component<engine::Image>() : nullptr;
  _text = isText ? object().component<engine::TextLabel>() : nullptr;
  _thisRect = object().component<engine::UiRect>();
  if (StartWhenEnabled) startTask(Animate());
  // The first call comes one period after enabling, so without StartWhenEnabled nothing plays by
  // itself until then.
  if (Repeating)
    callRepeating("RepeatMethod", RepeatingTime, RepeatingTime, [this] { RepeatMethod(); });
}

void UIAnimator::onDisabled() {
  stopAllTasks();
  cancelCall("RepeatMethod");
}

void UIAnimator::RepeatMethod() {
  startTask(Animate());
}

engine::Task UIAnimator::Animate() {
  // Posed before the wait, so the widget already has its starting look during the delay.
  applyStartPose();
  co_await engine::waitSeconds(delay);
  startMove();
  startFade();
  startColor();
  startScale();
}

void UIAnimator::applyStartPose() {
  if (_thisRect && (MoveInX || MoveInY)) {
    engine::Vec2& p = _thisRect->anchoredPosition;
    if (MoveInX) p.x = StartX;
    if (MoveInY) p.y = StartY;
  }
  if (DoFade && _image) _image->color.a = StartAlpha;
  if (DoColorTween) {
    // Writes alpha too, so with DoFade also on, StartColor.a replaces the StartAlpha set above.
    if (_image) _image->color = StartColor;
    if (_text) _text->color = StartColor;
  }
  if (ScaleXY) transform().setLocalScale(engine::Vec3(StartScale));
}

void UIAnimator::startMove() {
  if (!_thisRect) return;
  engine::Tween move;
  // One tween drives both axes, so YEasy applies and XEasy is not used here.
  if (MoveInX && MoveInY)
    move = tw::anchoredPosition(*_thisRect, {EndX, EndY}, time).ease(YEasy);
  else if (MoveInX)
    move = tw::anchoredX(*_thisRect, EndX, time).ease(XEasy);
  else if (MoveInY)
    move = tw::anchoredY(*_thisRect, EndY, time).ease(YEasy);
  move.unscaled(IgnoreTimescale);
}

void UIAnimator::startFade() {
  if (!DoFade || !_image) return;
  // With time 1 the image reaches full alpha after 0.5 s and is back at 0 after 1 s, so it ends
  // invisible.
  const float half = time * 0.5f;
  const bool unscaledTime = IgnoreTimescale;
  engine::Ref<engine::Image> image = _image;
  tw::fade(*_image, 1, half)
      .ease(AlphaEase)
      .unscaled(unscaledTime)
      .onComplete([image, half, unscaledTime] {
        if (image) tw::fade(*image, 0, half).unscaled(unscaledTime);
      });
}

void UIAnimator::startColor() {
  if (!DoColorTween) return;
  if (_image) tw::color(*_image, EndColor, DoColorTime).ease(ColorEase).unscaled(IgnoreTimescale);
  if (_text) tw::color(*_text, EndColor, DoColorTime).ease(ColorEase).unscaled(IgnoreTimescale);
}

void UIAnimator::startScale() {
  if (!ScaleXY) return;
  if (!PopingEffect) {
    tw::localScale(object(), engine::Vec3(EndScale), ScaleTime)
        .ease(ScaleEase)
        .unscaled(IgnoreTimescale);
    return;
  }
  // The pop ends where it began: with the default values, 0 to 1 in 0.25 s, then back to 0 in
  // another 0.25 s.
  const float half = ScaleTime * 0.5f;
  const bool unscaledTime = IgnoreTimescale;
  const float back = StartScale;
  engine::Ref<engine::SceneObject> self(object());
  tw::localScale(object(), engine::Vec3(EndScale), half)
      .ease(ScaleEase)
      .unscaled(unscaledTime)
      .onComplete([self, half, unscaledTime, back] {
        if (self) tw::localScale(*self, engine::Vec3(back), half).unscaled(unscaledTime);
      });
}

void UIAnimator::MoveXInOut(bool status) {
  // A button may call this before the widget was ever enabled.
  if (!_thisRect) _thisRect = object().component<engine::UiRect>();
  if (!_thisRect) return;
  // Jumps to the first point of the slide, so it covers the full distance from wherever the widget
  // was; true goes from StartX to EndX, false the reverse.
  _thisRect->anchoredPosition.x = status ? StartX : EndX;
  tw::anchoredX(*_thisRect, status ? EndX : StartX, time).unscaled(IgnoreTimescale);
}

void UIAnimator::OnCompleteDisable() {
  if (DisableOnComplete && DisableObject) DisableObject->setActive(false);
}
