/*
 * Drives Menu_Manager through whole user actions: starting the menu, choosing a level or mode,
 * leaving the game and changing settings. Most tests write preferences, start a MenuFixture, call
 * a handler or press a button, and then read objects, labels and preferences back. Onetime decides
 * whether start writes its initial values, so tests that set their own progress mark it as done
 * first. Loading and exit also depend on time, which the tests advance explicitly.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "engine/toast.h"
#include "gameplay/offroad_camera_controller.h"
#include "tests/menu/menu_fixture.h"
#include "uifx/rotate_ui_object.h"

namespace prefs = engine::Preferences;

TEST(MenuStartUp, FirstStartWritesTheInitialStateAndLaterStartsWriteNothing) {
  MenuFixture first;
  first.start();
  EXPECT_EQ(prefs::getInt("Onetime"), 1);
  EXPECT_EQ(prefs::getInt("coins"), 200);
  EXPECT_EQ(prefs::getInt("Diamond"), 0);
  EXPECT_EQ(prefs::getInt("UnlockLevel"), 1);
  EXPECT_EQ(prefs::getInt("qualityhover"), 1);
  EXPECT_EQ(prefs::getInt("ControlsType"), 0);
  // The first start leaves this key unwritten; a missing value counts as 0, which keeps the music
  // unmuted.
  EXPECT_FALSE(prefs::hasKey("MenuSound"));
  EXPECT_TRUE(first.active("Privacy"));
  EXPECT_TRUE(first.active("Settings/Quality1"));
  EXPECT_FALSE(first.active("Settings/Quality0"));
  EXPECT_TRUE(first.active("Settings/Arrows"));
  EXPECT_FALSE(first.active("Settings/Steering"));
  EXPECT_TRUE(first.active("Settings/MusicOff"));
  EXPECT_FALSE(first.menu->MenuMusic->mute);
  EXPECT_EQ(first.menu->clicksoundaudio.get(),
            first.world.find("Menu")->component<engine::AudioSource>());
  EXPECT_EQ(first.find("Coins").component<engine::TextLabel>()->text, "200");
  EXPECT_EQ(first.find("Diamonds").component<engine::TextLabel>()->text, "0");
  EXPECT_FALSE(first.active("LevelSelectionPanel"));
  EXPECT_TRUE(first.active("Loading1"));
  // Loading1 goes away without any press once time has passed.
  first.world.runSeconds(2.0);
  EXPECT_FALSE(first.active("Loading1"));

  MenuFixture later;
  // These values differ from the initial ones, so a write by start would show: 55 coins would turn
  // into 200. In the two sound keys 1 means muted.
  for (auto [key, value] : {std::pair{"Onetime", 1},
                            {"coins", 55},
                            {"Diamond", 4},
                            {"UnlockLevel", 3},
                            {"qualityhover", 2},
                            {"ControlsType", 1},
                            {"MenuSound", 1},
                            {"GameSound", 1},
                            {"Privacypolicycheck", 1}})
    prefs::setInt(key, value);
  later.start();
  EXPECT_EQ(prefs::getInt("coins"), 55);
  EXPECT_EQ(prefs::getInt("UnlockLevel"), 3);
  EXPECT_FALSE(later.active("Privacy"));
  EXPECT_TRUE(later.active("Settings/Quality2"));
  EXPECT_TRUE(later.active("Settings/Steering"));
  EXPECT_TRUE(later.active("Settings/MusicOn"));
  EXPECT_FALSE(later.active("Settings/MusicOff"));
  EXPECT_TRUE(later.active("Settings/SoundOn"));
  EXPECT_TRUE(later.menu->MenuMusic->mute);
  EXPECT_TRUE(later.menu->clicksoundaudio->mute);
  EXPECT_TRUE(later.menu->oceansound->mute);
  // The ocean sound follows GameSound, so it comes back here although MenuSound is still 1.
  later.menu->GameSoundON();
  EXPECT_FALSE(later.menu->oceansound->mute);
  EXPECT_EQ(prefs::getInt("GameSound"), 0);
  EXPECT_EQ(later.find("ShopCoins").component<engine::TextLabel>()->text, "55");
}

TEST(MenuStartUp, UnacceptedPrivacyShowsAgainOnEveryStart) {
  MenuFixture fixture;
  // The first start counts as done while acceptance is missing, so the dialog must depend on
  // Privacypolicycheck and not on Onetime.
  prefs::setInt("Onetime", 1);
  fixture.start();
  EXPECT_TRUE(fixture.active("Privacy"));
  fixture.menu->PrivacyPolicyAcceptbtn();
  EXPECT_FALSE(fixture.active("Privacy"));
  EXPECT_EQ(prefs::getInt("Privacypolicycheck"), 1);
}

TEST(MenuLevels, LocksAndCurrentLevelMarks) {
  struct Case {
    int unlockLevel;
    int openButtons;  // levels without a lock
    int marked;       // level whose button carries the marks
  };
  // With UnlockLevel 5, levels 1 to 5 are open and 5 carries the marks. The value 51 lies past the
  // last button, so all 50 are open and the marks stay on 50.
  for (const Case c : {Case{1, 1, 1}, Case{5, 5, 5}, Case{51, 50, 50}}) {
    MenuFixture fixture;
    prefs::setInt("Onetime", 1);
    prefs::setInt("UnlockLevel", c.unlockLevel);
    fixture.start();
    int open = 0;
    for (int level = 1; level <= 50; ++level) {
      // A hidden Lock, child 4, counts as open. Children 5, 2 and 0 are Marker, Current and
      // Spinner, which must agree on the one marked level.
      open += fixture.levelChild(level, 4).activeSelf() ? 0 : 1;
      const bool marked = level == c.marked;
      EXPECT_EQ(fixture.levelChild(level, 5).activeSelf(), marked) << level;
      EXPECT_EQ(fixture.levelChild(level, 2).activeSelf(), marked) << level;
      EXPECT_EQ(fixture.levelChild(level, 0).component<RotateUIObject>()->enabled(), marked);
    }
    EXPECT_EQ(open, c.openButtons) << c.unlockLevel;
    EXPECT_EQ(fixture.menu->number, c.marked);
  }
}

TEST(MenuLevels, PressesSelectOpenLevelsAndRefuseLockedOnes) {
  MenuFixture fixture;
  prefs::setInt("Onetime", 1);
  prefs::setInt("UnlockLevel", 5);
  fixture.start();
  ASSERT_TRUE(fixture.world.press("Menu/Levels/3"));
  EXPECT_EQ(fixture.menu->number, 3);
  EXPECT_TRUE(fixture.levelChild(3, 5).activeSelf());
  // Start had marked level 5, the highest open one, so the press has to clear that mark as well as
  // set the new one.
  EXPECT_FALSE(fixture.levelChild(5, 5).activeSelf());
  EXPECT_TRUE(fixture.active("Next"));

  // Refusing a locked level also withdraws the earlier choice: Next disappears and no mark
  // remains, yet number becomes 6, which the last check relies on.
  ASSERT_TRUE(fixture.world.press("Menu/Levels/6"));
  EXPECT_TRUE(fixture.active("LockedLevel"));
  EXPECT_FALSE(fixture.active("Next"));
  for (int level = 1; level <= 50; ++level)
    EXPECT_FALSE(fixture.levelChild(level, 5).activeSelf()) << level;

  // A level press bound to a widget that is not a level button changes nothing.
  engine::Ui::setSelected(&fixture.find("Settings"));
  fixture.menu->LevelBtnFunc();
  EXPECT_EQ(fixture.menu->number, 6);
}

TEST(MenuLevels, NextWithoutAPressStartsTheHighestUnlockedLevel) {
  // After 51 is unlocked there is no button for it, so the stored level stops at 50.
  for (auto [unlockLevel, expected] : {std::pair{7, 7}, {51, 50}}) {
    MenuFixture fixture;
    prefs::setInt("Onetime", 1);
    prefs::setInt("UnlockLevel", unlockLevel);
    fixture.start();
    // Time is stopped beforehand, so the value 1 below shows that LevelBtnnext sets the clock
    // running again.
    engine::Time::setTimeScale(0);
    fixture.menu->LevelBtnnext();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(prefs::getInt("LevelNo"), expected);
    EXPECT_TRUE(fixture.active("Loading"));
    EXPECT_TRUE(fixture.active("LoadingScreen/LoadingWindow"));
    // The loading window gets half a second before its button is pressed, and the scene change
    // gets two frames after that.
    fixture.world.runSeconds(0.5);
    ASSERT_TRUE(fixture.world.press("//LoadButton"));
    fixture.world.runFrames(2);
    EXPECT_EQ(fixture.world.activeScene(), "TrackGamePlay");
  }
}

TEST(MenuModes, FreeModeGoesStraightToTheOpenWorld) {
  MenuFixture fixture;
  fixture.start();
  fixture.menu->ModePlay();  // no mode chosen: the level selection
  EXPECT_TRUE(fixture.active("LevelSelection"));
  // Hidden again by hand, so the check after the second ModePlay shows that free mode did not
  // reopen it.
  fixture.find("LevelSelection").setActive(false);
  fixture.menu->FreeMode();
  fixture.menu->ModePlay();
  EXPECT_FALSE(fixture.active("LevelSelection"));
  EXPECT_TRUE(fixture.active("Loading"));
  fixture.world.runSeconds(0.5);
  ASSERT_TRUE(fixture.world.press("//LoadButton"));
  fixture.world.runFrames(2);
  EXPECT_EQ(fixture.world.activeScene(), "Terrain");
}

TEST(MenuExit, DoubleBackPressWithinThreeSecondsQuits) {
  MenuFixture fixture;
  fixture.start();
  engine::Input::pressBack();
  // At 3.1 seconds the first press has expired, so the next one counts as a new first press: it
  // shows the message a second time and does not quit.
  fixture.world.runSeconds(3.1);
  EXPECT_FALSE(engine::Device::quitRequested());
  engine::Input::pressBack();
  fixture.world.runFrames(1);
  EXPECT_FALSE(engine::Device::quitRequested());
  EXPECT_EQ(std::count(engine::Toast::history().begin(), engine::Toast::history().end(),
                       "Press Again to Exit"),
            2);
  // The second press is already one frame old, and 2.9 seconds more still keep the third within
  // three seconds of it.
  fixture.world.runSeconds(2.9);
  engine::Input::pressBack();
  fixture.world.runFrames(1);
  EXPECT_TRUE(engine::Device::quitRequested());
}

TEST(MenuSettings, QualityControlsAndRewardAreStored) {
  MenuFixture fixture;
  fixture.start();
  fixture.menu->Qualitybtn(2);
  EXPECT_EQ(engine::Device::qualityLevel(), 2);
  EXPECT_EQ(prefs::getInt("qualityhover"), 2);
  EXPECT_TRUE(fixture.active("Settings/Quality2"));
  EXPECT_FALSE(fixture.active("Settings/Quality1"));
  fixture.menu->SteeringFunction();
  EXPECT_EQ(prefs::getInt("ControlsType"), 1);
  // The first start gave 200 coins and the reward adds 100. The label is read after a frame, which
  // gives the menu time to refresh it.
  fixture.menu->Coins_Reward();
  fixture.world.runFrames(1);
  EXPECT_EQ(fixture.find("Coins").component<engine::TextLabel>()->text, "300");
}

TEST(MenuCamera, LevelScreensSwitchTheChaseCameraOffAndOn) {
  MenuFixture fixture;
  fixture.start();
  auto* controller = fixture.world.find("MainCamera")->component<OffroadCameraController>();
  // Going back from the levels comes first, because playbtnfunc has to turn on a controller that
  // is known to be off.
  fixture.menu->levelback();
  EXPECT_FALSE(controller->enabled());
  fixture.menu->playbtnfunc();
  EXPECT_TRUE(controller->enabled());
}
