#pragma once

#include "content/hud/driving_controls.h"
#include "content/hud/pause_dialog.h"
#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/ui.h"

// What the track and open-world HUDs share: sounds, controls and pause dialog, wired into
// either HUD component (they carry the same field and operation names).
namespace content {

struct HudSounds {
  engine::AudioSource* click = nullptr;
  engine::AudioSource* music = nullptr;
};
HudSounds addHudSounds(engine::SceneObject& parent);

// Binds a button to an operation of a HUD that may be gone by the time it is pressed.
template <class Hud>
void bind(engine::Button* button, Hud& hud, void (Hud::*operation)()) {
  if (!button) return;
  button->addListener([ref = engine::Ref<Hud>(hud), operation] {
    if (Hud* h = ref.get()) (h->*operation)();
  });
}

// A layout choice plays the click as well.
template <class Hud>
void bindChoice(engine::Button* button, Hud& hud, void (Hud::*operation)()) {
  bind(button, hud, operation);
  bind(button, hud, &Hud::ClickSound);
}

template <class Hud>
void wireLevelHud(Hud& hud, const DrivingControls& c, const PauseDialog& p, const HudSounds& s) {
  hud.ControlsDialog = c.dialog;
  hud.LeftSteering = c.leftSteering;
  hud.RightSteering = c.rightSteering;
  hud.LeftAcelaration = c.leftPedals;
  hud.RightAcelaration = c.rightPedals;
  hud.ButtonLeftObj = c.leftArrows;
  hud.ButtonRightObj = c.rightArrows;
  hud.SteeringLeftObj = c.leftWheel;
  hud.SteeringRightObj = c.rightWheel;
  hud.PauseDialog = p.dialog;
  hud.LeftAcelarationHower = p.leftHandMark;
  hud.RightAcelarationHower = p.rightHandMark;
  hud.LeftRightHower = p.arrowsMark;
  hud.SteeringHower = p.wheelMark;
  hud.clicksoundaudio = s.click;
  hud.MenuMusic = s.music;
  bind(c.pause, hud, &Hud::Pausebtn);
  bind(p.resume, hud, &Hud::Resumebtn);
  bind(p.replay, hud, &Hud::Replaybtn);
  bind(p.home, hud, &Hud::HomeBTn);
  bind(p.tune, hud, &Hud::ClickSound);
  bindChoice(p.leftHand, hud, &Hud::LeftHandDrive);
  bindChoice(p.rightHand, hud, &Hud::RightHandDrive);
  bindChoice(p.arrows, hud, &Hud::ButtonFuction);
  bindChoice(p.wheel, hud, &Hud::SteeringFunction);
  for (engine::Button* back : {p.resume, c.pause})
    if (back) hud.BackButtons.emplace_back(back->object());
}

// The tuning panel covers the pause dialog, so the back key closes it first.
template <class Hud>
void closeFirstOnBack(Hud& hud, engine::SceneObject* button) {
  if (button)
    hud.BackButtons.insert(hud.BackButtons.begin(), engine::Ref<engine::SceneObject>(*button));
}

}  // namespace content
