/*
 * Builds the pause dialog as a shade over the canvas and returns pointers to the parts that other
 * code needs. Nothing is bound to the buttons here: wireLevelHud attaches the HUD's operations and
 * copies the highlight marks, and addLevelTuningPanel makes the tune button open its panel.
 * Positions are measured from the centre with y upwards.
 */
#include "content/hud/pause_dialog.h"

#include "content/hud/hud_text.h"
#include "content/ui_kit.h"

namespace content {

namespace {
using engine::SceneObject;
using theme::Tone;

// Half the width is 368; the outermost choices reach 272 + 80 = 352, so 16 is left at each side.
constexpr engine::Vec2 kBox{736, 528};
constexpr engine::Vec2 kChoice{160, 56};

// A choice button with its highlight ring as a child, shown when the choice is the current
// one.
engine::Button& choice(SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, const std::string& markName, SceneObject*& mark) {
  engine::Button& b = button(parent, name, text, position, kChoice, Tone::Neutral);
  // The ring is 168 x 64 around a 160 x 56 button, 4 beyond each edge, so its corner radius grows
  // by the same 4; the clear fill leaves the caption visible.
  mark = &box(b.object(), markName, {0, 0}, kChoice + 8.0f, engine::Color::clear(),
              theme::kButtonRadius + 4, false);
  auto& ring = mark->component<engine::Image>()->style;
  ring.outlineWidth = 3;
  ring.outlineColor = theme::kPrimary;
  return b;
}

}  // namespace

PauseDialog addPauseDialog(SceneObject& canvas) {
  PauseDialog p;
  p.dialog = &shade(canvas, "PauseDialog", false);
  SceneObject& d = *p.dialog;
  showTransition(d, false);
  // The dialog's buttons are the shade's own children; the panel behind them is drawn first.
  showTransition(panel(d, "Box", {0, 0}, kBox));
  localize(label(d, "Title", "PAUSED", {0, 208}, {600, 64}, theme::kTitleSize), "level.paused");
  p.resume = &leadWithIcon(
      localize(button(d, "ResumeBtn", "RESUME", {0, 120}, {320, 80}), "level.resume"), Icon::Play);
  p.replay = &leadWithIcon(
      localize(button(d, "PauseReplayBtn", "REPLAY", {-168, 24}, {304, 64}, Tone::Neutral),
               "level.replay"),
      Icon::Replay);
  p.home =
      &leadWithIcon(localize(button(d, "PauseHomeBtn", "HOME", {168, 24}, {304, 64}, Tone::Neutral),
                             "level.home"),
                    Icon::Home);
  localize(label(d, "DriveSideTitle", "PEDALS ON THE", {-176, -64}, {344, 32}, theme::kBodySize,
                 theme::kTextSecondary),
           "level.pedalsOn");
  // Captions name the side the pedals are on, so the leftHand button reads RIGHT and rightHand
  // reads LEFT; the translation keys below must stay crossed the same way.
  p.leftHand =
      &choice(d, "LeftHandBtn", "RIGHT", {-272, -120}, "LeftAcelarationHower", p.leftHandMark);
  p.rightHand =
      &choice(d, "RightHandBtn", "LEFT", {-96, -120}, "RightAcelarationHower", p.rightHandMark);
  localize(label(d, "ControlTypeTitle", "STEER WITH", {176, -64}, {344, 32}, theme::kBodySize,
                 theme::kTextSecondary),
           "level.steerWith");
  p.arrows = &choice(d, "ArrowButtonsBtn", "ARROWS", {96, -120}, "LeftRightHower", p.arrowsMark);
  p.wheel = &choice(d, "SteeringWheelBtn", "WHEEL", {272, -120}, "SteeringHower", p.wheelMark);
  p.tune = &leadWithIcon(button(d, "TuneBtn", "TUNE VEHICLE", {0, -208}, {336, 64}, Tone::Neutral),
                         Icon::Wrench);
  localize(*p.leftHand, "level.right");
  localize(*p.rightHand, "level.left");
  localize(*p.arrows, "level.arrows");
  localize(*p.wheel, "level.wheel");
  localize(*p.tune, "level.tune");
  return p;
}

}  // namespace content
