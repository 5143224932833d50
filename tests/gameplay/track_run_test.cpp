/*
 * Plays track runs from start to finish, time out or pause, and checks the HUD, the vehicle and
 * the stored progress. Tests write the level, the vehicle or the coins to the preferences first
 * and then start the track, because the start reads them. After that they advance the clock and
 * call the HUD manager or press its buttons. Payment happens at the finish itself, while the
 * unlock and the result dialog follow about five seconds later, so several checks sit on either
 * side of that delay.
 */
#include <gtest/gtest.h>

#include "core/pref_keys.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/track_game_controller.h"
#include "tests/gameplay/level_fixture.h"
#include "uifx/bubble_fast.h"
#include "uifx/star_fx_controller.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

// The cases fit thresholds of 30 and 20 percent of the limit, cut to whole seconds. For 90 s these
// are 27 and 18. For 15 s they are 4.5 cut to 4, and 3, so 4 left earns three stars although 4 /
// 15 is below 0.3.
TEST(FinishRating, PaysByTheWholeSecondsLeft) {
  struct Case {
    int left, limit, stars, coins, diamonds;
  };
  const Case cases[] = {
      {27, 90, 3, 150, 1},
      {26, 90, 2, 100, 0},
      {18, 90, 2, 100, 0},
      {17, 90, 1, 50, 0},
      {4, 15, 3, 150, 1},
      {3, 15, 2, 100, 0},
      {2, 15, 1, 50, 0},
      // The last second shows 0 left: one star for any limit of 5 s or more.
      {0, 5, 1, 50, 0},
      {0, 90, 1, 50, 0},
      {0, 300, 1, 50, 0},
  };
  for (const Case& c : cases) {
    const FinishRating r = T_UIManager::RateFinish(c.left, c.limit);
    EXPECT_EQ(r.stars, c.stars) << c.left << " of " << c.limit;
    EXPECT_EQ(r.coins, c.coins) << c.left << " of " << c.limit;
    EXPECT_EQ(r.diamonds, c.diamonds) << c.left << " of " << c.limit;
  }
}

namespace {
struct TrackRun : ::testing::Test {
  // Fifty levels of 90 s each, so that tests can pick high level numbers. The constructor stores
  // level 1, which a test overrides before starting the track.
  fixture::LevelWorld level{std::vector<int>(50, 90)};
  T_UIManager& hud() { return *T_UIManager::instance; }
  std::string text(const char* path) {
    return level.world.find(path)->component<engine::TextLabel>()->text;
  }
  bool active(const char* path) { return level.world.find(path)->activeInHierarchy(); }
  // Runs the clock until the given whole seconds are left.
  void runUntilLeft(int seconds) {
    // The HUD drops fractions, so 27 left begins once the clock falls below 28. The limit handed
    // to runUntil is two seconds more than that takes, so a stopped clock fails instead of
    // hanging.
    const double due = hud().time - seconds;
    EXPECT_TRUE(
        level.world.runUntil([&] { return hud().time < static_cast<float>(seconds + 1); }, due + 1))
        << "the clock stopped at " << hud().time;
  }
};
}  // namespace

TEST_F(TrackRun, PlacesTheChosenLevelAndVehicleAtTheStart) {
  // Vehicles count from 0 and levels from 1, so this picks the second vehicle.
  prefs::setInt(kWeaponNo, 1);
  prefs::setInt(kLevelNo, 3);
  level.startTrack();
  ASSERT_TRUE(TrackGameController::instance);
  EXPECT_TRUE(level.world.find("Level3"));
  EXPECT_FALSE(level.world.find("Level1"));
  EXPECT_EQ(level.vehicle().name(), "Vehicle1");
  EXPECT_NEAR(glm::distance(level.vehicle().transform().position(),
                            TrackGameController::instance->VehiclePosition->transform().position()),
              0.0f, 0.05f);
  // The start has already run one frame, which leaves just under 90 and makes the timer show 89.
  EXPECT_FLOAT_EQ(hud().time, 90.0f - engine::Time::frameDuration());
  EXPECT_EQ(text("HUD/Timer"), "89");
}

TEST_F(TrackRun, FinishPaysOnceAndUnlocksTheNextLevelAfterTheDelay) {
  prefs::setInt(kLevelNo, 12);
  prefs::setInt(kUnlockLevel, 12);
  prefs::setInt(kCoins, 200);
  level.startTrack();
  runUntilLeft(27);
  hud().LevelComplete();
  hud().LevelComplete();  // a second contact in the same run
  // 27 of 90 seconds left pays 150 on top of 200. A second payment would make it 500.
  EXPECT_EQ(prefs::getInt(kCoins), 350);
  EXPECT_EQ(prefs::getInt(kDiamond), 1);
  EXPECT_EQ(text("HUD/ActionCam/Coins"), "150");
  EXPECT_TRUE(active("HUD/ActionCam/Diamondobj"));
  EXPECT_EQ(level.world.find("HUD/ActionCam/StarFx")->component<starFxController>()->ea, 3);
  EXPECT_FALSE(active("HUD/ControlsDialog"));
  EXPECT_TRUE(level.body().isKinematic());

  // 4.9 s is just short of the delay and the next 0.2 s passes it. Until then the next level must
  // stay locked.
  level.world.runSeconds(4.9);
  EXPECT_FALSE(active("HUD/LevelCompleteDialog"));
  EXPECT_EQ(prefs::getInt(kUnlockLevel), 12);
  level.world.runSeconds(0.2);
  EXPECT_TRUE(active("HUD/LevelCompleteDialog"));
  EXPECT_EQ(prefs::getInt(kUnlockLevel), 13);
  EXPECT_EQ(text("HUD/LevelCompleteDialog/TotalCoins"), "350");
  EXPECT_EQ(text("HUD/LevelCompleteDialog/TotalDiamond"), "1");
  // The time used is the limit less the seconds left, 90 - 27.
  EXPECT_EQ(text("HUD/LevelCompleteDialog/TimeConsume"), "63");
  EXPECT_TRUE(active("HUD/LevelCompleteDialog/LevelNextBtn"));
  EXPECT_EQ(prefs::getInt(kCoins), 350) << "the later contact paid nothing";
}

TEST(TrackRunEnd, OlderLevelUnlocksNothingAndTheLastLevelHasNoNext) {
  struct Case {
    int levelNo, unlockBefore, unlockAfter;
    bool next;
  };
  // Replaying level 5 must not pull the unlocked level back from 13 to 6. Finishing level 50 still
  // raises it to 51, but there is no such level, so the next button stays hidden.
  for (const Case c : {Case{5, 13, 13, true}, Case{50, 50, 51, false}}) {
    fixture::LevelWorld run{std::vector<int>(50, 90), c.levelNo};
    prefs::setInt(kUnlockLevel, c.unlockBefore);
    run.startTrack();
    T_UIManager::instance->LevelComplete();
    run.world.runSeconds(5.1);
    EXPECT_EQ(prefs::getInt(kUnlockLevel), c.unlockAfter) << "level " << c.levelNo;
    EXPECT_EQ(run.world.find("HUD/LevelCompleteDialog/LevelNextBtn")->activeSelf(), c.next);
  }
}

TEST(TrackRunEnd, TimeOutFailsOnTheFrameAfterTheLastSecondAndBlocksTheFinish) {
  fixture::LevelWorld run{{15}};
  prefs::setInt(kCoins, 200);
  run.startTrack();
  T_UIManager& h = *T_UIManager::instance;
  EXPECT_FALSE(run.world.find("HUD/Timer")->component<BubbleFast>()->enabled());
  ASSERT_TRUE(run.world.runUntil([&] { return h.time < 9.9f; }, 10));
  // The warning colour and the pulsing timer are checked a frame after the clock drops below 9.9,
  // which gives the HUD time to react.
  run.world.runFrames(1);
  EXPECT_EQ(run.world.find("HUD/Timer")->component<engine::TextLabel>()->color,
            (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(run.world.find("HUD/Timer")->component<BubbleFast>()->enabled());
  // This stops on the very frame the clock turns negative. The label is held at 0 and the failure
  // dialog opens one frame later.
  ASSERT_TRUE(run.world.runUntil([&] { return h.time < 0.0f; }, 15));
  EXPECT_EQ(run.world.find("HUD/Timer")->component<engine::TextLabel>()->text, "0");
  EXPECT_FALSE(run.world.find("HUD/LevelFailedDialog")->activeSelf());
  run.world.runFrames(1);
  EXPECT_TRUE(run.world.find("HUD/LevelFailedDialog")->activeSelf());
  EXPECT_TRUE(h.levelfailedcheck);
  EXPECT_TRUE(run.body().isKinematic());
  h.LevelComplete();
  // Six seconds outlast the finish delay, so a finish wrongly accepted after the failure would
  // show up as coins or a dialog.
  run.world.runSeconds(6);
  EXPECT_EQ(prefs::getInt(kCoins), 200);
  EXPECT_FALSE(run.world.find("HUD/LevelCompleteDialog")->activeSelf());
  EXPECT_FALSE(run.world.find("HUD/ActionCam")->activeSelf());
}

TEST_F(TrackRun, PauseFreezesTheRunWithoutTouchingTheTimeScale) {
  level.startTrack();
  level.world.runSeconds(1);
  // At this speed two seconds could carry the vehicle up to 10 units, so a run that kept going
  // would be noticed.
  level.body().setVelocity({0, 0, 5});
  ASSERT_TRUE(level.world.press("//PauseBtn"));
  const std::string shown = text("HUD/Timer");
  const engine::Vec3 at = level.vehicle().transform().position();
  level.world.runSeconds(2);
  // The time scale stays at 1, so the clock and the vehicle have to be halted by other means.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(text("HUD/Timer"), shown);
  EXPECT_LT(glm::distance(level.vehicle().transform().position(), at), 0.01f);
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 0.0f);
  EXPECT_FALSE(level.world.find("MainCamera")->component<engine::Camera>()->enabled());
  EXPECT_TRUE(active("HUD/PauseDialog"));
  EXPECT_FALSE(active("HUD/ControlsDialog"));

  ASSERT_TRUE(level.world.press("//ResumeBtn"));
  // More than one second passes, so the whole number on the timer must have changed.
  level.world.runSeconds(1.5);
  EXPECT_NE(text("HUD/Timer"), shown);
  EXPECT_FALSE(level.body().isKinematic());
  EXPECT_FLOAT_EQ(engine::Audio::masterVolume(), 1.0f);
  EXPECT_TRUE(level.world.find("MainCamera")->component<engine::Camera>()->enabled());
  EXPECT_FALSE(active("HUD/PauseDialog"));
  EXPECT_TRUE(active("HUD/ControlsDialog"));
}
