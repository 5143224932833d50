#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui.h"

// The on-screen driving controls are for phones and for players who drive with the mouse or a
// touch screen: they show on a phone, and on the desktop once a pointer is used on one of them;
// while a keyboard or a gamepad drives they fade out of the way (still there to be touched).
class TouchControlsVisibility : public engine::Component {
 public:
  // The groups faded together; each holds some of the controls.
  std::vector<engine::Ref<engine::GroupOpacity>> groups;
  float fadeSeconds = 0.18f;

  void onStart() override;
  void onFrame() override;
  bool shown() const { return shown_; }

 private:
  bool anyHeld() const;
  bool shown_ = false;
  float alpha_ = 0;
};
