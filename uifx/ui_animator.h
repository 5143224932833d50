/*
 * Keeps the settings and looked-up parts of the entrance; each effect has its own flag, so they
 * can be mixed freely.
 */
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/ui.h"

// An entrance animator for one widget: move, fade, colour and scale from a start pose, after a
// delay, optionally replayed on a period.
class UIAnimator : public engine::Component {
 public:
  bool MoveInX = false;
  float StartX = 0;
  float EndX = 0;
  // Used when only x moves; YEasy covers a move on both axes.
  int XEasy = 1;
  bool MoveInY = false;
  float StartY = 0;
  float EndY = 0;
  int YEasy = 1;
  bool ScaleXY = false;
  bool PopingEffect = false;
  float StartScale = 0;
  float EndScale = 1;
  int ScaleEase = 31;
  float ScaleTime = 0.5f;
  bool DNAIAOEP = false;
  bool DoFade = false;
  float StartAlpha = 0;
  int AlphaEase = 1;
  bool isImage = true;
  bool isText = false;
  bool DoColorTween = false;
  engine::Color StartColor{1, 1, 1, 0};
  engine::Color EndColor{1, 1, 1, 1};
  float DoColorTime = 1;
  int ColorEase = 1;
  // Length of the move and of the whole fade; scale and colour have their own.
  float time = 1;
  float delay = 0;
  bool IgnoreTimescale = true;
  bool StartWhenEnabled = true;
  // Read on enabling only, like RepeatingTime, so a later change waits for the next enabling.
  bool Repeating = false;
  float RepeatingTime = 5;
  bool DisableOnComplete = false;
  engine::Ref<engine::SceneObject> DisableObject;
  engine::Ref<engine::UiRect> _thisRect;
  // Left null on enabling when isImage is off, even if the object has an image; _text follows
  // isText likewise.
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::TextLabel> _text;

  void onEnabled() override;
  void onDisabled() override;
  void RepeatMethod();
  void MoveXInOut(bool status);
  void OnCompleteDisable();

 private:
  engine::Task Animate();
  void applyStartPose();
  void startMove();
  void startFade();
  void startColor();
  void startScale();
};
