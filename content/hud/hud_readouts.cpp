/*
 * Assembles the top readouts, each from a plate with labels and icons, plus a component that
 * drives the speed and route ones. Contents of a plate are placed from its centre, except the
 * timer's labels, which are children of the canvas and so repeat the slot's anchor and offset. The
 * vehicle arrives as a finder that is stored and not called here, so it need not exist while the
 * HUD is built.
 */
#include "content/hud/hud_readouts.h"

#include "content/hud/hud_layout.h"
#include "content/hud/hud_text.h"
#include "content/hud/route_progress.h"
#include "content/hud/speed_gauge.h"
#include "content/ui_kit.h"
#include "uifx/bubble_fast.h"

namespace content {

namespace {
using engine::SceneObject;

// A readout's plate; its contents are placed from the plate's centre.
SceneObject& plate(SceneObject& canvas, const std::string& name, const hud::Slot& slot) {
  SceneObject& object = canvas.createChild(name);
  hud::place(object, slot);
  auto& face = object.addComponent<engine::Image>();
  face.color = theme::kPanel;
  face.style = theme::chipStyle(theme::kPanelRadius);
  // Lets pointers through to whatever lies behind the plate.
  face.raycastTarget = false;
  return object;
}

// A widget pinned where the slot is, moved by `offset` from its centre.
engine::UiRect& atSlot(SceneObject& object, const hud::Slot& slot, engine::Vec2 offset,
                       engine::Vec2 size) {
  return pin(object, slot.anchor, slot.offset + offset, size);
}
}  // namespace

engine::TextLabel& addTimer(SceneObject& canvas) {
  SceneObject& back = plate(canvas, "TimerPlate", hud::kTimer);
  icon(back, "Icon", Icon::Clock, {-60, 0}, {44, 44}, theme::kTextSecondary);
  // Position and size start empty because `atSlot` sets them next.
  engine::TextLabel& title = localize(
      label(canvas, "TimerTitle", "TIME", {}, {}, theme::kSmallSize, theme::kTextSecondary),
      "level.time");
  atSlot(title.object(), hud::kTimer, {24, 22}, {112, 20});
  engine::TextLabel& timer = label(canvas, "Timer", "0", {}, {}, theme::kHeadingSize + 6);
  atSlot(timer.object(), hud::kTimer, {24, -8}, {112, 48});
  auto& pulse = timer.object().addComponent<BubbleFast>();
  pulse.BubbleSpeed = 0.5f;
  // The pulse starts switched off, so the label is still until other code enables it.
  pulse.setEnabled(false);
  return timer;
}

void addSpeedGauge(SceneObject& canvas, VehicleFinder vehicle, const hud::Slot& slot) {
  SceneObject& back = plate(canvas, "SpeedGauge", slot);
  const float dialSide = slot.size.y - 8;
  // In the default 216 by 80 slot the dial is 72 wide and its hub sits at -108 + 36 + 8 = -64.
  const engine::Vec2 hub{-slot.size.x / 2 + dialSide / 2 + 8, 0};
  icon(back, "Dial", Icon::Dial, hub, {dialSide, dialSide});
  SceneObject& needle = box(back, "Needle", hub, {6, dialSide * 0.38f}, theme::kPrimary, 3);
  auto& turn = *needle.component<engine::UiRect>();
  // Turns the needle about a point a tenth up from its lower end, leaving a short tail.
  turn.pivot = {0.5f, 0.1f};
  engine::TextLabel& reading =
      label(back, "Speed", "0", {40, 6}, {112, 44}, theme::kHeadingSize + 6);
  label(back, "Unit", "km/h", {40, -26}, {112, 20}, theme::kSmallSize, theme::kTextSecondary);
  auto& gauge = back.addComponent<SpeedGauge>();
  gauge.vehicle = std::move(vehicle);
  gauge.needle = &needle;
  gauge.reading = &reading;
}

void addRouteProgress(SceneObject& canvas, VehicleFinder vehicle, std::vector<engine::Vec3> route) {
  SceneObject& back = plate(canvas, "RouteProgress", hud::kRoute);
  const float barWidth = hud::kRoute.size.x - 96;
  // On the 296 wide plate the bar is 200 wide and runs from -124 to 76, clear of the flag, which
  // begins at 92.
  const float barLeft = -hud::kRoute.size.x / 2 + 24;
  localize(label(back, "Title", "ROUTE", {barLeft + 56, 18}, {112, 20}, theme::kSmallSize,
                 theme::kTextSecondary),
           "level.route")
      .align = engine::TextAlign::Left;
  const engine::Vec2 barCentre{barLeft + barWidth / 2, -8};
  box(back, "Track", barCentre, {barWidth, 14}, theme::kTrack, 7);
  engine::Image& bar =
      *box(back, "Done", barCentre, {barWidth, 14}, theme::kPrimary, 7).component<engine::Image>();
  // The bar lies over the track at full size and starts unfilled, so the track alone shows at
  // first.
  bar.fillAmount = 0;
  icon(back, "Finish", Icon::Flag, {hud::kRoute.size.x / 2 - 36, 0}, {40, 40});
  auto& progress = back.addComponent<RouteProgress>();
  progress.vehicle = std::move(vehicle);
  progress.route = RouteTracker(std::move(route));
  progress.bar = &bar;
}

}  // namespace content
