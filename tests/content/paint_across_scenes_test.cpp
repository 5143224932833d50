/*
 * Follows one paint choice through the running game. The test drives the real garage buttons by
 * path, then reads the body material back from whichever model the current scene shows: the
 * showroom's, the driven vehicle or the tuning stage's. Scene loads replace those models, so each
 * check looks its model up again rather than keeping a pointer.
 */
#include <gtest/gtest.h>

#include "content/garage_models.h"
#include "core/driven_vehicle.h"
#include "core/vehicle_paint.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "menu/menu_manager.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace {
// Swatch 5 of the body palette (content/data/palettes.txt).
constexpr engine::Color kBlue{0.10f, 0.45f, 0.80f, 1};

// Gives false when the object is missing, has no button, or the button does not accept the press,
// so one assertion covers all three.
bool press(const std::string& path) {
  engine::SceneObject* object = engine::findByPath(path);
  auto* button = object ? object->component<engine::Button>() : nullptr;
  return button && button->press();
}

// A missing model or material reads as the clear colour, so the caller's comparison fails instead
// of dereferencing null.
engine::Color bodyOf(engine::SceneObject* model) {
  const auto material = model ? content::paintMaterial(*model, content::kBodyPaintSlot) : nullptr;
  return material ? material->color : engine::Color::clear();
}

engine::SceneObject* showroomModel() {
  return Menu_Manager::instance ? Menu_Manager::instance->StoreObject[0].get() : nullptr;
}

// Exact float equality works because the swatch colour should arrive unchanged, with no arithmetic
// on the way. Alpha is not compared.
void expectBlue(engine::SceneObject* model, const char* where) {
  const engine::Color c = bodyOf(model);
  EXPECT_TRUE(c.r == kBlue.r && c.g == kBlue.g && c.b == kBlue.b)
      << where << ": " << c.r << " " << c.g << " " << c.b;
}
}  // namespace

// Every scene builds its vehicles afresh; the colour chosen in the garage stays on all of them
// while the game runs, and the unpainted swatch still gives the vehicle's own finish back.
TEST(PaintAcrossScenes, TheGaragePaintIsOnTheVehicleInEverySceneUntilUnpainted) {
  // The paint is static state that outlives a game instance. Clearing it here matters even with
  // the call at the end, because a failed ASSERT returns before reaching that one.
  VehiclePaint::forgetAll();
  auto game = bootRealGame();
  game->runSeconds(3.5);
  press("//AcceptButton");
  press("//DoneButton");
  // Must be read before any swatch is pressed: it is the reference for the unpainted check at the
  // end.
  const engine::Color authored = bodyOf(showroomModel());
  ASSERT_TRUE(press("//GarageButton"));
  ASSERT_TRUE(press("//PaintButton"));
  ASSERT_TRUE(press("//BodyPaint/Swatch5"));
  expectBlue(showroomModel(), "garage");

  ASSERT_TRUE(press("//GarageBack"));
  game->runSeconds(1);
  ASSERT_TRUE(press("//LoadButton"));
  game->runFrames(2);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  expectBlue(showroomModel(), "menu after the garage");

  engine::Preferences::setInt("LevelNo", 1);
  for (const char* level : {"TrackGamePlay", "Terrain"}) {
    engine::Scenes::load(level);
    game->runFrames(3);
    ASSERT_EQ(engine::Scenes::activeSceneName(), level);
    expectBlue(DrivenVehicle::get(), level);
    expectBlue(&engine::findByPath("//TuningStage/Models")->child(0), "tuning stage");
  }

  engine::Scenes::load("MainMenu");
  game->runFrames(3);
  ASSERT_TRUE(press("//GarageButton"));
  ASSERT_TRUE(press("//PaintButton"));
  ASSERT_TRUE(press("//BodyPaint/Swatch0"));
  EXPECT_EQ(bodyOf(showroomModel()).b, authored.b);
  VehiclePaint::forgetAll();
}
