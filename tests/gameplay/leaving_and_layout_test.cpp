/*
 * Plays the game through fixture::LevelWorld by pressing HUD buttons by path, then checks the
 * active scene, stored preferences, time scale, volume and visible panels. Leaving a scene goes
 * through a load, so finishLoading() has to run before the next scene is looked at. The level
 * number and the control choices live in preferences, which is how they reach a scene that starts
 * later.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "engine/audio.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "gameplay/open_world_ui_manager.h"
#include "gameplay/t_ui_manager.h"
#include "tests/gameplay/level_fixture.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

TEST(LeavingTheTrack, NextAddsOneLevelOnceAndReloadsThroughTheLoadingWindow) {
  // The parentheses make fifty entries of 90; braces would make a list of two, 50 and 90.
  fixture::LevelWorld run{std::vector<int>(50, 90), 1};
  run.startTrack();
  T_UIManager::instance->LevelComplete();
  run.world.runSeconds(5.1);
  ASSERT_TRUE(run.world.press("//LevelNextBtn"));
  // The result is ignored on purpose: whether or not the button still takes a press, the level
  // number must stay at 2.
  run.world.press("//LevelNextBtn");
  EXPECT_EQ(prefs::getInt(kLevelNo), 2) << "a second press must not skip a level";
  EXPECT_TRUE(run.world.find("HUD/Loading")->activeSelf());
  EXPECT_TRUE(run.world.find("//LoadingWindow")->activeSelf());
  run.finishLoading();
  EXPECT_EQ(run.world.activeScene(), "TrackGamePlay");
  EXPECT_TRUE(run.world.find("Level2"));
  // The reload has built a new manager, so its flag must be back at false rather than carried over
  // from the finished level.
  ASSERT_TRUE(T_UIManager::instance);
  EXPECT_FALSE(T_UIManager::instance->onetimecheckComFailed);
}

TEST(LeavingTheTrack, HomeFromThePauseDialogPutsTheTimeScaleBack) {
  fixture::LevelWorld run{{90}};
  run.startTrack();
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  // A value set by hand makes sure there is something to put back; otherwise the check for 1 could
  // pass without any reset.
  engine::Time::setTimeScale(0.5f);
  ASSERT_TRUE(run.world.press("//PauseHomeBtn"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  run.finishLoading();
  EXPECT_EQ(run.world.activeScene(), "MainMenu");
  EXPECT_EQ(prefs::getInt(kLevelNo), 1);
}

TEST(ControlsLayout, RestoresTheStoredChoiceAndStoresEveryNewOne) {
  fixture::LevelWorld run{{90}};
  // Both choices are stored before the track starts, because the layout is restored from them
  // during the start.
  prefs::setInt(kDriveside, 1);
  prefs::setInt(kControlsType, 1);
  run.startTrack();
  auto shown = [&](const char* name) { return run.world.find(name)->activeSelf(); };
  EXPECT_TRUE(shown("//RightSteering"));
  EXPECT_TRUE(shown("//LeftAcelaration"));
  EXPECT_FALSE(shown("//LeftSteering"));
  EXPECT_FALSE(shown("//RightAcelaration"));
  EXPECT_TRUE(shown("//SteeringRightObj"));
  EXPECT_FALSE(shown("//ButtonRightObj"));

  struct Choice {
    const char* button;
    const char* key;
    int stored;
    const char* shownMark;
    const char* hiddenMark;
  };
  // The order matters: from side 1 and type 1 the presses lead to (0, 1), (0, 0), (1, 0) and back
  // to (1, 1). Each press thus changes a stored value, and one that did nothing would be noticed.
  const Choice choices[] = {
      {"//LeftHandBtn", kDriveside, 0, "//LeftAcelarationHower", "//RightAcelarationHower"},
      {"//ArrowButtonsBtn", kControlsType, 0, "//LeftRightHower", "//SteeringHower"},
      {"//RightHandBtn", kDriveside, 1, "//RightAcelarationHower", "//LeftAcelarationHower"},
      {"//SteeringWheelBtn", kControlsType, 1, "//SteeringHower", "//LeftRightHower"},
  };
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  for (const Choice& c : choices) {
    ASSERT_TRUE(run.world.press(c.button)) << c.button;
    EXPECT_EQ(prefs::getInt(c.key), c.stored) << c.button;
    EXPECT_TRUE(shown(c.shownMark)) << c.button;
    EXPECT_FALSE(shown(c.hiddenMark)) << c.button;
  }
  // The last press chose type 1 again, so the steering objects are on and the button ones off, as
  // at the start.
  EXPECT_TRUE(shown("//SteeringLeftObj"));
  EXPECT_TRUE(shown("//SteeringRightObj"));
  EXPECT_FALSE(shown("//ButtonLeftObj"));
}

TEST(OpenWorld, PauseLetsTheVehicleRollAndReplayComesBackAtFullVolume) {
  fixture::LevelWorld run{{90}};
  run.startOpenWorld();
  ASSERT_TRUE(OpenWorldUIManager::instance);
  run.body().setVelocity({0, 0, 5});
  const engine::Vec3 at = run.vehicle().transform().position();
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  run.world.runSeconds(1);
  EXPECT_FALSE(run.body().isKinematic());
  // At a steady 5 units a second the vehicle would cover 5; asking for more than 1 leaves room for
  // it to slow down.
  EXPECT_GT(glm::distance(run.vehicle().transform().position(), at), 1.0f);
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.0f);
  EXPECT_TRUE(run.world.find("HUD/PauseDialog")->activeSelf());

  ASSERT_TRUE(run.world.press("//PauseReplayBtn"));
  run.finishLoading();
  EXPECT_EQ(run.world.activeScene(), "Terrain");
  // The volume is global and was 0 during the pause, so without a reset the reloaded scene would
  // stay silent.
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1.0f);
  EXPECT_TRUE(run.world.find("HUD/ControlsDialog")->activeSelf());
}

TEST(OpenWorld, ResumeShowsTheControlsAndHomeLeavesForTheMenu) {
  fixture::LevelWorld run{{90}};
  run.startOpenWorld();
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  ASSERT_TRUE(run.world.press("//ResumeBtn"));
  EXPECT_TRUE(run.world.find("HUD/ControlsDialog")->activeSelf());
  EXPECT_FALSE(run.world.find("HUD/PauseDialog")->activeSelf());
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1.0f);
  // Pausing again also shows that resuming left the pause button working.
  ASSERT_TRUE(run.world.press("//PauseBtn"));
  ASSERT_TRUE(run.world.press("//PauseHomeBtn"));
  run.finishLoading();
  EXPECT_EQ(run.world.activeScene(), "MainMenu");
}
