/*
 * Drives a widget's move, scale, colour and group fade. The first three follow one path: a start
 * method checks that the object is active and launches a task, the task sets the start value,
 * waits out the delay and hands over to a tween, and the tween's completion may hide an object or
 * start the next round. The group fade has no task and begins at once. Completions that go on with
 * a round hold a Ref to the component and test it, since a tween can finish after the component is
 * gone.
 */
#include "uifx/easy_ui_animate.h"

#include "engine/log.h"
#include "engine/tween.h"

namespace tw = engine::Tweens;

namespace {
// The waits follow their animation's time flag, so a widget animated on unscaled time also
// starts on time while the game is paused.
engine::Wait pause(float seconds, bool unscaledTime) {
  return unscaledTime ? engine::waitRealSeconds(seconds) : engine::waitSeconds(seconds);
}
}  // namespace

// Runs on each enabling, so the three flags mirror the parts found and values set beforehand are
// overwritten.
void EasyUIAnimate::findParts() {
  _thisRect = object().component<engine::UiRect>();
  _image = object().component<engine::Image>();
  _text = object().component<engine::TextLabel>();
  _rawImage = object().component<engine::RawImage>();
  isImage = static_cast<bool>(_image);
  isText = static_cast<bool>(_text);
  isRawImage = static_cast<bool>(_rawImage);
}

void EasyUIAnimate::onEnabled() {
  findParts();
  if (FadeGroup) {
    fadeGroup = object().component<engine::GroupOpacity>();
    if (!fadeGroup)
      engine::Log::error(name() +
                         ": add a group opacity control to this widget, or switch off FadeGroup");
  }
  if (Move && MoveStartWhenEnabled) startMove();
  if (Scale && ScaleStartInEnable) startScale();
  if (DoColorTween && ScaleStartInEnable) startColor();
  if (FadeGroup && FadeInGroupWhenEnabled) FadeIn();
}

void EasyUIAnimate::onStart() {
  if (Move) startMove();
  if (Scale) startScale();
  if (DoColorTween) startColor();
}

// Repeats come through here too, so a round that hid its own object or a parent ends the loop at
// this check.
void EasyUIAnimate::startMove() {
  if (object().activeInHierarchy()) startTask(MoveTask());
}
void EasyUIAnimate::startScale() {
  if (object().activeInHierarchy()) startTask(PopingEffect ? PopTask() : ScaleTask());
}
void EasyUIAnimate::startColor() {
  if (object().activeInHierarchy()) startTask(ColorTask());
}

void EasyUIAnimate::hideOnComplete(bool wanted, const engine::Ref<engine::SceneObject>& target,
                                   const char* animation) {
  if (!wanted) return;
  // A missing target is only logged, so the rest of the completion, such as a repeat, still runs.
  if (target)
    target->setActive(false);
  else
    engine::Log::warning(name() + ": the " + animation +
                         " animation has no object to hide on completion (missing reference)");
}

engine::Task EasyUIAnimate::MoveTask() {
  if (!_thisRect) co_return;
  // Set before the wait, so the widget already stands at its start point during the delay, and
  // each repeat jumps back there.
  _thisRect->anchoredPosition = {MoveStartX, MoveStartY};
  co_await pause(MoveDelay, MoveIgnoreTimescale);
  engine::Ref<EasyUIAnimate> self(this);
  tw::anchoredPosition(*_thisRect, {MoveEndX, MoveEndY}, MoveTime)
      .ease(MoveEasy)
      .unscaled(MoveIgnoreTimescale)
      .onComplete([self] {
        if (!self) return;
        self->hideOnComplete(self->MoveDisableObjectOnComplete, self->MoveDisableObject, "move");
        if (self->MoveRepeating) self->startMove();
      });
}

engine::Task EasyUIAnimate::ScaleTask() {
  transform().setLocalScale(engine::Vec3(StartScale));
  co_await pause(ScaleDelay, ScaleIgnoreTimescale);
  engine::Ref<EasyUIAnimate> self(this);
  tw::localScale(object(), engine::Vec3(EndScale), ScaleTime)
      .ease(ScaleEase)
      .unscaled(ScaleIgnoreTimescale)
      .onComplete([self] {
        if (!self) return;
        self->hideOnComplete(self->ScaleDisableObjectOnComplete, self->ScaleDisableObject, "scale");
        if (self->ScaleRepeating) self->startScale();
      });
}

engine::Task EasyUIAnimate::PopTask() {
  transform().setLocalScale(engine::Vec3(StartScale));
  co_await pause(ScaleDelay, ScaleIgnoreTimescale);
  engine::Ref<EasyUIAnimate> self(this);
  // With ScaleTime 0.5 the pop takes 0.25 s to EndScale and 0.25 s back, then starts again
  // whatever ScaleRepeating says; the hide settings are not consulted.
  const float half = ScaleTime * 0.5f;
  tw::localScale(object(), engine::Vec3(EndScale), half)
      .ease(ScaleEase)
      .unscaled(ScaleIgnoreTimescale)
      .onComplete([self, half] {
        if (!self) return;
        tw::localScale(self->object(), engine::Vec3(self->StartScale), half)
            .unscaled(self->ScaleIgnoreTimescale)
            .onComplete([self] {
              if (self) self->startScale();
            });
      });
}

engine::Task EasyUIAnimate::ColorTask() {
  if (isImage && _image) _image->color = StartColor;
  if (isText && _text) _text->color = StartColor;
  if (_rawImage) _rawImage->color = StartColor;
  co_await pause(DoColorDelay, ColorIgnoreTimescale);
  colorTo(EndColor, false);
}

void EasyUIAnimate::colorTo(engine::Color target, bool returning) {
  // The targets share one duration, so the first one alone carries the round's completion:
  // one completion per target would start a new round per target and multiply them.
  std::vector<engine::Tween> round;
  if (isImage && _image) round.push_back(tw::color(*_image, target, DoColorTime));
  if (isText && _text) round.push_back(tw::color(*_text, target, DoColorTime));
  if (isRawImage && _rawImage) round.push_back(tw::color(*_rawImage, target, DoColorTime));
  for (auto& tween : round) tween.ease(ColorEase).unscaled(ColorIgnoreTimescale);
  // With no part to colour there is no completion, hence no hiding and no repeat; front() below
  // also needs a non-empty list.
  if (round.empty()) return;
  engine::Ref<EasyUIAnimate> self(this);
  round.front().onComplete([self, returning] {
    if (self) self->colorDone(returning);
  });
}

void EasyUIAnimate::colorDone(bool returning) {
  // With delay and duration both 1 s, a boomerang round waits 1 s, runs 1 s to EndColor and 1 s
  // back, then restarts. Hiding follows the outward leg only.
  if (returning) {
    startColor();
    return;
  }
  hideOnComplete(ColorDisableObjectOnComplete, ColorDisableObject, "colour");
  if (BoomerangColor)
    colorTo(StartColor, true);
  else if (ColorRepeating)
    startColor();
}

void EasyUIAnimate::FadeIn() {
  if (!fadeGroup) return;
  // FadeOut leaves the object inactive, so it has to be switched on again before it can be seen
  // fading in.
  fadeGroup->object().setActive(true);
  fadeGroup->alpha = 0;
  tw::fade(*fadeGroup, 1, GroupFadeTime).unscaled();
}

void EasyUIAnimate::FadeOut() {
  if (!fadeGroup) return;
  fadeGroup->object().setActive(true);
  fadeGroup->alpha = 1;
  // The completion needs only the group, so it holds that and can still hide it when this
  // component is gone.
  engine::Ref<engine::GroupOpacity> group = fadeGroup;
  tw::fade(*fadeGroup, 0, GroupFadeTime).unscaled().onComplete([group] {
    if (group) group->object().setActive(false);
  });
}

// Both halves are needed: a waiting task would start a new animation later, and a running tween's
// completion could begin the next round. killAll takes no target, so other widgets' tweens stop as
// well.
void EasyUIAnimate::CustomDisable() {
  stopAllTasks();
  cancelAllCalls();
  tw::killAll(false);
}
