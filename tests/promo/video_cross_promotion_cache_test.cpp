/*
 * Checks the download side of the video promotions: what is fetched, what is stored and when the
 * server is asked at all. The fixture serves numbered videos and pictures for five games, and a
 * test publishes a descriptor, starts the menu and compares files and request counts. Between
 * starts the data folder and the counters stay, so a count of 2 means a file was fetched again.
 * Videos are plain text here, because storing them does not depend on playing them.
 */
#include <gtest/gtest.h>

#include "engine/files.h"
#include "platform/runtime.h"
#include "tests/promo/promo_server.h"
#include "tests/promo/video_promo_fixture.h"

namespace {

using namespace PromoTest;

constexpr const char* kCache = "VideoCrossPromotion.json";

class VideoCacheTest : public ::testing::Test {
 protected:
  // The address is taken from server, so server has to be declared before menu.
  VideoCacheTest() : menu(VideoPromoFixture::config(server.url("/video.json"))) {
    for (int n = 0; n < 5; ++n) {
      const std::string number = std::to_string(n);
      server.put("/v" + number + ".mp4", "video " + number);
      // Icons have shades 0 to 4 and promo pictures 100 to 104, so a mix-up of the two shows.
      server.put("/i" + number + ".png", png(static_cast<std::uint8_t>(n)));
      server.put("/p" + number + ".png", png(static_cast<std::uint8_t>(100 + n)));
    }
  }

  // Five games: full-screen only, neither, loading without a promo picture, loading with a
  // promo picture the server does not have, and one with no flags at all.
  std::string serveFirstDescriptor() {
    const std::string base = server.url("");
    const std::string text =
        descriptor(1, {videoEntry(base, 0, "Yes", "No", base + "/p0.png"),
                       videoEntry(base, 1, "No", "No", base + "/p1.png"),
                       videoEntry(base, 2, nullptr, "Yes", "-"),
                       videoEntry(base, 3, nullptr, "Yes", base + "/missing.png"),
                       videoEntry(base, 4, nullptr, nullptr, base + "/p4.png")});
    server.put("/video.json", text);
    return text;
  }

  void expectFiles(const std::vector<std::string>& present,
                   const std::vector<std::string>& absent) {
    for (const auto& name : present) EXPECT_TRUE(fileExists(name)) << name;
    for (const auto& name : absent) EXPECT_FALSE(fileExists(name)) << name;
  }

  TestWorld& world() { return menu.world; }

  PromoServer server;
  VideoPromoFixture menu;
};

TEST_F(VideoCacheTest, FirstDownloadFetchesEveryVideoAndThePicturesOfFlaggedGames) {
  const std::string text = serveFirstDescriptor();
  menu.startMenu(true);

  EXPECT_EQ(fileText(kCache), text);
  EXPECT_EQ(fileText("VideoCrossPromo_3.mp4"), "video 3");
  EXPECT_EQ(fileBytes("Promo_0.png"), png(100));
  EXPECT_EQ(fileBytes("Icon_0.png"), png(0));
  // Game 0, checked above, is flagged and gets both pictures. Games 1 and 4 have no flag set to
  // Yes and get their video only. Game 2 has no promo picture but still its icon. Game 3 ends up
  // with neither, since its icon waits for the promo picture.
  expectFiles({"VideoCrossPromo_0.mp4", "VideoCrossPromo_1.mp4", "VideoCrossPromo_2.mp4",
               "VideoCrossPromo_4.mp4", "Icon_2.png"},
              {"Promo_1.png", "Icon_1.png", "Promo_2.png", "Promo_3.png", "Icon_3.png",
               "Promo_4.png", "Icon_4.png"});
  EXPECT_EQ(server.hits("/i3.png"), 0) << "a failed promo picture leaves its icon for later";
  EXPECT_EQ(world().log().count("SelfCrossPromo: Failded to load image"), 1u);
  EXPECT_TRUE(world().log().contains("SelfCrossPromo: First time file load"));
  // The promotions of this start had no descriptor yet.
  EXPECT_EQ(menu.handler().HomeAdGameNameText->text, "Brindle Games");
  EXPECT_TRUE(VideoCrossPromotionHandler::_updatesChecked);
}

TEST_F(VideoCacheTest, SameVersionFetchesOnlyWhatIsMissing) {
  const std::string text = serveFirstDescriptor();
  menu.startMenu(true);
  // One video and one icon go missing; the counts below must rise to 2 for them and stay at 1 for
  // their neighbours.
  engine::Files::remove("VideoCrossPromo_1.mp4");
  engine::Files::remove("Icon_0.png");
  // The same version with another game: the cached list stays in charge, so game 7 is never
  // fetched and the missing files come from the old addresses.
  server.put("/video.json", descriptor(1, {videoEntry(server.url(""), 7, "Yes", "Yes", "-")}));
  menu.startMenu(true);

  EXPECT_EQ(fileText(kCache), text);
  EXPECT_EQ(server.hits("/video.json"), 2);
  EXPECT_EQ(server.hits("/v1.mp4"), 2);
  EXPECT_EQ(server.hits("/i0.png"), 2);
  EXPECT_EQ(server.hits("/v0.mp4"), 1);
  EXPECT_EQ(server.hits("/p0.png"), 1);
  EXPECT_EQ(server.hits("/v7.mp4"), 0);
  expectFiles({"VideoCrossPromo_1.mp4", "Icon_0.png"}, {});
  EXPECT_TRUE(world().log().contains("SelfCrossPromo: Downloaded version is not new."));
}

TEST_F(VideoCacheTest, HigherVersionWithFewerGamesDeletesSurplusAndFetchesAllAgain) {
  serveFirstDescriptor();
  menu.startMenu(true);
  const std::string base = server.url("");
  const std::string second = descriptor(2, {videoEntry(base, 0, "Yes", "No", base + "/p0.png"),
                                            videoEntry(base, 1, "No", "No", "-")});
  server.put("/video.json", second);
  menu.startMenu(true);

  EXPECT_EQ(fileText(kCache), second);
  // Indexes 2 to 4 are past the end of the new list of two.
  expectFiles(
      {"VideoCrossPromo_0.mp4", "VideoCrossPromo_1.mp4", "Promo_0.png", "Icon_0.png"},
      {"VideoCrossPromo_2.mp4", "VideoCrossPromo_3.mp4", "VideoCrossPromo_4.mp4", "Icon_2.png"});
  for (const char* path : {"/v0.mp4", "/v1.mp4", "/p0.png", "/i0.png"})
    EXPECT_EQ(server.hits(path), 2) << path;
}

TEST_F(VideoCacheTest, OfflineAsksNothingAndTheNextHomeFillAsksAgain) {
  serveFirstDescriptor();
  menu.startMenu(true);
  const int before = server.hits("/video.json");
  world().runtime().mutableDevice().reachability = engine::Reachability::NotReachable;
  menu.startMenu(true);
  EXPECT_EQ(server.hits("/video.json"), before);
  // An offline start must not use up the one check of the run, or the game would ask nothing after
  // the connection returns.
  EXPECT_FALSE(VideoCrossPromotionHandler::_updatesChecked);

  world().runtime().mutableDevice().reachability = engine::Reachability::ViaCarrier;
  // No new run is begun here; the request is made because the flag is still clear.
  menu.startMenu(false);
  EXPECT_EQ(server.hits("/video.json"), before + 1);
  EXPECT_TRUE(VideoCrossPromotionHandler::_updatesChecked);
}

TEST_F(VideoCacheTest, CacheThatDoesNotParseFallsBackToTheHousePromotionWithoutAsking) {
  serveFirstDescriptor();
  writeFile(kCache, "{\"Version\": ");
  menu.startMenu(true);
  // The server has a good descriptor ready, so zero requests mean that the broken cache was not
  // replaced.
  EXPECT_EQ(server.totalHits(), 0);
  EXPECT_FALSE(menu.handler()._currentDesc);
  EXPECT_TRUE(world().log().contains("SelfCrossPromo: Json parse error"));
  EXPECT_EQ(menu.handler().HomeAdGameNameText->text, "Brindle Games");
}

TEST_F(VideoCacheTest, EmptyAddressSwitchesTheDownloadSideOff) {
  serveFirstDescriptor();
  menu.address = "";
  menu.startMenu(true);
  EXPECT_EQ(server.totalHits(), 0);
  EXPECT_TRUE(
      world().log().contains("VideoCrossPromotion Disabled......................................"));
}

}  // namespace
