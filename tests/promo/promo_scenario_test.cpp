/*
 * Runs the game executable headless through a scenario and checks what it fetched and stored. The
 * test fills a PromoServer, passes its three descriptor addresses as settings and points the game
 * at a temporary data folder. Request counts and cached files are read after the run, while the
 * server and the folder still exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/promo/promo_server.h"
#include "tests/promo/promo_test_support.h"
#include "tests/support/run_game.h"

namespace {

using namespace PromoTest;

// One entry serves both the cards and the video list, so the icon address is written under both
// spellings of its key.
engine::Json entry(const PromoServer& server, const std::string& title, const std::string& n,
                   const char* fullScreen, const char* loading) {
  engine::Json e = engine::Json::object();
  e.set("AppTitle", title).set("Id", "com.brindle." + n).set("AccountName", "Brindle Dunes");
  e.set("IconUrl", server.url("/icon" + n + ".png"))
      .set("IconURL", server.url("/icon" + n + ".png"));
  e.set("VideoURL", server.url("/video" + n + ".mp4"));
  e.set("LoadingImageURL", server.url("/promo" + n + ".png"));
  e.set("IsFullScreen", fullScreen).set("IsLoading", loading);
  return e;
}

// The promotions end to end through the executable, against a descriptor server of our own.
TEST(PromoScenarioTest, CardsFillFromTheDownloadedDescriptorAndTheCachesStay) {
  PromoServer server;
  for (const std::string n : {"0", "1"}) {
    server.put("/icon" + n + ".png", png(50));
    server.put("/promo" + n + ".png", png(60));
    // Ten frames at 10 a second make a clip of one second.
    server.put("/video" + n + ".mp4", mp4(10));
  }
  const std::string cards = descriptor(3, {entry(server, "Dune Dash", "0", "Yes", "Yes")});
  server.put("/more.json", cards);
  server.put("/native.json", cards);
  server.put("/video.json", descriptor(3, {entry(server, "Dune Dash", "0", "Yes", "Yes"),
                                           entry(server, "Rock Crawl", "1", "No", "No")}));

  TemporaryFolder data;
  const GameRun run = runOffroad({"--headless", "--scenario", scenarioPath("promo_demo.scenario"),
                                  "--data-dir", data.path().string(), "--set",
                                  "promo.selfCrossPromoUrl=" + server.url("/more.json"), "--set",
                                  "promo.nativeAdsUrl=" + server.url("/native.json"), "--set",
                                  "promo.videoCrossPromoUrl=" + server.url("/video.json")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(server.hits("/more.json"), 1);
  EXPECT_EQ(server.hits("/video.json"), 1);
  // Rock Crawl is flagged No twice, yet its video is fetched: the flags do not hold back videos.
  EXPECT_EQ(server.hits("/video1.mp4"), 1);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "SelfCrossPromo_0.png"));
}

}  // namespace
