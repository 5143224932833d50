#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui.h"

// A breathing pulse: every `BubbleSpeed` seconds the widget shrinks by 5 % and grows back to the
// scale it had when the pulse was enabled.
class BubbleFast : public engine::Component {
 public:
  float BubbleSpeed = 1.2f;
  engine::Ref<engine::UiRect> _thisRect;

  void onEnabled() override;
  void onDisabled() override;
  void StartBubbleEffect();
  void StopBubbleEffect();
  void RepeatMethod();

 private:
  engine::Vec3 restScale_{1, 1, 1};
};
