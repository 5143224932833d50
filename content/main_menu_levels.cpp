#include "content/main_menu_parts.h"
#include "content/ui_kit.h"
#include "core/level_rules.h"
#include "uifx/rotate_ui_object.h"
#include "uifx/ui_animator.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
constexpr int kColumns = 10;

// Children by index, as the menu controller expects them: 0 spinner, 1 number, 2 current-level
// indicator, 3 frame, 4 lock, 5 selection marker.
SceneObject& levelButton(Build& build, SceneObject& grid, int level) {
  const int row = (level - 1) / kColumns;
  const int column = (level - 1) % kColumns;
  const engine::Vec2 position{-495.0f + 110.0f * static_cast<float>(column),
                              170.0f - 105.0f * static_cast<float>(row)};
  engine::Button& b = menuButton(build, grid, std::to_string(level), "", position, {90, 90},
                                 {call(build.menu, &Menu_Manager::LevelBtnFunc)}, kDark);
  SceneObject& o = b.object();
  engine::Image& spinner = image(o, "Spinner", {0, 0}, {84, 84}, {1, 0.8f, 0.2f, 0.5f});
  spinner.raycastTarget = false;
  spinner.object().addComponent<RotateUIObject>().setEnabled(false);
  label(o, "Number", std::to_string(level), {0, 0}, {80, 60}, 36);
  // Decorations never take a press away from the button under them.
  auto decoration = [](SceneObject& d) -> SceneObject& {
    d.component<engine::Image>()->raycastTarget = false;
    return d;
  };
  decoration(panel(o, "Current", {0, -52}, {70, 10}, kAccent, false));
  image(o, "Frame", {0, 0}, {90, 90}, {1, 1, 1, 0.08f}).raycastTarget = false;
  SceneObject& lock =
      decoration(panel(o, "Lock", {0, 0}, {90, 90}, {0.05f, 0.05f, 0.06f, 0.8f}, level > 1));
  label(lock, "Icon", "LOCKED", {0, -30}, {86, 24}, 13, {0.7f, 0.7f, 0.7f, 1});
  decoration(panel(o, "Marker", {0, 0}, {100, 100}, {0.3f, 0.9f, 0.3f, 0.35f}, false));
  return o;
}
}  // namespace

void addLevelSelection(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& screen = fullPanel(build.canvas, "LevelSelection", {0.08f, 0.1f, 0.09f, 1}, false);
  menu.levelselection = &screen;
  localizedLabel(screen, "Title", "levels.title", {0, 310}, {800, 70}, 48);
  engine::TextLabel& contest =
      localizedLabel(screen, "LevelContest", "levels.contest", {0, 255}, {800, 40}, 24);
  menu.levelcontest = &contest.object();
  SceneObject& grid = screen.createChild("Levels");
  stretch(grid);
  for (int level = 1; level <= levelRules().levelCount; ++level)
    menu.LevelBtn.emplace_back(levelButton(build, grid, level));

  engine::Button& next = menuButton(
      build, screen, "Next", "common.next", {480, -300}, {240, 80},
      {call(menu, &Menu_Manager::LevelBtnnext), call(menu, &Menu_Manager::PlayAds)}, kGreen);
  auto& slideIn = next.object().addComponent<UIAnimator>();
  slideIn.MoveInX = true;
  slideIn.StartX = 760;
  slideIn.EndX = 480;
  slideIn.time = 0.4f;
  menu.Levelbtnnextbtn = &next.object();
  menuButton(build, screen, "LevelBack", "common.back", {-480, -300}, {240, 80},
             {show(screen, false), call(menu, &Menu_Manager::playbtnfunc)}, kGrey);

  SceneObject& locked = dialog(screen, "LockedLevelDialog", "levels.title", {640, 300});
  localizedLabel(locked, "Text", "levels.locked", {0, 10}, {580, 100}, 26);
  menuButton(build, locked, "OkButton", "common.ok", {0, -100}, {200, 70},
             {show(*locked.parent(), false)});
  menu.UnlockAllDialog = locked.parent();
}

}  // namespace content::main_menu
