#pragma once

#include "core/level_rules.h"
#include "engine/component.h"
#include "gameplay/hud_widgets.h"

// The HUD of a track run: countdown, on-screen controls layout, pause, the finish rating with
// its rewards, the result and failure dialogs and the buttons that leave the level.
class T_UIManager : public engine::Component, public HudWidgets {
 public:
  static inline engine::Ref<T_UIManager> instance;

  Object bgForStars;
  Object Diamondobj;

  // What a finish earns, by the whole seconds left against the level's limit.
  static FinishRating RateFinish(int secondsLeft, int limit);

  void onStart() override;
  void onFrame() override;

  void Pausebtn();
  void Resumebtn();
  void Replaybtn();
  void HomeBTn();
  void Nextbtn();
  void LeftHandDrive();
  void RightHandDrive();
  void ButtonFuction();
  void SteeringFunction();
  void ClickSound();
  void ChangeCamera();

  void LevelComplete();
  void LevelFailed();
  void WaitForLevelComplete();

 private:
  void payRating(const FinishRating& rating);
  void revealStars(int stars);
  bool startLeaving();
  int levelLimit() const;
  // Set by the first finish of the run: every later contact with the finish is ignored.
  bool levelCompleted_ = false;
  // Set by the first leaving button: a second press must not add to "LevelNo" again.
  bool leaving_ = false;
};
