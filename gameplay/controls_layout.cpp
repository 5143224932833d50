/*
 * Switches the on-screen driving controls between two drive sides and between arrow buttons and a
 * steering wheel. Each layout function shows its three widgets, hides the three of its counterpart
 * and writes its choice to the preferences as 0 or 1. The restore functions read those preferences
 * back, and the layout is restored by calling the same functions a change of choice would use.
 */
#include "gameplay/controls_layout.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "gameplay/hud_actions.h"

namespace ControlsLayout {

// Must name the same six widgets as rightHandDrive with the visibility reversed, or a control of
// the other side stays on screen.
void leftHandDrive(HudWidgets& hud) {
  HudActions::show(hud.LeftSteering, true);
  HudActions::show(hud.RightAcelaration, true);
  HudActions::show(hud.LeftAcelarationHower, true);
  HudActions::show(hud.LeftAcelaration, false);
  HudActions::show(hud.RightSteering, false);
  HudActions::show(hud.RightAcelarationHower, false);
  // restoreLayout reads 0 as this side and other values as the right-hand one.
  engine::Preferences::setInt(PrefKeys::kDriveside, 0);
}

void rightHandDrive(HudWidgets& hud) {
  HudActions::show(hud.LeftAcelaration, true);
  HudActions::show(hud.RightSteering, true);
  HudActions::show(hud.RightAcelarationHower, true);
  HudActions::show(hud.LeftSteering, false);
  HudActions::show(hud.RightAcelaration, false);
  HudActions::show(hud.LeftAcelarationHower, false);
  engine::Preferences::setInt(PrefKeys::kDriveside, 1);
}

void arrowButtons(HudWidgets& hud) {
  HudActions::show(hud.ButtonLeftObj, true);
  HudActions::show(hud.ButtonRightObj, true);
  HudActions::show(hud.LeftRightHower, true);
  HudActions::show(hud.SteeringLeftObj, false);
  HudActions::show(hud.SteeringRightObj, false);
  HudActions::show(hud.SteeringHower, false);
  engine::Preferences::setInt(PrefKeys::kControlsType, 0);
}

void steeringWheel(HudWidgets& hud) {
  HudActions::show(hud.SteeringLeftObj, true);
  HudActions::show(hud.SteeringRightObj, true);
  HudActions::show(hud.SteeringHower, true);
  HudActions::show(hud.ButtonLeftObj, false);
  HudActions::show(hud.ButtonRightObj, false);
  HudActions::show(hud.LeftRightHower, false);
  engine::Preferences::setInt(PrefKeys::kControlsType, 1);
}

void restoreSounds(HudWidgets& hud) {
  // Exactly 1 mutes; a stored 2 leaves the source audible, unlike the layout flags, where it
  // counts as set.
  HudActions::setMuted(hud.clicksoundaudio, engine::Preferences::getInt(PrefKeys::kGameSound) == 1);
  HudActions::setMuted(hud.MenuMusic, engine::Preferences::getInt(PrefKeys::kMenuSound) == 1);
}

void restoreLayout(HudWidgets& hud) {
  // The two choices touch separate widget fields and separate keys, so neither call undoes the
  // other.
  if (HudActions::flag(PrefKeys::kDriveside))
    rightHandDrive(hud);
  else
    leftHandDrive(hud);
  if (HudActions::flag(PrefKeys::kControlsType))
    steeringWheel(hud);
  else
    arrowButtons(hud);
}

}  // namespace ControlsLayout
