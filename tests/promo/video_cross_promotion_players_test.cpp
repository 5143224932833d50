/*
 * Checks which promotion the home panel, the loading window and the full-screen player choose, and
 * how their videos, pictures and buttons behave. A test puts videos and pictures into the data
 * folder, calls start() with the descriptor entries and then works the handler directly or through
 * the scene's buttons. Cached files are tied to entries by index, so cacheVideo(3) belongs to the
 * fourth entry. Where no game can be shown, the home panel and the loading window turn to the
 * house promotion, while the full screen does not open.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/files.h"
#include "platform/runtime.h"
#include "tests/promo/video_promo_fixture.h"

namespace {

using namespace PromoTest;
using Utils = Brindle::SelfCrossPromo::VideoCrossPromoUtils;

constexpr const char* kBase = "http://127.0.0.1:9";  // never fetched: the run has asked already

// The cache is written straight into the data folder; the server is never asked.
class VideoPlayersTest : public ::testing::Test {
 protected:
  VideoPlayersTest() : menu(VideoPromoFixture::config(std::string(kBase) + "/video.json")) {}

  // The flag is set before the second start, so the panels the tests look at are filled from the
  // cache without a request.
  void start(const std::vector<engine::Json>& entries) {
    writeFile("VideoCrossPromotion.json", descriptor(1, entries));
    menu.startMenu(false);
    VideoCrossPromotionHandler::_updatesChecked = true;
    menu.startMenu(false);
  }
  static void cacheVideo(int index, int frames = 10) {
    const auto bytes = mp4(frames);
    engine::Files::writeAtomically("VideoCrossPromo_" + std::to_string(index) + ".mp4", bytes);
  }
  // The icon is 4 pixels wide and the promo picture 6, so a test can tell by the width which one
  // is on show.
  static void cachePictures(int index) {
    engine::Files::writeAtomically("Icon_" + std::to_string(index) + ".png", png(1));
    engine::Files::writeAtomically("Promo_" + std::to_string(index) + ".png", png(2, 6, 4));
  }
  VideoCrossPromotionHandler& handler() { return menu.handler(); }
  TestWorld& world() { return menu.world; }

  VideoPromoFixture menu;
};

TEST_F(VideoPlayersTest, HomePanelSkipsFlaggedGamesAndTheGameItself) {
  cacheVideo(3);
  cacheVideo(4);
  // Unflagged and with its video cached, so only its id can rule this entry out.
  engine::Json own = videoEntry(kBase, 2, "No", "No", "-");
  own.set("Id", "com.brindle.offroad");
  cacheVideo(2);
  start({videoEntry(kBase, 0, "Yes", "No", "-"), videoEntry(kBase, 1, "No", "Yes", "-"), own,
         videoEntry(kBase, 3, "No", "No", "-"), videoEntry(kBase, 4, nullptr, nullptr, "-")});
  std::set<std::string> shown;
  // The game is drawn at random. If games 3 and 4 are equally likely, the chance that 40 draws
  // miss one of them is 2 / 2^40, about 2 in a million million.
  for (int i = 0; i < 40; ++i) {
    handler().UpdateHomeCrossPromotion();
    shown.insert(handler().id);
    const std::string title = "Game " + std::to_string(handler().randomNumberofApps);
    EXPECT_EQ(handler().HomeAdGameNameText->text, title);
    EXPECT_EQ(handler().CrossPromoVideoPlayer->source(),
              Utils::GetVideoPath(handler().randomNumberofApps));
  }
  EXPECT_EQ(shown, (std::set<std::string>{"com.brindle.game3", "com.brindle.game4"}));

  // The home video plays and starts again from the beginning at its end.
  auto& player = *handler().CrossPromoVideoPlayer;
  // Ten frames are numbered 0 to 9, so 9 followed by 0 shows the clip starting over.
  ASSERT_TRUE(runUntil(world(), [&] { return player.isPlaying() && player.frame() == 9; }));
  ASSERT_TRUE(runUntil(world(), [&] { return player.isPlaying() && player.frame() == 0; }));

  handler().HomePlayButton->press();
  ASSERT_EQ(openedLinks(world()).size(), 1u) << "one action however often the panel was filled";
  EXPECT_EQ(openedLinks(world()).back(), "market://details?id=" + handler().id);
}

// Without a cached video, or with one the player refuses, the home panel names and links the
// house, never the game it cannot show.
TEST_F(VideoPlayersTest, HomePanelShowsTheHousePromotionWithoutAPlayableVideo) {
  for (const bool cachedButBroken : {false, true}) {
    SCOPED_TRACE(cachedButBroken ? "a cached video that cannot be played" : "no cached video");
    if (cachedButBroken) writeFile("VideoCrossPromo_0.mp4", "not a video at all");
    start({videoEntry(kBase, 0, "No", "No", "-")});
    // Waits for playback, because with a broken file the handler first has to learn that the
    // player refuses it.
    ASSERT_TRUE(runUntil(world(), [&] { return handler().CrossPromoVideoPlayer->isPlaying(); }));
    EXPECT_EQ(handler().HomeAdGameNameText->text, "Brindle Games");
    EXPECT_EQ(handler().CrossPromoVideoPlayer->source(), "clip:HousePromotion");
    handler().HomePlayButton->press();
    EXPECT_EQ(openedLinks(world()).back(), "market://search?q=pub:Brindle%20Games");
  }
}

TEST_F(VideoPlayersTest, LoadingWindowChoosesAGameWithAVideoOrBothPicturesElseTheHouse) {
  // The game itself and the entry flagged No have everything cached, so only the id or the flag
  // can turn them down. The pictures-only case caches both files, as the window shows the icon and
  // the promo picture together.
  struct Case {
    const char* name;
    const char* isLoading;
    bool video;
    bool pictures;
    bool own;
    bool expectGame;
  } cases[] = {
      {"video", "Yes", true, false, false, true},
      {"pictures only", "Yes", false, true, false, true},
      {"flag missing, nothing cached", nullptr, false, false, false, false},
      {"the game itself", "Yes", true, true, true, false},
      {"flagged No", "No", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The data folder is shared by the cases, so leftovers of the one before would change the
    // choice.
    for (const char* name : {"VideoCrossPromo_0.mp4", "Icon_0.png", "Promo_0.png"})
      engine::Files::remove(name);
    if (c.video) cacheVideo(0);
    if (c.pictures) cachePictures(0);
    engine::Json entry = videoEntry(kBase, 0, "No", c.isLoading, "-");
    if (c.own) entry.set("Id", "com.brindle.offroad");
    menu.logOn = false;
    start({entry});
    // Otherwise the message of an earlier case would satisfy the check below.
    world().log().clear();
    // No frame is run after this call: the window has to be filled by the time it returns.
    LoadingManager::instance->LoadLevel("Other", "Menu");

    auto& h = handler();
    EXPECT_TRUE(LoadingManager::instance->LoadingWindow->activeSelf());
    EXPECT_EQ(world().log().contains("video available"), c.expectGame && c.video);
    EXPECT_EQ(h.LoadingGameNameText->text, c.expectGame ? "Game 0" : "Brindle Games");
    EXPECT_EQ(h.AccountNameText->text, c.expectGame ? "Account 0" : "Brindle");
    const auto& player = *h.LoadingPromoVideoPlayer;
    if (!c.expectGame) {
      EXPECT_EQ(h.IconImage->texture, h.PellowIcon);
      EXPECT_EQ(player.source(), "clip:HousePromotion");
    } else if (c.video) {
      EXPECT_EQ(player.source(), Utils::GetVideoPath(0));
      EXPECT_TRUE(player.isLooping());
      EXPECT_EQ(h.LoadingVideoImage->texture, h.LoadingPromoVideoPlayer->targetTexture());
    } else {
      ASSERT_TRUE(h.LoadingVideoImage->texture);
      EXPECT_EQ(h.LoadingVideoImage->texture->width(), 6) << "the promo picture";
      ASSERT_TRUE(h.IconImage->texture);
      EXPECT_EQ(h.IconImage->texture->width(), 4);
    }
    EXPECT_FALSE(h.CrossPromoVideoPlayer->isPlaying());
    h.LoadingPlayButton->press();
    EXPECT_EQ(openedLinks(world()).back(), c.expectGame ? "market://details?id=com.brindle.game0"
                                                        : "market://search?q=pub:Brindle%20Games");
  }
}

TEST_F(VideoPlayersTest, FullScreenShowsSkipOnceAfterItsTimeAndEndsOnThePromoPicture) {
  cacheVideo(0, 70);  // 7 s
  cachePictures(0);
  start({videoEntry(kBase, 0, "Yes", "No", "-")});
  auto& h = handler();
  h.TimeToShowSkip = 4.0f;  // authored per scene: the wait follows the field
  h.PlayFullScreenPromoVideo();
  engine::SceneObject& panel = h.FullScreenVideoPromoImage->object();
  ASSERT_TRUE(panel.activeSelf());
  EXPECT_TRUE(h.isFullScreenPlaying);

  const auto& player = *h.FullScreenPromoPlayer;
  const auto skipShown = [&] { return h.FullScreenPromoSkipButton->object().activeSelf(); };
  double lastTimeWithoutSkip = 0;
  int timesShown = 0;
  bool wasShown = false;
  // The clip takes 7 s; the limit of 20 s on the runtime's clock ends the loop if the close button
  // never appears.
  while (!h.FullScreenAdCloseButton->object().activeSelf() &&
         world().runtime().clock().realTime < 20) {
    // Read before the frame, as this is the time the handler can act on. If a frame leaves the
    // video at 4.01 s without the button, the next one reads before = 4.01 and shows it;
    // lastTimeWithoutSkip is 4.01 too, less than one frame of 1/60 s past 4.0.
    const double before = player.time();
    world().runFrames(1);
    if (skipShown() && !wasShown) {
      ++timesShown;
      EXPECT_GT(before, 4.0) << "shown only once the video is past its time";
      EXPECT_LE(lastTimeWithoutSkip, 4.0 + 1.0 / 60 + 1e-9);
    }
    if (!skipShown() && h.isFullScreenPlaying) lastTimeWithoutSkip = player.time();
    wasShown = skipShown() || (wasShown && h.isFullScreenPlaying);
  }
  EXPECT_EQ(timesShown, 1);
  EXPECT_FALSE(h.isFullScreenPlaying);
  EXPECT_FALSE(skipShown());
  EXPECT_TRUE(h.FullScreenAdCloseButton->object().activeSelf());
  ASSERT_TRUE(h.FullScreenTexture);
  EXPECT_EQ(h.FullScreenVideoPromoImage->texture, h.FullScreenTexture);

  world().press("//FullScreenPromotion");
  EXPECT_EQ(openedLinks(world()).back(), "market://details?id=com.brindle.game0");
  world().press("//CloseButton");
  EXPECT_FALSE(panel.activeSelf());

  // A second play skipped early: the promo picture again, and one store action on the surface.
  h.PlayFullScreenPromoVideo();
  // Shown at the end of the first play, so it has to be gone again when a new one starts.
  EXPECT_FALSE(h.FullScreenAdCloseButton->object().activeSelf());
  ASSERT_TRUE(runUntil(world(), skipShown));
  world().press("//SkipButton");
  EXPECT_FALSE(h.isFullScreenPlaying);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(h.FullScreenAdCloseButton->object().activeSelf());
  EXPECT_EQ(h.FullScreenVideoPromoImage->texture, h.FullScreenTexture);
  const std::size_t links = openedLinks(world()).size();
  world().press("//FullScreenPromotion");
  EXPECT_EQ(openedLinks(world()).size(), links + 1);
}

TEST_F(VideoPlayersTest, FullScreenOfAShortVideoEndsWithoutSkipAndNeedsACachedVideo) {
  cacheVideo(1, 20);  // 2 s, shorter than the skip time
  // Game 0 has no video and game 2 is flagged No. Game 1 has no full-screen flag, and a missing
  // one does not rule a game out.
  start({videoEntry(kBase, 0, "Yes", "Yes", "-"), videoEntry(kBase, 1, nullptr, "No", "-"),
         videoEntry(kBase, 2, "No", "No", "-")});
  cacheVideo(2);
  auto& h = handler();
  h.PlayFullScreenPromoVideo();
  EXPECT_EQ(h.id, "com.brindle.game1") << "the only qualifying game with its video here";
  ASSERT_TRUE(runUntil(world(), [&] { return !h.isFullScreenPlaying; }));
  EXPECT_FALSE(h.FullScreenPromoSkipButton->object().activeSelf());
  EXPECT_TRUE(h.FullScreenAdCloseButton->object().activeSelf());
  // No pictures were cached for game 1, so there is nothing to end on.
  EXPECT_EQ(h.FullScreenTexture, nullptr);

  h.CloseFullScreenAd();
  // Takes away the video of the one game that qualified; the panel must then not open at all.
  engine::Files::remove("VideoCrossPromo_1.mp4");
  h.PlayFullScreenPromoVideo();
  EXPECT_FALSE(h.FullScreenVideoPromoImage->object().activeSelf());
  EXPECT_FALSE(h.isFullScreenPlaying);
}

}  // namespace
