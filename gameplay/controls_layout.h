#pragma once

#include "gameplay/hud_widgets.h"

// The drive-side and control-type layouts, the same on the track and in the open world: each
// shows one set of on-screen controls, hides the other and stores the choice.
namespace ControlsLayout {

void leftHandDrive(HudWidgets& hud);
void rightHandDrive(HudWidgets& hud);
void arrowButtons(HudWidgets& hud);
void steeringWheel(HudWidgets& hud);

// HUD start: the two sources muted as stored.
void restoreSounds(HudWidgets& hud);

// HUD start: the stored drive side and control type, each stored again as 0 or 1.
void restoreLayout(HudWidgets& hud);

}  // namespace ControlsLayout
