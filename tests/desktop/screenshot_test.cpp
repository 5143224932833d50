#include <gtest/gtest.h>

#include "core/loading_manager.h"
#include "engine/scenes.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

const Rgb kOrange{242, 153, 26};  // the game's accent colour (0.95, 0.6, 0.1)
const Rgb kWhite{255, 255, 255};

// Rows of the reference layout from the top, for widgets placed from the screen's centre.
int rowFromCentre(float y) {
  return static_cast<int>(360 - y);
}

// A fresh install's menu: the privacy dialog over it, its title in white, ACCEPT in green.
void expectPrivacyDialog(const Picture& picture) {
  EXPECT_GT(picture.share(440, rowFromCentre(170) - 25, 400, 50, kWhite, 60), 0.1f) << "title";
  EXPECT_GT(picture.share(700, rowFromCentre(-150) - 30, 240, 60, {64, 166, 77}, 40), 0.5f)
      << "ACCEPT";
}

TEST(Screenshots, SplashThenMainMenuThroughTheScenarioCommand) {
  TemporaryFolder folder;
  const auto splash = folder.path() / "splash.png";
  const auto menu = folder.path() / "menu.png";
  // The menu's start-up overlay lifts 2 s after the menu is created, 3 s after launch.
  const GameRun run = runScenario("frames 10\nscreenshot " + splash.string() +
                                  "\nwait 5.5\nexpect-scene MainMenu\nscreenshot " + menu.string() +
                                  "\nscreenshot\n");
  EXPECT_EQ(run.exitCode, 1) << "the last line lacks its file name: " << run.output;
  EXPECT_NE(run.output.find("'screenshot' needs 1 argument"), std::string::npos) << run.output;

  const Picture first = Picture::load(splash);
  ASSERT_EQ(first.width(), 1280);
  EXPECT_LT(first.mean(0, 0, 200, 100).distance({13, 13, 15}), 3) << "the splash's dark ground";
  // "OFFROAD DRIVING" in orange across the middle, its subtitle in white below it.
  EXPECT_GT(first.share(240, rowFromCentre(40) - 40, 800, 80, kOrange, 40), 0.15f);
  EXPECT_GT(first.share(340, rowFromCentre(-60) - 20, 600, 40, kWhite, 60), 0.05f);

  expectPrivacyDialog(Picture::load(menu));
}

TEST(Screenshots, CommandLineOptionPicturesTheMainMenu) {
  TemporaryFolder folder;
  const auto file = folder.path() / "shot.png";
  const GameRun run =
      runOffroad({"--data-dir", (folder.path() / "data").string(), "--screenshot", file.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Saved screenshot"), std::string::npos);
  // The menu once its start-up overlay has lifted.
  expectPrivacyDialog(Picture::load(file));
}

// The garage, level 1 with the vehicle on the ground, and the result dialog after the
// autopilot has driven it, in one run of the game.
TEST(Screenshots, GarageLevelAndResultDialog) {
  TemporaryFolder folder;
  const auto shot = [&](const char* name) { return (folder.path() / name).string(); };
  const std::string start = "wait 5.5\npress //AcceptButton\npress //DoneButton\n";
  const GameRun inGarage =
      runScenario(start + "press //GarageButton\nwait 1\nscreenshot " + shot("garage.png") + "\n");
  ASSERT_EQ(inGarage.exitCode, 0) << inGarage.output;
  const GameRun run =
      runScenario(start +
                  "press //PlayButton\npress //MissionModeButton\npress //ModePlayButton\n"
                  "press Canvas/LevelSelection/Next\nwait 1\npress //LoadButton\nwait 2\n"
                  "expect-scene TrackGamePlay\nscreenshot " +
                  shot("level.png") +
                  "\nautopilot on\nwait 50\nexpect-active HUD/LevelCompleteDialog\n"
                  "screenshot " +
                  shot("result.png") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const Picture garage = Picture::load(shot("garage.png"));
  const Rgb sky = garage.mean(560, 100, 100, 20);
  EXPECT_GT(sky.b, sky.r + 20) << "a sky over the hills behind the vehicle: " << sky.text();
  EXPECT_GT(garage.mean(480, 330, 100, 40).distance(sky), 80) << "the vehicle stands out";
  EXPECT_GT(garage.share(530, 30, 220, 40, kWhite, 60), 0.15f) << "the GARAGE title";

  const Picture level = Picture::load(shot("level.png"));
  // High enough above the horizon that the hills far off are not in it.
  const Rgb levelSky = level.mean(200, 15, 200, 30);
  EXPECT_GT(levelSky.b, levelSky.r + 20) << levelSky.text();
  const Rgb body = level.mean(600, 380, 80, 60);
  EXPECT_GT(body.distance(levelSky), 100) << "the vehicle: " << body.text();
  const Rgb underneath = level.mean(600, 530, 80, 20);
  EXPECT_GT(underneath.distance(levelSky), 40) << "ground under the wheels, not sky";
  EXPECT_GT(underneath.distance(body), 40) << underneath.text();

  const Picture result = Picture::load(shot("result.png"));
  EXPECT_GT(result.share(440, rowFromCentre(232) - 25, 400, 50, {255, 200, 58}, 70), 0.15f)
      << "LEVEL CLEAR";
  EXPECT_GT(result.share(800, 555, 240, 90, {64, 166, 77}, 50), 0.5f) << "the NEXT button";
}

// The loading window's bar sits 120 reference pixels under the centre, 800 wide.
int orangeRun(const Picture& picture) {
  const int row = rowFromCentre(-120);
  int x = 240;
  while (x < 1040 && picture.at(x, row).distance(kOrange) < 40) ++x;
  return x - 240;
}

TEST(Screenshots, LoadingWindowBarFillsWithProgressAndItsButtonLightsUp) {
  auto game = bootRealGame();
  ASSERT_TRUE(runUntil(
      *game, [] { return engine::Scenes::activeSceneName() == "MainMenu"; }, 10));
  auto& shots = game->service<desktop::OffscreenRenderer>();
  const auto shoot = [&] { return Picture(1280, 720, shots.render(1280, 720)); };
  ASSERT_TRUE(LoadingManager::instance);
  LoadingManager& loading = *LoadingManager::instance;
  loading.LoadLevel("MainMenu", "MainMenu");
  const Picture started = shoot();
  EXPECT_EQ(orangeRun(started), 0);
  const Rgb buttonBefore = started.mean(560, rowFromCentre(-230) - 10, 160, 20);
  game->frame();
  game->frame();
  ASSERT_FLOAT_EQ(loading.loadingBar->fillAmount, 1);
  const Picture ready = shoot();
  EXPECT_NEAR(orangeRun(ready), 800, 2);
  const Rgb buttonAfter = ready.mean(560, rowFromCentre(-230) - 10, 160, 20);
  EXPECT_GT(buttonAfter.distance(buttonBefore), 60) << "the load button shows it can be pressed";
  // In between, the bar shows exactly the share the loading screen set.
  loading.loadingBar->fillAmount = 0.37f;
  EXPECT_NEAR(orangeRun(shoot()), 0.37f * 800, 2);
  EXPECT_GT(ready.share(240, rowFromCentre(180) - 30, 800, 60, kWhite, 60), 0.05f)
      << "the LOADING title";
}

}  // namespace
