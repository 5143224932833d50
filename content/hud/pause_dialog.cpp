#include "content/hud/pause_dialog.h"

#include "content/hud/hud_text.h"
#include "content/ui_kit.h"

namespace content {

namespace {
using engine::SceneObject;

constexpr engine::Color kChoice{0.25f, 0.3f, 0.35f, 1};
constexpr engine::Color kMark{0.95f, 0.75f, 0.2f, 1};

// A choice button with its highlight frame as a child, shown when the choice is the current
// one.
engine::Button& choice(SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, const std::string& markName, SceneObject*& mark) {
  engine::Button& b = button(parent, name, text, position, {220, 70}, kChoice);
  mark = &panel(b.object(), markName, {0, -42}, {220, 8}, kMark, false);
  return b;
}
}  // namespace

PauseDialog addPauseDialog(SceneObject& canvas) {
  PauseDialog p;
  p.dialog = &fullPanel(canvas, "PauseDialog", {0, 0, 0, 0.75f}, false);
  SceneObject& d = *p.dialog;
  localize(label(d, "Title", "PAUSED", {0, 270}, {600, 90}, 64), "level.paused");
  p.resume = &localize(button(d, "ResumeBtn", "RESUME", {0, 150}, {320, 90}), "level.resume");
  p.replay =
      &localize(button(d, "PauseReplayBtn", "REPLAY", {-180, 40}, {300, 80}), "level.replay");
  p.home = &localize(button(d, "PauseHomeBtn", "HOME", {180, 40}, {300, 80}), "level.home");
  localize(label(d, "DriveSideTitle", "PEDALS ON THE", {-250, -70}, {400, 40}, 26),
           "level.pedalsOn");
  p.leftHand =
      &choice(d, "LeftHandBtn", "RIGHT", {-370, -130}, "LeftAcelarationHower", p.leftHandMark);
  p.rightHand =
      &choice(d, "RightHandBtn", "LEFT", {-130, -130}, "RightAcelarationHower", p.rightHandMark);
  localize(label(d, "ControlTypeTitle", "STEER WITH", {250, -70}, {400, 40}, 26),
           "level.steerWith");
  p.arrows = &choice(d, "ArrowButtonsBtn", "ARROWS", {130, -130}, "LeftRightHower", p.arrowsMark);
  p.wheel = &choice(d, "SteeringWheelBtn", "WHEEL", {370, -130}, "SteeringHower", p.wheelMark);
  p.tune = &button(d, "TuneBtn", "TUNE VEHICLE", {0, -250}, {340, 80}, {0.2f, 0.55f, 0.85f, 1});
  localize(*p.leftHand, "level.right");
  localize(*p.rightHand, "level.left");
  localize(*p.arrows, "level.arrows");
  localize(*p.wheel, "level.wheel");
  localize(*p.tune, "level.tune");
  return p;
}

}  // namespace content
