/*
 * Builds the level selection screen with its grid of level buttons, a next and a back button, and
 * the notice for a locked level. The screen starts hidden, and the objects built here are handed
 * to the menu controller through its fields. Presses reach the controller through call(), which
 * passes no level number. Both the order of a tile's children and the order of the tiles in
 * LevelBtn carry meaning, so new pieces belong after the existing ones.
 */
#include <cmath>

#include "content/main_menu_parts.h"
#include "content/spinner_face.h"
#include "content/ui_kit.h"
#include "core/level_rules.h"
#include "engine/math.h"
#include "uifx/rotate_ui_object.h"
#include "uifx/ui_animator.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
constexpr int kColumns = 10;
constexpr float kTile = 80;
constexpr engine::Vec2 kStep{96, 88};

// A trail of gold dots fading behind its leader, inside the tile whichever way it has turned.
void addSpinnerDots(SceneObject& spinner) {
  constexpr int kDots = 5;
  // The largest dot reaches 31 + 4.5 = 35.5 from the centre, inside the tile's half width of 40.
  constexpr float kRadius = 31;
  for (int i = 0; i < kDots; ++i) {
    // The dots sit at 90, 66, 42, 18 and -6 degrees, so the leader is at the top and the trail
    // runs clockwise.
    const float angle = (90.0f - 24.0f * static_cast<float>(i)) * engine::kDegToRad;
    const float size = 9.0f - static_cast<float>(i);
    const engine::Color shade = theme::rgb(0xFFC83A, 1.0f - 0.18f * static_cast<float>(i));
    box(spinner, "Dot", {kRadius * std::cos(angle), kRadius * std::sin(angle)}, {size, size}, shade,
        size / 2, false);
  }
}

// Children by index, as the menu controller expects them: 0 spinner, 1 number, 2 current-level
// indicator, 3 frame, 4 lock, 5 selection marker. Decorations never take a press away from the
// button under them.
SceneObject& levelButton(Build& build, SceneObject& grid, int level) {
  // Levels count from 1. Level 23 gives row 2, column 2 and the position (-240, -8). Five rows
  // fit: a sixth would land at y = -272, beside the bottom buttons at -296.
  const int row = (level - 1) / kColumns;
  const int column = (level - 1) % kColumns;
  const engine::Vec2 position{kStep.x * (static_cast<float>(column) - 4.5f),
                              kStep.y * (2.0f - static_cast<float>(row)) - 8};
  // The empty key keeps menuButton from adding a "Text" child, which would come before the spinner
  // and shift the indexes.
  engine::Button& b = menuButton(build, grid, std::to_string(level), "", position, {kTile, kTile},
                                 {call(build.menu, &Menu_Manager::LevelBtnFunc)}, Tone::Raised);
  SceneObject& o = b.object();
  SceneObject& spinner = o.createChild("Spinner");
  rect(spinner, {0, 0}, {kTile, kTile});
  addSpinnerDots(spinner);
  spinner.addComponent<RotateUIObject>().setEnabled(false);
  spinner.addComponent<SpinnerFace>();
  label(o, "Number", std::to_string(level), {0, 4}, {kTile, 48}, theme::kHeadingSize);
  box(o, "Current", {0, -30}, {40, 6}, theme::kPrimary, 3, false);
  box(o, "Frame", {0, 0}, {kTile, kTile}, {1, 1, 1, 0.04f}, theme::kButtonRadius);
  // The last argument is false for level 1 alone, which starts without its lock.
  SceneObject& lock = box(o, "Lock", {0, 0}, {kTile, kTile}, theme::rgb(0x0E1217, 0.72f),
                          theme::kButtonRadius, level > 1);
  icon(lock, "Icon", Icon::Lock, {22, -22}, {28, 28}, theme::kTextSecondary);
  // The ring is 4 units larger on each side. With tiles 96 apart, the rings of two neighbours in a
  // row still leave 8 units between them.
  SceneObject& marker = box(o, "Marker", {0, 0}, {kTile + 8, kTile + 8}, engine::Color::clear(),
                            theme::kButtonRadius + 4, false);
  auto& outline = marker.component<engine::Image>()->style;
  outline.outlineWidth = 4;
  outline.outlineColor = theme::kConfirm;
  return o;
}
}  // namespace

void addLevelSelection(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& screen = fullPanel(build.canvas, "LevelSelection", theme::kScreen, false);
  showTransition(screen, false);
  menu.levelselection = &screen;
  localizedLabel(screen, "Title", "levels.title", {0, 304}, {560, 64}, theme::kTitleSize);
  engine::TextLabel& contest = localizedLabel(screen, "LevelContest", "levels.contest", {0, 256},
                                              {640, 32}, theme::kBodySize);
  contest.color = theme::kTextSecondary;
  menu.levelcontest = &contest.object();
  SceneObject& grid = screen.createChild("Levels");
  stretch(grid);
  // Rising order puts level n at LevelBtn[n - 1].
  for (int level = 1; level <= levelRules().levelCount; ++level)
    menu.LevelBtn.emplace_back(levelButton(build, grid, level));

  const engine::Vec2 wide{240, theme::kLargeButtonHeight};
  engine::Button& next = menuIconButton(
      build, screen, "Next", Icon::Play, "common.next", {480, -296}, wide,
      {call(menu, &Menu_Manager::LevelBtnnext), call(menu, &Menu_Manager::PlayAds)}, Tone::Confirm);
  auto& slideIn = next.object().addComponent<UIAnimator>();
  slideIn.MoveInX = true;
  slideIn.StartX = 760;
  // Must equal the button's x above, or the slide ends away from its place.
  slideIn.EndX = 480;
  slideIn.time = 0.4f;
  menu.Levelbtnnextbtn = &next.object();
  menuIconButton(build, screen, "LevelBack", Icon::ArrowLeft, "common.back", {-480, -296}, wide,
                 {show(screen, false), call(menu, &Menu_Manager::playbtnfunc)}, Tone::Neutral);

  SceneObject& locked = dialog(screen, "LockedLevelDialog", "levels.title", {640, 304});
  icon(locked, "LockIcon", Icon::Lock, {0, 44}, {56, 56}, theme::kTextSecondary);
  localizedLabel(locked, "Text", "levels.locked", {0, -24}, {576, 64}, theme::kButtonSize);
  menuButton(build, locked, "OkButton", "common.ok", {0, -104}, {200, theme::kButtonHeight},
             {show(*locked.parent(), false)});
  // dialog() returns the panel, but its parent is the layer that starts hidden and dims the
  // screen. Showing or hiding the dialog therefore has to act on the parent, as OK does.
  menu.UnlockAllDialog = locked.parent();
}

}  // namespace content::main_menu
