/*
 * Walks the real game through its menus, garage and levels, and at each stop lays the canvases out
 * and looks for misplaced controls. The fixture boots the game and moves between scenes; its check
 * waits for the widgets to settle, then asks faults for a report at each screen shape. An empty
 * report passes, and otherwise the text itself names the offending objects and their boxes. The
 * stops depend on each other, as each press starts from the state the one before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/driven_vehicle.h"
#include "engine/pointer.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/touch_controls.h"
#include "engine/ui.h"
#include "gameplay/open_world_ui_manager.h"
#include "gameplay/t_ui_manager.h"
#include "platform/runtime.h"
#include "platform/ui/ui_layout.h"
#include "tests/support/test_world.h"

// Every panel of the game laid out on screens of three shapes: no control a player can reach
// covers another, and none leaves the panel it sits on (or the screen).
namespace {

using engine::SceneObject;
using engine::UiElement;
using engine::Vec2;
using engine::Vec4;

// Width to height of 16:9, 4:3 and about 2.37:1, so both a narrower and a wider screen than the
// usual one are tried.
constexpr Vec2 kScreens[] = {{1920, 1080}, {1024, 768}, {2560, 1080}};
constexpr float kSlack = 1;  // reference pixels of rounding allowed at an edge

// The upright rectangle around the four corners, as low x, low y, width, height. Taking the
// minimum and maximum of all four keeps it right for a rotated or mirrored element.
Vec4 box(const UiElement& e) {
  Vec2 c[4];
  e.corners(c);
  const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// An inner box of zero size makes this a point test, which faults uses for a control's middle.
bool inside(const Vec4& outer, const Vec4& inner) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.z <= outer.x + outer.z + kSlack &&
         inner.y + inner.w <= outer.y + outer.w + kSlack;
}

// The shared width and height are negative when the boxes are apart. Spans 0 to 100 and 99.5 to
// 200 share 0.5, within the slack, so they count as touching only.
bool overlap(const Vec4& a, const Vec4& b) {
  const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

bool isControl(const SceneObject& o) {
  return o.component<engine::Button>() || o.component<engine::Slider>() ||
         o.component<engine::PointerHandler>();
}

// A panel: a rounded shape with a shadow that is not itself a control.
bool isPanel(const SceneObject& o) {
  auto* image = o.component<engine::Image>();
  return image && image->enabled() && image->style.cornerRadius > 0 &&
         image->style.shadowBlur > 0 && !isControl(o);
}

// Starts from the parent, so an object is not within itself.
bool within(const SceneObject& o, const SceneObject& ancestor) {
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

std::string path(const SceneObject& o) {
  return o.parent() ? path(*o.parent()) + "/" + o.name() : o.name();
}

std::string text(const Vec4& b) {
  std::ostringstream s;
  s << "(" << b.x << ", " << b.y << " " << b.z << "x" << b.w << ")";
  return s.str();
}

// What is wrong with the screen as it stands, one line a fault.
std::string faults() {
  // The lists below hold pointers into this vector, so it must stay alive and unchanged until the
  // report is built.
  const auto elements = engine::layoutCanvases();
  std::vector<const UiElement*> controls, panels;
  // Elements before the first reachable one are left out of both lists, so controls there are not
  // compared with the ones a player can use.
  for (std::size_t i = engine::firstReachable(elements); i < elements.size(); ++i) {
    const UiElement& e = elements[i];
    if (isPanel(*e.object)) panels.push_back(&e);
    if (e.pressable && isControl(*e.object)) controls.push_back(&e);
  }
  std::string out;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const SceneObject& a = *controls[i]->object;
    const Vec4 boxA = box(*controls[i]);
    // Starting at i + 1 visits each pair once. A control nested in another is meant to lie over
    // it, so such pairs are exempt.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const SceneObject& b = *controls[j]->object;
      if (!within(a, b) && !within(b, a) && overlap(boxA, box(*controls[j])))
        out += path(a) + " " + text(boxA) + " overlaps " + path(b) + " " + text(box(*controls[j])) +
               "\n";
    }
    // The smallest panel under the control's middle is the one it sits on.
    const Vec2 middle{boxA.x + boxA.z / 2, boxA.y + boxA.w / 2};
    // Starts as the whole screen, so a control over no panel is held to the screen's edges. Each
    // smaller panel found under the middle takes its place.
    Vec4 on = engine::Ui::screenRect();
    for (const UiElement* p : panels) {
      const Vec4 panel = box(*p);
      // Both pointers lead into the same vector, so comparing them compares layout order: only a
      // panel laid out before the control can be the one beneath it.
      if (p < controls[i] && inside(panel, {middle.x, middle.y, 0, 0}) &&
          panel.z * panel.w < on.z * on.w)
        on = panel;
    }
    if (!inside(on, boxA)) out += path(a) + " " + text(boxA) + " leaves " + text(on) + "\n";
  }
  return out;
}

bool press(const std::string& where) {
  SceneObject* object = engine::findByPath(where);
  auto* button = object ? object->component<engine::Button>() : nullptr;
  return button && button->press();
}

// A failed ASSERT here leaves only this helper; the calling test carries on.
void show(const std::string& where, bool shown) {
  SceneObject* object = engine::findByPath(where);
  ASSERT_TRUE(object) << where;
  object->setActive(shown);
}

class PanelLayout : public testing::Test {
 protected:
  // Lays the screen out on each screen shape once its widgets have slid and faded into place.
  void check(const std::string& what) {
    // The wait comes once, before the loop. No frames run between the screen sizes, so all the
    // shapes see the same moment of the game.
    game->runSeconds(0.45);
    for (const Vec2 screen : kScreens) {
      engine::Ui::setScreenSize(screen);
      EXPECT_EQ(faults(), "") << what << " at " << screen.x << "x" << screen.y;
    }
    // Back to one common size, so the frames that follow do not run on the last shape tried.
    engine::Ui::setScreenSize({1280, 720});
  }
  void pressed(const std::string& where) { ASSERT_TRUE(press(where)) << where; }
  void toLevel(const std::string& scene) {
    engine::Preferences::setInt("Privacypolicycheck", 1);
    engine::Preferences::setInt("LevelNo", 1);
    engine::Scenes::load(scene);
    game->runSeconds(0.5);
    ASSERT_EQ(engine::Scenes::activeSceneName(), scene);
  }
  // On its roof long enough for the recover button to show among the driving controls.
  void upend() {
    engine::SceneObject* vehicle = DrivenVehicle::get();
    ASSERT_TRUE(vehicle);
    // Lifted 2 units before being rolled half a turn, which gives the body room above the ground;
    // the wait then covers the drop and the time on its roof.
    vehicle->transform().setPositionAndRotation(
        vehicle->transform().position() + engine::Vec3{0, 2, 0}, engine::fromEuler(0, 0, 180));
    game->runSeconds(1.5);
    SceneObject* recover = engine::findByPath("HUD/ControlsDialog/RecoverButton");
    ASSERT_TRUE(recover && recover->activeInHierarchy());
  }
  // A member initialiser, so each test gets its own freshly booted game.
  std::unique_ptr<engine::Runtime> game = bootRealGame();
};

TEST_F(PanelLayout, MenuAndGarage) {
  game->runSeconds(3.5);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  show("Canvas/Loading1", false);
  check("the privacy dialog over the language dialog");
  pressed("//AcceptButton");
  check("the language dialog");
  pressed("//DoneButton");
  check("the main menu");
  // Each dialog is closed again before the next opens, so a fault belongs to the one named in the
  // message.
  for (const auto& [open, close] : std::vector<std::pair<std::string, std::string>>{
           {"//SettingsButton", "Canvas/Settings/Box/CloseButton"},
           {"//RateButton", "Canvas/RateUsDialog/RateUsPanel/Box/CloseButton"},
           {"//ExitButton", "Canvas/ExitDialog/Box/NoButton"}}) {
    pressed(open);
    check(open);
    pressed(close);
  }
  pressed("//PlayButton");
  pressed("//MissionModeButton");
  check("the modes");
  pressed("//ModePlayButton");
  check("the level grid");
  pressed("//7");
  check("the locked level notice");
  pressed("Canvas/LevelSelection/LockedLevelDialog/Box/OkButton");
  pressed("Canvas/LevelSelection/LevelBack");
  pressed("//ModeBackButton");
  pressed("//GarageButton");
  check("the garage");
  pressed("Canvas/Garage/PaintButton");
  check("the garage's paint");
  pressed("Canvas/Garage/TuneButton");
  check("the garage's tuning");
  pressed("Canvas/Garage/TuneButton");
  pressed("Canvas/Garage/StoreRight");
  check("a vehicle to buy");
  // Switched on directly rather than reached by buying, so the check does not depend on the
  // player's balance. Hiding each one afterwards keeps them from piling up.
  for (const char* dialog : {"ConfirmCoins", "ConfirmDiamonds", "NoCash", "NoCash1"}) {
    show(std::string("Canvas/Garage/") + dialog, true);
    check(dialog);
    show(std::string("Canvas/Garage/") + dialog, false);
  }
  show("//LoadingWindow", true);
  check("the loading window");
}

TEST_F(PanelLayout, TrackLevel) {
  toLevel("TrackGamePlay");
  T_UIManager& hud = *T_UIManager::instance;
  upend();
  // Two steering kinds times two driving sides give four layouts, each checked with the recover
  // button showing.
  for (auto steering : {&T_UIManager::ButtonFuction, &T_UIManager::SteeringFunction})
    for (auto side : {&T_UIManager::LeftHandDrive, &T_UIManager::RightHandDrive}) {
      (hud.*steering)();
      (hud.*side)();
      check("the driving controls");
    }
  pressed("HUD/ControlsDialog/PauseBtn");
  check("the pause dialog");
  pressed("HUD/PauseDialog/TuneBtn");
  check("the tuning panel");
  pressed("//TuningCloseBtn");
  pressed("HUD/PauseDialog/ResumeBtn");
  // The result steps are called by hand, in this order, instead of driving the level to its end.
  hud.LevelComplete();
  hud.WaitForLevelComplete();
  check("the result dialog");
  // The result screen's parts are hidden first, so that the failure dialog is not laid out
  // together with them.
  show("HUD/LevelCompleteDialog", false);
  show("HUD/ActionCam", false);
  show("HUD/bgForStars", false);
  hud.LevelFailed();
  check("the failure dialog");
}

TEST_F(PanelLayout, OpenWorld) {
  toLevel("Terrain");
  upend();
  check("the driving controls");
  pressed("HUD/ControlsDialog/PauseBtn");
  check("the pause dialog");
}

}  // namespace
