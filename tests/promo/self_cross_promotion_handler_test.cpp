/*
 * Checks the more-apps card from download to button press against a local server and a real data
 * folder. A test serves a descriptor, often through serveGames(), calls startCard() and then looks
 * at the cached files, the request counts, the log and the card. What carries over between starts
 * is the data folder, the static once-per-run flag and the server's counters; the scene is loaded
 * again. A reference from card() therefore belongs to the scene it was taken in and has to be
 * fetched again after startCard().
 */
#include "promo/self_cross_promotion_handler.h"

#include <gtest/gtest.h>

#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "tests/promo/promo_server.h"
#include "tests/promo/promo_test_support.h"
#include "tests/support/picture.h"

namespace {

using namespace PromoTest;

constexpr const char* kCache = "Brindle_SelfCrossPromo.json";

engine::Json app(const std::string& title, const std::string& icon, const std::string& id) {
  engine::Json a = engine::Json::object();
  a.set("AppTitle", title);
  a.set("IconUrl", icon);
  a.set("Id", id);
  return a;
}

class MoreAppsCardTest : public ::testing::Test {
 protected:
  MoreAppsCardTest() : world(config(server)) {
    // Static, so a test that ran earlier in this process may have left it set.
    SelfCrossPromotionHandler::_updatesChecked = false;
    world.addScene("Menu", [this](engine::Scene& s) {
      // logOn is read when the scene is built, so a test has to set it before startCard().
      content::addMoreAppsCard(content::canvas(s, "Canvas")).logOn = logOn;
    });
  }

  static engine::RuntimeConfig config(const PromoServer& server) {
    engine::RuntimeConfig c;
    c.settings["promo.selfCrossPromoUrl"] = server.url("/more.json");
    c.settings["app.identifier"] = "com.brindle.offroad";
    return c;
  }

  // Starts the card in a fresh scene; a new run also forgets the once-per-run flag. The data
  // folder, and so the cache, stays.
  void startCard(bool newRun) {
    if (newRun) SelfCrossPromotionHandler::_updatesChecked = false;
    if (started_)
      world.loadScene("Menu");
    else
      world.start("Menu");
    started_ = true;
    settle(world);
  }

  SelfCrossPromotionHandler& card() {
    return *world.find("//MoreApps")->component<SelfCrossPromotionHandler>();
  }

  // Serves a descriptor of games named after the shades of their pictures.
  std::string serveGames(const engine::Json& version, const std::vector<int>& shades) {
    // For example, serveGames(1, {10, 20}) serves /icon10.png and /icon20.png and lists Game 10
    // and Game 20 in that order, so shade 10 ends up in SelfCrossPromo_0.png and shade 20 in
    // SelfCrossPromo_1.png.
    std::vector<engine::Json> apps;
    for (int shade : shades) {
      const std::string name = std::to_string(shade);
      server.put("/icon" + name + ".png", png(static_cast<std::uint8_t>(shade)));
      apps.push_back(
          app("Game " + name, server.url("/icon" + name + ".png"), "com.brindle.game" + name));
    }
    // Returned as well as served, so a test can compare the cache with it byte for byte.
    const std::string text = descriptor(version, apps);
    server.put("/more.json", text);
    return text;
  }

  bool logOn = true;
  PromoServer server;
  TestWorld world;

 private:
  bool started_ = false;
};

TEST_F(MoreAppsCardTest, FirstStartDownloadsEverythingThenLaterStartsUseTheCache) {
  engine::Preferences::setInt("coins", 250);
  const std::string text = serveGames(1, {10, 20});
  startCard(true);

  EXPECT_EQ(fileText(kCache), text);
  EXPECT_EQ(fileBytes("SelfCrossPromo_0.png"), png(10));
  EXPECT_EQ(fileBytes("SelfCrossPromo_1.png"), png(20));
  SelfCrossPromotionHandler& c = card();
  ASSERT_TRUE(c._currentDesc);
  EXPECT_EQ(c._currentDesc->AppsCount, 2);
  EXPECT_EQ(c._currentDesc->Version, 1);
  // The choice is random, so the checks below follow the index the card drew instead of expecting
  // a fixed game.
  const auto& chosen = c._currentDesc->Items.at(static_cast<std::size_t>(c.randomNumberofApps));
  EXPECT_EQ(c.id, chosen.Id);
  EXPECT_EQ(c.Description->text, chosen.AppTitle);
  EXPECT_EQ(c.Coins->text, "250Xp");
  EXPECT_TRUE(c.AdsCrossPro->activeSelf());
  ASSERT_TRUE(c.PromoImage->sprite);
  const engine::Sprite& sprite = *c.PromoImage->sprite;
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 40);
  EXPECT_EQ(sprite.rect, engine::Vec4(0, 0, 4, 2));
  EXPECT_EQ(sprite.pivot, engine::Vec2(0.5f, 0.5f));
  // Index 0 has shade 10 and index 1 shade 20, so the first red byte is (index + 1) * 10.
  EXPECT_EQ(sprite.texture->pixels()[0], (c.randomNumberofApps + 1) * 10);
  for (const char* line : {"SelfCrossPromo: data path: ", "SelfCrossPromo: Descriptor downloaded",
                           "SelfCrossPromo: First time file load"})
    EXPECT_TRUE(world.log().contains(line)) << line;

  c.PlayBtn->press();
  ASSERT_EQ(openedLinks(world).size(), 1u);
  EXPECT_EQ(openedLinks(world).back(), "market://details?id=" + chosen.Id);

  // Same run: filled from the cache alone, no request at all, and the panel still shows.
  const int hits = server.totalHits();
  engine::Preferences::setInt("coins", 900);
  // false leaves the flag set by the first start, which is what keeps the card from asking again.
  startCard(false);
  EXPECT_EQ(server.totalHits(), hits);
  EXPECT_FALSE(card().Description->text.empty());
  EXPECT_TRUE(card().AdsCrossPro->activeSelf());
  EXPECT_EQ(card().Coins->text, "900Xp");
}

TEST_F(MoreAppsCardTest, SameVersionChangesNothingEvenWithADifferentList) {
  const std::string first = serveGames(1, {10, 20});
  startCard(true);
  // Version 1 again, so neither the new list nor its three pictures may be taken over.
  serveGames(1, {30, 40, 50});
  startCard(true);

  // The descriptor itself is fetched on both runs: its version can only be compared once it is
  // here.
  EXPECT_EQ(server.hits("/more.json"), 2);
  EXPECT_EQ(fileText(kCache), first);
  EXPECT_EQ(server.hits("/icon30.png"), 0);
  EXPECT_EQ(server.hits("/icon10.png"), 1);
  EXPECT_FALSE(fileExists("SelfCrossPromo_2.png"));
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: Downloaded version is not new."));
}

TEST_F(MoreAppsCardTest, HigherVersionWithFewerGamesDeletesSurplusAndFetchesAllAgain) {
  serveGames(1, {10, 20, 30});
  startCard(true);
  ASSERT_TRUE(fileExists("SelfCrossPromo_2.png"));
  const std::string second = serveGames("2", {40});  // a version in a string counts too
  startCard(true);

  EXPECT_EQ(fileText(kCache), second);
  // Slot 0 existed already, yet it holds the new picture: a higher version fetches again whatever
  // is cached.
  EXPECT_EQ(fileBytes("SelfCrossPromo_0.png"), png(40));
  // The list shrinks from three games to one, which leaves files 1 and 2 without an entry.
  EXPECT_FALSE(fileExists("SelfCrossPromo_1.png"));
  EXPECT_FALSE(fileExists("SelfCrossPromo_2.png"));
  EXPECT_EQ(card().Description->text, "Game 40");
  // Filled twice in this scene (cache, then the new list): the button opens one page, the new.
  card().PlayBtn->press();
  ASSERT_EQ(openedLinks(world).size(), 1u);
  EXPECT_EQ(openedLinks(world).back(), "market://details?id=com.brindle.game40");
}

TEST_F(MoreAppsCardTest, FailedDownloadsAreLoggedAndLeaveTheCacheAsItWas) {
  // Cut off inside the list, so it cannot be parsed and must not reach the cache.
  server.put("/more.json", "{\"Version\": 1, \"AppsList-Android\": [");
  startCard(true);
  EXPECT_FALSE(fileExists(kCache));
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: Json parse error"));
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: Error parsing downloaded descriptor file"));

  server.remove("/more.json");
  startCard(true);
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: WWW error: HTTP error 404"));
  EXPECT_FALSE(card().AdsCrossPro->activeSelf());

  const std::string text = serveGames(1, {10});
  // Now the descriptor is good and only the picture is missing: the text is cached all the same,
  // but the card has nothing to show and stays hidden.
  server.remove("/icon10.png");
  startCard(true);
  EXPECT_EQ(fileText(kCache), text);
  EXPECT_FALSE(fileExists("SelfCrossPromo_0.png"));
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: Failded to load image"));
  EXPECT_FALSE(card().AdsCrossPro->activeSelf());
  EXPECT_EQ(card().PromoImage->sprite, nullptr);
}

TEST_F(MoreAppsCardTest, CacheThatDoesNotParseLeavesTheCardEmptyWithoutAsking) {
  serveGames(1, {10});
  writeFile(kCache, "[1, 2");
  // The flag is cleared here, so it is the broken cache that stops the request, not an earlier
  // check.
  startCard(true);
  EXPECT_EQ(server.totalHits(), 0);
  EXPECT_FALSE(card()._currentDesc);
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: desciptor is NULL"));
}

TEST_F(MoreAppsCardTest, WithLoggingOffOnlyErrorsAreLogged) {
  logOn = false;
  serveGames(1, {10, 20});
  server.remove("/icon20.png");
  startCard(true);
  EXPECT_TRUE(linesOf(world, engine::LogLevel::Info, "SelfCrossPromo: ").empty());
  EXPECT_EQ(linesOf(world, engine::LogLevel::Error, "SelfCrossPromo: ").size(), 2u);
}

TEST_F(MoreAppsCardTest, NeverShowsTheGameItselfAndHidesAnEmptyCard) {
  server.put("/self.png", png(99));
  server.put("/more.json",
             descriptor(1, {app("Us", server.url("/self.png"), "com.brindle.offroad")}));
  startCard(true);
  EXPECT_FALSE(card().PromoImage->object().activeSelf());
  EXPECT_EQ(card().Description->text, "Us");  // title and button still follow the choice

  // The versions climb from 1 to 3 because an equal one would be ignored.
  serveGames(2, {10});
  startCard(true);
  EXPECT_TRUE(card().PromoImage->object().activeSelf());
  EXPECT_TRUE(card().AdsCrossPro->activeSelf());

  server.put("/more.json", descriptor(3, {}));
  startCard(true);
  EXPECT_EQ(card()._currentDesc->AppsCount, 0);
  EXPECT_FALSE(card().AdsCrossPro->activeSelf());
  EXPECT_FALSE(fileExists("SelfCrossPromo_0.png"));
}

// A downloaded file that is no picture, or one over the size caps, leaves no empty card: on
// the start that downloaded it as on later ones, and the log says which it was.
TEST_F(MoreAppsCardTest, APictureThatDoesNotDecodeHidesTheCardFromTheFirstStart) {
  // A small file that claims 100000 x 100000 pixels; at four bytes each, decoding would take 40
  // GB.
  const std::vector<std::uint8_t> huge = pngClaimingSize(png(10), 100000, 100000);
  const std::string html = "<html>hello</html>";
  const struct {
    std::vector<std::uint8_t> bytes;
    const char* logged;
  } cases[] = {{huge, "image too large: 100000x100000"},
               {{html.begin(), html.end()}, "not a PNG or JPEG image"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    server.put("/icon.png", c.bytes);
    server.put("/more.json", descriptor(1, {app("Game", server.url("/icon.png"), "com.x")}));
    // Without this the second case would find version 1 and the old picture already cached, and
    // would not download its own file.
    for (const char* name : {kCache, "SelfCrossPromo_0.png"}) engine::Files::remove(name);
    startCard(true);
    // The bytes are stored as they came; it is decoding that fails.
    EXPECT_TRUE(fileExists("SelfCrossPromo_0.png"));
    EXPECT_FALSE(card().AdsCrossPro->activeSelf());
    EXPECT_TRUE(world.log().contains(c.logged));
    startCard(true);
    EXPECT_FALSE(card().AdsCrossPro->activeSelf());
  }
}

}  // namespace
