/*
 * Holds the settings of four animations, each switched by its own flag, and the widget parts they
 * act on. Settings are read as each round runs, so a change made while a loop is going shows from
 * a later step.
 */
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ui.h"

// A configurable widget animator: move, scale (once or as an endless pop), colour (once,
// repeating or back and forth) and a group fade. It keeps running until CustomDisable().
class EasyUIAnimate : public engine::Component {
 public:
  bool Move = false;
  float MoveStartX = 0;
  float MoveStartY = 0;
  float MoveEndX = 0;
  float MoveEndY = 0;
  float MoveTime = 0.5f;
  float MoveDelay = 0;
  bool MoveIgnoreTimescale = true;
  bool MoveStartWhenEnabled = true;
  // A repeat goes back to the start point and waits out MoveDelay again.
  bool MoveRepeating = false;
  bool MoveDisableObjectOnComplete = false;
  engine::Ref<engine::SceneObject> MoveDisableObject;
  int MoveEasy = 1;

  bool Scale = false;
  // Replaces the single scaling by an endless there-and-back one, for which ScaleRepeating and the
  // hide settings below have no effect.
  bool PopingEffect = false;
  float StartScale = 0;
  float EndScale = 1;
  float ScaleTime = 0.5f;
  float ScaleDelay = 0;
  bool ScaleIgnoreTimescale = true;
  // Also decides whether the colour animation starts on enabling.
  bool ScaleStartInEnable = true;
  bool ScaleRepeating = false;
  bool ScaleDisableObjectOnComplete = false;
  engine::Ref<engine::SceneObject> ScaleDisableObject;
  int ScaleEase = 1;

  bool DoColorTween = false;
  // These three are overwritten on enabling from the parts found on the object.
  bool isImage = false;
  bool isText = false;
  bool isRawImage = false;
  engine::Color StartColor{1, 1, 1, 0};
  engine::Color EndColor{1, 1, 1, 1};
  bool ColorIgnoreTimescale = true;
  float DoColorTime = 1;
  float DoColorDelay = 1;
  bool ColorDisableObjectOnComplete = false;
  bool ColorRepeating = false;
  // Takes precedence over ColorRepeating and loops by itself.
  bool BoomerangColor = false;
  engine::Ref<engine::SceneObject> ColorDisableObject;
  int ColorEase = 1;

  engine::Ref<engine::GroupOpacity> fadeGroup;
  // Needs a GroupOpacity on the same object; if enabling finds none, an error is logged and both
  // fades do nothing.
  bool FadeGroup = false;
  bool FadeInGroupWhenEnabled = true;
  float GroupFadeTime = 0.5f;
  float GroupFadeDelay = 0;

  engine::Ref<engine::UiRect> _thisRect;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::TextLabel> _text;
  engine::Ref<engine::RawImage> _rawImage;

  void onEnabled() override;
  void onStart() override;
  void CustomDisable();
  void FadeIn();
  void FadeOut();

 private:
  void findParts();
  engine::Task MoveTask();
  engine::Task ScaleTask();
  engine::Task PopTask();
  engine::Task ColorTask();
  void startMove();
  void startScale();
  void startColor();
  void colorTo(engine::Color target, bool returning);
  void colorDone(bool returning);
  void hideOnComplete(bool wanted, const engine::Ref<engine::SceneObject>& target,
                      const char* animation);
};
